#include <algorithm>

#include "core/economy/auto_caveng.h"
#include "core/economy/shop_helper.h"
#include "core/economy/shop_sounds.h"
#include "core/scenes/mining_scene.h"
#include "core/scenes/scene_look.h"

namespace deepore {
namespace {

// The first price of each pick, in smelted units of its ore; it doubles with
// every purchase. A fresh game starts from these; a stored game restores its own.
void readStartingPrices(SceneBuilder& scene, Resource& resource) {
  const reflect::Json* prices = scene.setting({"shop", "startingPrices"});
  if (prices && prices->is_array() && prices->size() == kShopItems &&
      std::all_of(prices->begin(), prices->end(),
                  [](const auto& p) { return p.is_number_integer() && p.template get<int64_t>() > 0 &&
                                             p.template get<int64_t>() <= INT32_MAX; })) {
    for (int pick = 0; pick < kShopItems; ++pick) resource.Costs[pick] = (*prices)[pick].get<int32_t>();
  } else if (prices) {
    scene.warn("setting shop.startingPrices is not 22 positive whole numbers; the prices stay 0");
  }
}

}  // namespace

void addShops(SceneBuilder& scene, MiningScene& mining) {
  auto& shopSounds = scene.add<ShopSounds>("ShopSounds");
  auto& shop = scene.add<ShopHelper>("ShopHelper");
  auto& autoMiners = scene.add<AutoCaveng>("AutoCaveng");
  readStartingPrices(scene, mining.resource);

  shop.Ellements = &mining.resource;
  shop.Sound = &shopSounds;
  shop.Texts = mining.texts;
  autoMiners.Data = &mining.values;
  autoMiners.Ellements = &mining.resource;
  autoMiners.Texts = mining.texts;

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

  // Panels hidden, every auto-miner row for sale.
  scene.afterBinding([&shop, &autoMiners] {
    hide({&shop.BuyingPanel, &shop.ErrorBuy, &shop.MaskError, &autoMiners.AutoPanel, &autoMiners.Error,
          &autoMiners.Buying, &autoMiners.Mask});
    hideAll(autoMiners.On);
    hideAll(autoMiners.TextBuying);
  });
}

}  // namespace deepore
