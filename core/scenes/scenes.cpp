#include "core/scenes/scenes.h"

#include <algorithm>

#include "core/economy/auto_caveng.h"
#include "core/economy/shop_helper.h"
#include "core/economy/shop_sounds.h"
#include "core/flow/inventory_anim.h"
#include "core/flow/transition.h"
#include "core/mining/game.h"
#include "core/mining/random_object.h"
#include "core/mining/stone.h"
#include "core/scenes/scene_settings.h"
#include "core/state/deleted_old_key.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"
#include "core/state/sample_data.h"
#include "core/state/timer_auto.h"
#include "core/state/timer_melt.h"
#include "core/text/language.h"

namespace deepore {
namespace {

void processWide(SceneBuilder& scene) { scene.add<Russian>("Russian"); }

void firstScene(SceneBuilder& scene) { scene.add<DeletedOldKey>("DeletedOldKey"); }

void hideAll(auto& widgets) {
  for (auto& widget : widgets) widget.setActive(false);
}

// The ids the online game service issued for this game.
void readServiceIds(SceneBuilder& scene, Game& game) {
  readSetting(scene, {"services", "leaderboard"}, game.LeaderBoard);
  const std::pair<const char*, std::string*> achievements[] = {
      {"StoneLover", &game.StoneLover},       {"GoldLover", &game.GoldLover},
      {"EremeevitLover", &game.EremeevitLover}, {"TaffeiteLover", &game.TaffeiteLover},
      {"EmeraldLover", &game.EmeraldLover},   {"ParaibaLover", &game.ParaibaLover},
      {"RDiamondLover", &game.RDiamondLover},
  };
  for (const auto& [name, field] : achievements) readSetting(scene, {"services", "achievements", name}, *field);
}

// The first price of each pick, in smelted units of its ore; it doubles with
// every purchase. A fresh game starts from these; a stored game restores its own.
void readStartingPrices(SceneBuilder& scene, Resource& resource) {
  const reflect::Json* prices = scene.setting({"shop", "startingPrices"});
  if (prices && prices->is_array() && prices->size() == kShopItems &&
      std::all_of(prices->begin(), prices->end(),
                  [](const auto& p) { return p.is_number_integer() && p.template get<int64_t>() > 0 &&
                                             p.template get<int64_t>() <= INT32_MAX; })) {
    for (int pick = 0; pick < kShopItems; ++pick) resource.Costs[pick] = (*prices)[pick].get<int32_t>();
  } else {
    scene.warn("setting shop.startingPrices is not 22 positive whole numbers; the prices stay 0");
  }
}

// The mining screen. Resource restores itself in onCreate and ResourceValue
// in onBegin, before anything reads them; the stone's frame step runs before
// the spawner's, so a broken stone's stages are hidden before its presence
// key is replaced.
void miningScene(SceneBuilder& scene) {
  auto& resource = scene.add<Resource>("Resource");
  auto& values = scene.add<ResourceValue>("ResourceValue");
  auto& smelt = scene.add<SampleData>("SampleData");
  auto& timerAuto = scene.add<TimerAuto>("TimerAuto");
  auto& timerMelt = scene.add<TimerMelt>("TimerMelt");
  auto& transition = scene.add<Transition>("Transition");
  auto& stone = scene.add<Stone>("Stone");
  scene.add<HitHelper>("HitHelper");
  auto& rewardAnimation = scene.add<InventoryAnim>("RewardPanelAnimation");
  auto& game = scene.add<Game>("Game");
  auto& spawner = scene.add<RandomObject>("RandomObject");
  auto& shopSounds = scene.add<ShopSounds>("ShopSounds");
  auto& shop = scene.add<ShopHelper>("ShopHelper");
  auto& autoMiners = scene.add<AutoCaveng>("AutoCaveng");
  Russian* texts = scene.processWide<Russian>("Russian");

  readStartingPrices(scene, resource);

  readSetting(scene, {"mining", "stoneReward"}, stone.Reward);
  const reflect::Json* markers = scene.setting({"mining", "presenceMarkers"});
  if (markers && markers->is_array() && markers->size() == kOreCount &&
      std::all_of(markers->begin(), markers->end(), [](const auto& m) { return m.is_number_integer(); })) {
    for (int ore = 0; ore < kOreCount; ++ore) spawner.Stones[ore].key = (*markers)[ore].get<int32_t>();
  } else {
    scene.warn("setting mining.presenceMarkers is not 22 whole numbers; the markers stay 0");
  }
  readServiceIds(scene, game);

  game.Resource = &stone;
  game.Ellements = &resource;
  game.Values = &values;
  game.Method = &transition;
  game.Times = &timerAuto;
  game.Anim = &rewardAnimation;
  game.Texts = texts;
  spawner.Resource = &stone;
  spawner.Ellements = &resource;
  spawner.Texts = texts;
  timerMelt.Data = &smelt;
  shop.Ellements = &resource;
  shop.Sound = &shopSounds;
  shop.Texts = texts;
  autoMiners.Data = &values;
  autoMiners.Ellements = &resource;
  autoMiners.Texts = texts;

  scene.tapTarget("Stone", "HitHelper", {{"Game", "Click", {}}});
  // Leaving the screen writes the state first, so the next scene finds it.
  scene.control("LeaveButton", {{"Game", "GoNextScene", {}},
                                 {"Resource", "SetParams", {}},
                                 {"ResourceValue", "SetValue", {}},
                                 {"SampleData", "SetData", {}},
                                 {"TimerAuto", "SaveTime", {}}});
  scene.control("MeltButton", {{"Game", "GoMelt", {}}, {"Resource", "SetParams", {}}, {"ResourceValue", "SetValue", {}}});
  scene.control("SettingsButton", {{"Game", "Settings", {}}});
  scene.control("SettingsBackButton", {{"Game", "BackSettings", {}}});
  scene.control("NotificationButton", {{"Game", "OffNotification", {}}});
  scene.control("RanksUpCloseButton", {{"Game", "OffRanksUp", {}}});
  scene.control("PerkOpenButton", {{"Game", "PerkOn", {}}});
  scene.control("PerkCloseButton", {{"Game", "PerkOff", {}}});
  scene.control("RewardCloseButton", {{"Game", "ExitReward", {}}});
  for (int32_t pick = 0; pick < kShopItems; ++pick)
    scene.control("ShopBuyButton" + std::to_string(pick), {{"ShopHelper", "Buy", pick}});
  scene.control("ShopErrorCloseButton", {{"ShopHelper", "ExitError", {}}});
  scene.control("ShopDoneCloseButton", {{"ShopHelper", "ExitError", {}}});
  scene.control("AutoOpenButton", {{"AutoCaveng", "OpenAuto", {}}});
  scene.control("AutoCloseButton", {{"AutoCaveng", "ExitAuto", {}}});
  for (int32_t miner = 1; miner <= kAutoMinerKeys; ++miner)
    scene.control("AutoBuyButton" + std::to_string(miner), {{"AutoCaveng", "BuyAuto", miner}});
  scene.control("AutoErrorCloseButton", {{"AutoCaveng", "ExitError", {}}});
  scene.control("AutoDoneCloseButton", {{"AutoCaveng", "ExitError", {}}});

  // The starting look: panels, badges, markers and ranks hidden; a whole
  // plain stone on screen; the health bar spans the first stone's 100 points.
  scene.afterBinding([&game, &stone, &spawner, &shop, &autoMiners] {
    game.Health.setRange(0, 100);
    for (Widget* panel : {&game.SettingsPanel, &game.MaskSetting, &game.Notification, &game.RanksUpPanel,
                          &game.PerkPanel, &game.RewardPanel, &game.RewardMask, &shop.BuyingPanel, &shop.ErrorBuy,
                          &shop.MaskError, &autoMiners.AutoPanel, &autoMiners.Error, &autoMiners.Buying,
                          &autoMiners.Mask})
      panel->setActive(false);
    hideAll(autoMiners.On);  // every row starts for sale
    hideAll(autoMiners.TextBuying);
    hideAll(game.NotificationOre);
    hideAll(game.NotificationMelt);
    hideAll(game.BlockBar);
    hideAll(game.Ranks);
    hideAll(game.RanksUp);
    for (Objects& ore : stone.Obj) hideAll(ore.Stones);
    for (int ore = 1; ore < kOreCount; ++ore) {
      spawner.Stone[ore].setActive(false);
      spawner.BacgroundStone[ore].setActive(false);
      spawner.Named[ore].setActive(false);
    }
  });
}

}  // namespace

SceneCatalog gameScenes() {
  SceneCatalog catalog;
  catalog.processWide = processWide;
  catalog.scenes["first"] = firstScene;
  catalog.scenes["mining"] = miningScene;
  return catalog;
}

}  // namespace deepore
