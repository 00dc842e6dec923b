// MeltDown: the upgrade panel. The upgrade from level L costs 100 raw units of
// ore number L and raises the batch cap; level 22 is the last, where the panel
// shows the smelter as complete and buying takes nothing.
#include "core/smelter/melt_down.h"

#include "core/flow/panel_delays.h"
#include "core/smelter/melt_rules.h"
#include "core/state/text_form.h"
#include "core/text/sample_text.h"

namespace deepore {
namespace {

namespace text = melt_rules::text;

}  // namespace

void MeltDown::UpgradeOn() {
  const std::optional<int32_t> level = Ellemets && Rules ? Rules->levelRow(Ellemets->LvMelt) : std::nullopt;
  const int L = level.value_or(0);
  SettingUpgrade(L, text::kLevel + L, L - 1, text::kGradeUp + L);
}

// Without a level row (a damaged level) the panel keeps the level texts and
// picture it showed before.
void MeltDown::SettingUpgrade(int Lv, int Mas, int Img, int Named) {
  Upgrade.setActive(true);
  MaskMelteng.setActive(true);
  UpgradeSale.setText(meltText(text::kUpgradeSale));
  NamedButton.setText(meltText(text::kNamedButton));
  if (Lv < SmelterTable::kFirstLevel || !Rules) return;
  NamedStone.setText(meltText(Mas));
  NamedGradeUp.setText(meltText(Named));
  OffImgUpgrade();
  const bool last = Lv == Rules->lastLevel();
  LevelComplete.setActive(last);
  if (!last) ImgSaleOre[static_cast<std::size_t>(Img)].setActive(true);  // the last level has no price
}

void MeltDown::OffImgUpgrade() {
  for (Widget& picture : ImgSaleOre) picture.setActive(false);
}

// The panel's texts still show the level it was opened at; a second press
// pays for the next level with that level's ore.
void MeltDown::BuyUpgrade() {
  if (!Ellemets || !Rules) return;
  const std::optional<int32_t> level = Rules->levelRow(Ellemets->LvMelt);
  if (!level) return;
  if (*level == Rules->lastLevel()) {
    LevelComplete.setActive(true);  // nothing left to buy, and nothing is taken
    return;
  }
  UpgradeComplete(Ellemets->stock(*level - 1), 0, *level);
}

void MeltDown::UpgradeComplete(std::span<double> Ell, int Mas, int Lv) {
  double& stock = Ell[static_cast<std::size_t>(Mas)];
  if (Lv == Ellemets->LvMelt && stock >= Rules->upgradePrice) {
    BuyComplete.setActive(true);
    BuyText.setText(meltText(text::kBuyText));
    stock -= Rules->upgradePrice;
    Ellemets->LvMelt += 1;
    return;
  }
  BuyError.setActive(true);
  YouHave.setText(sharedText(sample_text::kYouHave), text_form::write(stock));
  MaskMelteng.setActive(true);
}

void MeltDown::BackUpgrade() {
  MaskMelteng.setActive(false);
  invokeLater("AnimUpgrade", panel_delay::kSmelterPanel);
}

void MeltDown::AnimUpgrade() {
  OffImgUpgrade();
  Upgrade.setActive(false);
  BuyComplete.setActive(false);
  LevelComplete.setActive(false);
}

}  // namespace deepore
