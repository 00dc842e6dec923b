/*
 * Sets up the pick shop and the auto-miner panel on the mining screen. Both controllers are
 * pointed at the core's shared resource, so they work on the same state, and their buttons reach
 * them through operations bound by name. The starting prices go into that resource, and the panels
 * are hidden once binding is done.
 */
#include <algorithm>

#include "core/economy/auto_caveng.h"
#include "core/economy/shop_helper.h"
#include "core/economy/shop_sounds.h"
#include "core/scenes/mining_scene.h"
#include "core/scenes/scene_look.h"

namespace deepore {
namespace {

static_assert(kShopItems == kOreCount, "one pick per ore, each with its starting price");

}  // namespace

void addShops(SceneBuilder& scene, MiningScene& mining) {
  auto& shopSounds = scene.add<ShopSounds>("ShopSounds");
  auto& shop = scene.add<ShopHelper>("ShopHelper");
  auto& autoMiners = scene.add<AutoCaveng>("AutoCaveng");
  // A fresh game starts from these prices; a stored game restores its own.
  mining.resource.Costs = mining.rules.shop.startingPrices;

  // These pointers go to the objects that mining refers to, not to mining itself, so they do not
  // depend on how long that bundle lives.
  shop.Ellements = &mining.resource;
  shop.Sound = &shopSounds;
  shop.Texts = mining.texts;
  autoMiners.Data = &mining.values;
  autoMiners.Ellements = &mining.resource;
  autoMiners.Texts = mining.texts;
  autoMiners.Bands = &mining.rules.depthBands;
  autoMiners.Miners = &mining.rules.autoMiners;

  // Picks count from 0, and the number in the control's name is also the argument: ShopBuyButton0
  // runs Buy with 0.
  for (int32_t pick = 0; pick < kShopItems; ++pick)
    scene.control("ShopBuyButton" + std::to_string(pick), {{"ShopHelper", "Buy", pick}});
  scene.control("ShopErrorCloseButton", {{"ShopHelper", "ExitError", {}}});
  scene.control("ShopDoneCloseButton", {{"ShopHelper", "ExitError", {}}});
  scene.control("AutoOpenButton", {{"AutoCaveng", "OpenAuto", {}}});
  scene.control("AutoCloseButton", {{"AutoCaveng", "ExitAuto", {}}});
  // Miners count from 1 and the last key is included, unlike the picks: AutoBuyButton1 runs
  // BuyAuto with 1.
  for (int32_t miner = 1; miner <= kAutoMinerKeys; ++miner)
    scene.control("AutoBuyButton" + std::to_string(miner), {{"AutoCaveng", "BuyAuto", miner}});
  scene.control("AutoErrorCloseButton", {{"AutoCaveng", "ExitError", {}}});
  scene.control("AutoDoneCloseButton", {{"AutoCaveng", "ExitError", {}}});

  // Panels hidden, every auto-miner row for sale.
  scene.afterBinding([&shop, &autoMiners] {
    hide({&shop.BuyingPanel, &shop.ErrorBuy, &shop.MaskError, &autoMiners.AutoPanel, &autoMiners.Error,
          &autoMiners.Buying, &autoMiners.Mask});
    hideAll(autoMiners.On);
    hideAll(autoMiners.TextBuying);
  });
}

}  // namespace deepore
