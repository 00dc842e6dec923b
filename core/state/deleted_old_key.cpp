/*
 * Builds a fixed list of retired key names once and asks the store to delete each of them, whether
 * or not it is there.
 */
#include "core/state/deleted_old_key.h"

#include <vector>

#include "platform/store.h"

namespace deepore {

std::span<const StoreKey> DeletedOldKey::oldKeys() {
  // Static, because the returned span only points into this vector; a local one would be gone
  // before the caller read it.
  static const std::vector<StoreKey> keys = [] {
    // Whole names, not prefixes: "TimeSaver" goes, while TimeSaver2 and TimeSaver3, which the
    // timers use, are separate keys. A name still in use must not be added, or its value would be
    // lost at every creation of the component.
    const char* const names[] = {
        "FenceBuild",      "FenceL1",         "StopAnimFence",   "ParlamentBuild",    "ParlamentL1",
        "StopAnimParlament", "Domik1Build",   "Domik1L1",        "StopAnimDomik1",    "Domik2Build",
        "Domik2L1",        "StopAnimDomik2",  "AmbarBuild",      "AmbarL1",           "StopAnimAmbar",
        "ForgeBuild",      "ForgeL1",         "StopAnimForge",   "Cave1Build",        "Cave1L1",
        "StopAnimCave1",   "Cave2Build",      "Cave2L1",         "StopAnimCave2",     "Cave3Build",
        "Cave3L1",         "StopAnimCave3",   "Cave4Build",      "Cave4L1",           "StopAnimCave4",
        "Cave5Build",      "Cave5L1",         "StopAnimCave5",   "Cave6Build",        "Cave6L1",
        "UpgradeParlament", "UpgradeDomik1",  "UpgradeDomik2",   "UpgradeAmbar",      "UpgradeForge",
        "UpgradeCave1",    "UpgradeCave2",    "UpgradeCave3",    "UpgradeCave4",      "UpgradeCave5",
        "UpgradeCave6",    "StartBuild",      "StartUpgrade",    "DontVillage",       "GoSendCave1",
        "GoSendCave2",     "GoSendCave3",     "GoSendCave4",     "GoSendCave5",       "GoSendCave6",
        "SenderLvL1",      "SenderLvL2",      "SenderLvL3",      "SenderLvL4",        "SenderLvL5",
        "GoSend",          "WorkerHouseOne1", "WorkerHouseOne2", "WorkerHouseOne3",   "WorkerHouseTwo1",
        "WorkerHouseTwo2", "WorkerHouseTwo3", "RestoreHouseOne", "RestoreHouseTwo",   "TimerBonusVillage",
        "TimerBonusFlag",  "CreatePickLvL1",  "CreatePickLvL2",  "CreatePickLvL3",    "CreatePickLvL4",
        "CreatePickLvL5",  "CraftPick",       "TimeSaver",       "ValueTimerSaver",   "BuyVillage1",
    };
    std::vector<StoreKey> made;
    for (const char* name : names) made.emplace_back(name);
    return made;
  }();
  return keys;
}

void DeletedOldKey::DeleteOld() {
  // Keys are stored under their encoded names, so the plain name would match nothing.
  for (const StoreKey& key : oldKeys()) store().deleteKey(key.encoded());
}

}  // namespace deepore
