// Game: the depth bands and their bar, the level check, ranks and the perk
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

struct DepthBand {
  int32_t from, to, markerShown, markerHidden;
};
constexpr DepthBand kDepthBandTable[kDepthBands] = {
    {0, 99, 0, 1},           {100, 999, 1, 0},        {1000, 9999, 2, 1},     {10000, 49999, 3, 2},
    {50000, 149999, 4, 3},   {150000, 299999, 5, 4},  {300000, 999999, 6, 5},
};
constexpr double kBeyondBands = 1000000;

}  // namespace

void Game::depthBands() {
  for (const DepthBand& band : kDepthBandTable) CheckerMetr(band.from, band.to, band.markerShown, band.markerHidden);
}

// Beyond the last band every check sets the band top to its own end, so it
// ends at 999999 below the bar's minimum of 1000000: the bar reads full.
void Game::CheckerMetr(int32_t MinValue, int32_t MaxValue, int32_t MasOn, int32_t MasOff) {
  const double metr = Ellements->Metr;
  if (MinValue <= metr && metr <= MaxValue) {
    SaverSlider = MaxValue;
    Mbar.setMin(static_cast<float>(MinValue));
    Mbar.setMax(static_cast<float>(MaxValue));
    BlockBar[MasOff].setActive(false);
    BlockBar[MasOn].setActive(true);
  }
  if (metr >= kBeyondBands) {
    SaverSlider = MaxValue;
    Mbar.setMin(static_cast<float>(kBeyondBands));
    Mbar.setMax(static_cast<float>(kBeyondBands));
    BlockBar[kDepthBands - 1].setActive(true);
  }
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
