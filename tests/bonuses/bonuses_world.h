// The mining screen with its three rewarded bonuses and the engine's local
// rewarded-video service.
#pragma once

#include <string>

#include "core/economy/ads_purchase.h"
#include "core/economy/bonus_melt.h"
#include "core/economy/bonuses.h"
#include "engine/local_ad_service.h"
#include "mining/mining_world.h"

namespace deepore::testing {

struct BonusesWorld : MiningWorld {
  AdsPurchase& money() { return static_cast<AdsPurchase&>(*engine->find("AdsPurchase")); }
  BonusMelt& smelter() { return static_cast<BonusMelt&>(*engine->find("BonusMelt")); }
  Bonuses& tap() { return static_cast<Bonuses&>(*engine->find("Bonuses")); }
  Resource& resource() { return static_cast<Resource&>(*engine->find("Resource")); }
  LocalAdService& ads() { return static_cast<LocalAdService&>(engine->adService()); }

  // A video ready to show, as the network answers a load.
  void videoReady() {
    ads().cache(kRewardedVideoKind);
    ASSERT_TRUE(ads().answerLoad(true));
  }
  // The grant keys a video watched to the end leaves for the tap bonus.
  void grantTapBonus() {
    store.setInt(keys::StartBonus().encoded(), 999);
    store.setInt(keys::StartTimerBonus().encoded(), 666);
  }
  void grantMoney() {
    store.setInt(keys::ViewAds().encoded(), 777);
    store.setInt(keys::ViewAdsFlag().encoded(), 777);
  }
  // A smelt of ore 1 with 100 seconds to go.
  void smeltRuns() {
    sample().Ore = 1;
    sample().Seconds = 100;
    sample().SaverSlider = 100;
    store.setInt(keys::StartMelt().encoded(), kStartMeltMarker);
  }
  // Seconds of frames, one second each.
  void seconds(int n) {
    for (int i = 0; i < n; ++i) frame(1.0);
  }
  // A killed process: no suspension or quit notice, nothing written after
  // the last frame; the mining screen of a new process then runs one frame.
  void killAndStart() { open(); }
};

}  // namespace deepore::testing
