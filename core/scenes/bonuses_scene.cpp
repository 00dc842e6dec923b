// The three rewarded bonuses of the mining screen: money, smelter speed-up and
// the timed doubling of tap power.
#include "core/economy/ads_purchase.h"
#include "core/economy/bonus_melt.h"
#include "core/economy/bonuses.h"
#include "core/flow/panel_closer.h"
#include "core/scenes/mining_scene.h"
#include "core/scenes/scene_look.h"

namespace deepore {

void addBonuses(SceneBuilder& scene, MiningScene& mining) {
  auto& money = scene.add<AdsPurchase>("AdsPurchase");
  auto& smelter = scene.add<BonusMelt>("BonusMelt");
  auto& tap = scene.add<Bonuses>("Bonuses");
  scene.add<PanelCloser>("MoneyBonusCloser");
  money.Data = &mining.values;
  smelter.Data = &mining.smelt;
  tap.Ellements = &mining.resource;
  money.Rules = &mining.rules.bonuses.moneyBonus;
  smelter.Rules = &mining.rules.bonuses.smelterBonus;
  tap.Rules = &mining.rules.bonuses.tapBonus;

  scene.control("MoneyBonusButton", {{"AdsPurchase", "OnBonus", {}}});
  scene.control("MeltBonusButton", {{"BonusMelt", "OnBonus", {}}});
  scene.control("TapBonusButton", {{"Bonuses", "GetBonus", {}}});
  // The money notice is closed by a control of its own over the same handles.
  scene.shareHandle("MoneyBonusCloser.Panel", "AdsPurchase.Purchase");
  scene.shareHandle("MoneyBonusCloser.Mask", "AdsPurchase.Mask");
  scene.control("MoneyBonusCloseButton", {{"MoneyBonusCloser", "Close", {}}});

  scene.afterBinding([&money, &tap] {
    hide({&money.Purchase, &money.Mask, &tap.TimerBonuses});
    tap.BonusButton.setActive(true);
    tap.Fill.setFill(1);
  });
}

}  // namespace deepore
