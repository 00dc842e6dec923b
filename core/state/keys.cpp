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

// Perks bought.

const StoreKey& perkKey(int slot) {
  static const std::vector<StoreKey> keys = [] {
    std::vector<StoreKey> made;
    for (const char* line : {"PerkPick", "PerkForge", "PerkExp"})
      for (int level = 1; level <= kPerkLevels; ++level) made.emplace_back(line + std::to_string(level));
    return made;
  }();
  return keys.at(static_cast<std::size_t>(slot));
}

const std::string& perkValue(int slot) {
  static const std::vector<std::string> values = [] {
    std::vector<std::string> made;
    for (int s = 1; s <= kPerkSlots; ++s) made.push_back("Perk" + std::to_string(s));
    return made;
  }();
  return values.at(static_cast<std::size_t>(slot));
}

namespace keys {

#define DEEPORE_KEY(name)              \
  const StoreKey& name() {             \
    static const StoreKey key(#name);  \
    return key;                        \
  }
DEEPORE_KEY(SliderRound)
DEEPORE_KEY(UsePerk)
DEEPORE_KEY(UseDelay)
DEEPORE_KEY(TimerDelay)
DEEPORE_KEY(AbortPerk)
DEEPORE_KEY(PerkBoost)
DEEPORE_KEY(StartMelt)
DEEPORE_KEY(TrueSignIn)
DEEPORE_KEY(DontVillage)
DEEPORE_KEY(DontMelt)
DEEPORE_KEY(TimeSaver3)
DEEPORE_KEY(TimeSaver2)
#undef DEEPORE_KEY

}  // namespace keys

// The smelter and its tutorial.
namespace keys {

const StoreKey& ChoicedOre() {
  static const StoreKey key("ChoicedOre");
  return key;
}
const StoreKey& TrainingOn() {
  static const StoreKey key("TrainingOn");
  return key;
}
const StoreKey& TrainingOff() {
  static const StoreKey key("TrainingOff");
  return key;
}
const StoreKey& TrainingEnd2() {
  static const StoreKey key("TrainingEnd2");
  return key;
}

}  // namespace keys

// Rewarded bonuses.
namespace keys {

#define DEEPORE_BONUS_KEY(name)        \
  const StoreKey& name() {             \
    static const StoreKey key(#name);  \
    return key;                        \
  }
DEEPORE_BONUS_KEY(RewardedPurchaces)
DEEPORE_BONUS_KEY(RewardedMelt)
DEEPORE_BONUS_KEY(RewardedBonuses)
DEEPORE_BONUS_KEY(ViewAds)
DEEPORE_BONUS_KEY(ViewAdsFlag)
DEEPORE_BONUS_KEY(TimerBonusMelt)
DEEPORE_BONUS_KEY(TimerBonusFlagMelt)
DEEPORE_BONUS_KEY(StartBonus)
DEEPORE_BONUS_KEY(StartTimerBonus)
#undef DEEPORE_BONUS_KEY

}  // namespace keys

// Bonus retries and record, and the mining tutorial's end.
namespace keys {

#define DEEPORE_FLOW_KEY(name)         \
  const StoreKey& name() {             \
    static const StoreKey key(#name);  \
    return key;                        \
  }
DEEPORE_FLOW_KEY(Cache1)
DEEPORE_FLOW_KEY(Cache2)
DEEPORE_FLOW_KEY(Cache3)
DEEPORE_FLOW_KEY(ValueBonus)
DEEPORE_FLOW_KEY(TrainingEnd)
#undef DEEPORE_FLOW_KEY

}  // namespace keys

// Language keys.

const StoreKey& languageKey(int language) {
  static const std::vector<StoreKey> keys = [] {
    const char* const names[kLanguageKeys] = {
        "RussianLanguage", "EnglishLanguage", "GermanyLanguage", "IspaniaLanguage", "ItaliaLanguage",
        "ChinaLanguage",   "KoreanLanguage",  "PolandLanguage",  "FillipinLanguage", "FranceLanguage",
        "HindiLanguage",   "ShvedanLanguage", "JapaneseLanguage",
    };
    return std::vector<StoreKey>(std::begin(names), std::end(names));
  }();
  return keys.at(static_cast<std::size_t>(language));
}

}  // namespace deepore
