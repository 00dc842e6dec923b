// Game: the depth bar over the bands, the level check, ranks and the perk
// panel.
#include "core/mining/game.h"

#include "core/flow/panel_delays.h"
#include "core/flow/transition.h"
#include "core/mining/game_texts.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"
#include "core/state/text_form.h"
#include "platform/saturating.h"

namespace deepore {
namespace {

// The depth bar's markers on entering each band: the one shown and the one
// hidden (kNoMarker for none). Markers further up are left as they are.
constexpr int kNoMarker = -1;
struct BandMarkers {
  int shown, hidden;
};
constexpr std::array<BandMarkers, kDepthBands> kMarkers = {{
    {0, 1}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}, {6, kNoMarker},
}};
static_assert([] {
  for (const BandMarkers& band : kMarkers)
    if (band.shown < 0 || band.shown >= kBandMarkers || band.hidden >= kBandMarkers) return false;
  return true;
}(), "every marker a band names is one of the bar's");

}  // namespace

// The bar spans the band's whole metres and the band top kept is its last
// metre. The deepest band has no last metre: its bar starts and ends at its
// first metre, and the top stays the last metre above it, 999999, below the
// bar's minimum, so the bar reads full.
void Game::depthBands() {
  const std::optional<int> band = Bands->wholeMetreBandOf(Ellements->Metr);
  if (!band) return;
  const double firstMetre = Bands->bands[*band].firstMetre;
  const bool endless = *band + 1 == kDepthBands;
  SaverSlider = static_cast<int32_t>(Bands->lastMetre(endless ? *band - 1 : *band));
  Mbar.setMin(static_cast<float>(firstMetre));
  Mbar.setMax(endless ? static_cast<float>(firstMetre) : static_cast<float>(SaverSlider));
  const BandMarkers& markers = kMarkers[*band];
  if (markers.hidden != kNoMarker) BlockBar[markers.hidden].setActive(false);
  BlockBar[markers.shown].setActive(true);
}

void Game::barValues() {
  Mbar.setValue(static_cast<float>(Ellements->Metr));
  Mbar.setMax(static_cast<float>(SaverSlider));
  XpBar.setValue(static_cast<float>(Values->Xp));
}

void Game::depthText() { MetroText.setText(depthText_.of(Ellements->Metr), "m"); }

// Every level's band is tested: at a band's end, which is the next level's
// start, the higher level runs later and decides.
void Game::CheckerLvL() {
  RanksUpped.setText(text(&Language::PerkText, game_text::kRankUp));
  const double xp = Values->Xp;
  for (int level = 1; level <= kLevels; ++level) {
    const double start = Levels->levels[level - 1].start;
    const double end = Levels->levelEnd(level);
    if (!(start <= xp && xp <= end)) continue;
    const std::size_t index = static_cast<std::size_t>(level - 1);
    if (level == 1) {
      Values->LvL = 1;
      OffRnaks();
      Ranks[0].setActive(true);
      NamedRanks.setText(text(&Language::PerkText, game_text::kRankName + 1));
      XpBar.setMin(static_cast<float>(start));
      XpBar.setMax(static_cast<float>(end));
      continue;
    }
    Values->LvL = level;
    if (!Values->LvlUp[index - 1]) {
      Values->Perk = saturatingAdd(Values->Perk, Levels->levels[index].perkPoints);
      Values->LvlUp[index - 1] = true;
      RanksUpPanel.setActive(true);
    }
    OffRnaks();
    Ranks[index].setActive(true);
    RanksUp[index].setActive(true);
    NamedRanks.setText(text(&Language::PerkText, game_text::kRankName + index + 1));
    NamedRanksUp.setText(text(&Language::PerkText, game_text::kRankName + index + 1));
    XpBar.setMin(static_cast<float>(start));
    XpBar.setMax(static_cast<float>(end));
  }
}

void Game::OffRnaks() {
  for (int i = 0; i < kLevels; ++i) {
    Ranks[i].setActive(false);
    RanksUp[i].setActive(false);
  }
}

void Game::OffRanksUp() { RanksUpPanel.setActive(false); }

void Game::PerkOn() {
  cancelInvoke("AnimationPerk");
  PerkPanel.setActive(true);
  if (Method) Method->SamplePanel.setActive(false);
}

void Game::PerkOff() {
  if (Method) Method->SamplePanel.setActive(true);
  invokeLater("AnimationPerk", panel_delay::kPerkPanel);
}

void Game::AnimationPerk() { PerkPanel.setActive(false); }

}  // namespace deepore
