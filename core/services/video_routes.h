// Which grants a rewarded video watched to the end gives: for every request
// key a bonus button left in the store, its two grant keys. Rows are tested in
// order and independently, so one video grants every request present.
#pragma once

#include <cstdint>

#include "core/state/keys.h"

namespace deepore {

struct VideoGrant {
  const StoreKey& (*key)();
  const char* text;  // nullptr: the grant is the integer `number`
  int32_t number;
};

struct VideoRoute {
  const StoreKey& (*request)();
  VideoGrant grants[2];
};

inline constexpr VideoRoute kVideoRoutes[] = {
    {keys::RewardedPurchaces, {{keys::ViewAds, nullptr, 777}, {keys::ViewAdsFlag, nullptr, 777}}},
    {keys::RewardedMelt,
     {{keys::TimerBonusMelt, "BonusMelt", 0}, {keys::TimerBonusFlagMelt, "BonusMeltFlag", 0}}},
    {keys::RewardedBonuses, {{keys::StartBonus, nullptr, 999}, {keys::StartTimerBonus, nullptr, 666}}},
};

}  // namespace deepore
