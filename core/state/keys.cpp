/*
 * Hands out store keys and marker texts from tables built on first use and kept until the program
 * ends, so callers may hold the references or their addresses. Table lookups go through at(),
 * which throws std::out_of_range for a bad index instead of reading past the table.
 */
#include "core/state/keys.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/state/ores.h"

namespace deepore {

namespace {

// prefix + 1, prefix + 2, ... prefix + count: the numbered keys' names and markers.
std::vector<std::string> numbered(std::string_view prefix, int count) {
  std::vector<std::string> made;
  for (int i = 1; i <= count; ++i) made.push_back(std::string(prefix) + std::to_string(i));
  return made;
}

std::vector<StoreKey> keysNamed(const std::vector<std::string>& names) {
  return std::vector<StoreKey>(names.begin(), names.end());
}

}  // namespace

const StoreKey& presenceKey(int ore) {
  static const std::vector<StoreKey> keys = [] {
    std::vector<StoreKey> made;
    // Follows kOres, so position in that table is the ore number; reordering it would swap the
    // stored keys of ores.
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
  static const std::vector<StoreKey> keys = keysNamed(numbered("NotificationResouerce", kNotificationKeys));
  // n counts from 1; 0 would become -1, which wraps to a huge index in the cast and throws.
  return keys.at(static_cast<std::size_t>(n - 1));
}

const std::string& notificationValue(int n) {
  static const std::vector<std::string> values = numbered("NotificationRes", kNotificationKeys);
  return values.at(static_cast<std::size_t>(n - 1));
}

const StoreKey& autoMinerKey(int n) {
  static const std::vector<StoreKey> keys = keysNamed(numbered("Auto", kAutoMinerKeys));
  return keys.at(static_cast<std::size_t>(n - 1));
}

const std::string& autoMinerValue(int n) {
  static const std::vector<std::string> values = numbered("AutoCaveng", kAutoMinerKeys);
  return values.at(static_cast<std::size_t>(n - 1));
}

const StoreKey& perkKey(int slot) {
  static const std::vector<StoreKey> keys = [] {
    std::vector<StoreKey> made;
    for (const char* line : {"PerkPick", "PerkForge", "PerkExp"})
      for (const std::string& name : numbered(line, kPerkLevels)) made.emplace_back(name);
    return made;
  }();
  return keys.at(static_cast<std::size_t>(slot));
}

const std::string& perkValue(int slot) {
  // One run across the three lines, unlike the keys: slot 7 holds "Perk8".
  static const std::vector<std::string> values = numbered("Perk", kPerkSlots);
  return values.at(static_cast<std::size_t>(slot));
}

namespace keys {
// #name turns the identifier into the stored name, so renaming a list entry loses what was saved
// under it.
#define DEEPORE_KEY_DEFINITION(name)   \
  const StoreKey& name() {             \
    static const StoreKey key(#name);  \
    return key;                        \
  }
DEEPORE_NAMED_KEYS(DEEPORE_KEY_DEFINITION)
#undef DEEPORE_KEY_DEFINITION
}  // namespace keys

const StoreKey& languageKey(int language) {
  static const std::vector<StoreKey> keys = [] {
    // A language's position here is its index, so new names belong at the end.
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
