// Store keys that several components speak through, made (and encoded) once.
#pragma once

#include <string>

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

// Auto-miners bought: "Auto" + n for n from 1 to 8, holding the text marker
// "AutoCaveng" + n. Written by the auto-miner panel, read by the mining
// controller; only their presence counts.
inline constexpr int kAutoMinerKeys = 8;  // one per auto-miner
const StoreKey& autoMinerKey(int n);
const std::string& autoMinerValue(int n);

// Keys that are flags between screens (their presence is what counts) or
// small settings.
namespace keys {
const StoreKey& SliderRound();  // the depth bar's band top, an integer
const StoreKey& UsePerk();      // the pick perk is active
const StoreKey& StartMelt();    // a smelt runs
const StoreKey& DontMelt();     // a smelt runs away from the smelter screen: TimerMelt counts its frames
const StoreKey& TrueSignIn();   // the player signed in to the game service
const StoreKey& DontVillage();  // deleted on leaving the mining screen
// Wall-clock stamps of the last suspension, resumption or quit notice, as
// "MM/DD/YYYY HH:MM:SS" text.
const StoreKey& TimeSaver3();  // TimerAuto's
const StoreKey& TimeSaver2();  // TimerMelt's
}  // namespace keys

}  // namespace deepore
