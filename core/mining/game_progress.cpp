// Game: the depth bar over the bands, the level check, ranks and the perk
// panel.
#include "core/mining/game.h"

#include "core/flow/panel_delays.h"
#include "core/flow/transition.h"
#include "core/mining/depth_bands.h"
#include "core/mining/game_texts.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"
#include "core/state/text_form.h"
#include "platform/saturating.h"

namespace deepore {

// The bar spans the band's whole metres and the band top kept is its last
// metre. The deepest band has no last metre: its bar starts and ends at its
// first metre, and the top stays the last metre above it, 999999, below the
// bar's minimum, so the bar reads full.
void Game::depthBands() {
  const std::optional<int> band = wholeMetreBandOf(Ellements->Metr);
  if (!band) return;
  const DepthBand& entered = kDepthBandTable[*band];
  const bool endless = *band + 1 == kDepthBands;
  SaverSlider = static_cast<int32_t>(lastMetre(endless ? *band - 1 : *band));
  Mbar.setMin(static_cast<float>(entered.firstMetre));
  Mbar.setMax(endless ? static_cast<float>(entered.firstMetre) : static_cast<float>(SaverSlider));
  if (entered.markerHidden != kNoMarker) BlockBar[entered.markerHidden].setActive(false);
  BlockBar[entered.markerShown].setActive(true);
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
    const double start = kLevelStart[level - 1];
    const double end = levelEnd(level);
    if (!(start <= xp && xp <= end)) continue;
    const std::size_t index = static_cast<std::size_t>(level - 1);
    if (level == 1) {
      Values->LvL = 1;
      OffRnaks();
      Ranks[0].setActive(true);
      NamedRanks.setText(text(&Language::PerkText, game_text::kRankName + 1));
      XpBar.setMin(0);
      XpBar.setMax(100);
      continue;
    }
    Values->LvL = level;
    if (!Values->LvlUp[index - 1]) {
      Values->Perk = saturatingAdd(Values->Perk, perkPointsFor(level));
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
