#include "core/state/keys.h"

#include <array>
#include <string>
#include <vector>

#include "core/state/ores.h"

namespace deepore {

const StoreKey& presenceKey(int ore) {
  static const std::vector<StoreKey> keys = [] {
    std::vector<StoreKey> made;
    for (const Ore& o : kOres) made.emplace_back(o.name);
    return made;
  }();
  return keys.at(static_cast<std::size_t>(ore));
}

const StoreKey& eventStoneKey() {
  static const StoreKey key("EventStone");
  return key;
}

const StoreKey& notificationKey(int n) {
  static const std::vector<StoreKey> keys = [] {
    std::vector<StoreKey> made;
    for (int i = 1; i <= kNotificationKeys; ++i) made.emplace_back("NotificationResouerce" + std::to_string(i));
    return made;
  }();
  return keys.at(static_cast<std::size_t>(n - 1));
}

const std::string& notificationValue(int n) {
  static const std::vector<std::string> values = [] {
    std::vector<std::string> made;
    for (int i = 1; i <= kNotificationKeys; ++i) made.push_back("NotificationRes" + std::to_string(i));
    return made;
  }();
  return values.at(static_cast<std::size_t>(n - 1));
}

// Auto-miners bought.

const StoreKey& autoMinerKey(int n) {
  static const std::vector<StoreKey> keys = [] {
    std::vector<StoreKey> made;
    for (int i = 1; i <= kAutoMinerKeys; ++i) made.emplace_back("Auto" + std::to_string(i));
    return made;
  }();
  return keys.at(static_cast<std::size_t>(n - 1));
}

const std::string& autoMinerValue(int n) {
  static const std::vector<std::string> values = [] {
    std::vector<std::string> made;
    for (int i = 1; i <= kAutoMinerKeys; ++i) made.push_back("AutoCaveng" + std::to_string(i));
    return made;
  }();
  return values.at(static_cast<std::size_t>(n - 1));
}

namespace keys {

#define DEEPORE_KEY(name)              \
  const StoreKey& name() {             \
    static const StoreKey key(#name);  \
    return key;                        \
  }
DEEPORE_KEY(SliderRound)
DEEPORE_KEY(UsePerk)
DEEPORE_KEY(StartMelt)
DEEPORE_KEY(TrueSignIn)
DEEPORE_KEY(DontVillage)
DEEPORE_KEY(DontMelt)
DEEPORE_KEY(TimeSaver3)
DEEPORE_KEY(TimeSaver2)
#undef DEEPORE_KEY

}  // namespace keys

}  // namespace deepore
