// Store keys that several components speak through, made (and encoded) once.
#pragma once

#include "core/state/store_key.h"

namespace deepore {

// The presence key of ore `ore` (0..21): its stock field's name.
const StoreKey& presenceKey(int ore);
// "EventStone": only ever deleted with the presence keys.
const StoreKey& eventStoneKey();

// "NotificationResouerce" + n, n from 1 to 45: 1..22 a stone of ore n - 1
// broke, 23..44 a smelt of ore n - 23 completed, 45 only deleted.
inline constexpr int kNotificationKeys = 45;
const StoreKey& notificationKey(int n);
// Its marker value, "NotificationRes" + n.
const std::string& notificationValue(int n);

// Keys that are flags between screens (their presence is what counts) or
// small settings.
namespace keys {
const StoreKey& SliderRound();  // the depth bar's band top, an integer
const StoreKey& UsePerk();      // the pick perk is active
const StoreKey& StartMelt();    // a smelt runs
const StoreKey& TrueSignIn();   // the player signed in to the game service
const StoreKey& DontVillage();  // deleted on leaving the mining screen
}  // namespace keys

}  // namespace deepore
