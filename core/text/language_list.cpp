/*
 * Linear searches in index order turn file names, device languages and stored keys into positions
 * in kLanguages; the first match wins.
 */
#include "core/text/language_list.h"

#include "core/state/keys.h"
#include "platform/store.h"

namespace deepore {

static_assert(kLanguageCount == kLanguageKeys, "one language key per language");

int languageOfFile(std::string_view fileName) {
  for (int language = 0; language < kLanguageCount; ++language)
    if (kLanguages[language].fileName == fileName) return language;
  return -1;
}

int languageOfDevice(std::string_view deviceLanguage) {
  if (deviceLanguage.empty()) deviceLanguage = "Unknown";
  // Entries with fewer than three device names leave empty slots, which the inner test skips.
  for (int language = 0; language < kLanguageCount; ++language)
    for (std::string_view device : kLanguages[language].deviceLanguages)
      if (!device.empty() && device == deviceLanguage) return language;
  return kEnglish;
}

// An index of -1 becomes a huge size_t, so at() throws instead of reading outside the table.
std::string languageFilePath(int language) {
  return "Languages/" + std::string(kLanguages.at(static_cast<std::size_t>(language)).fileName) + ".json";
}

int storedLanguage(const KeyValueStore& store) {
  for (int language = 0; language < kLanguageCount; ++language)
    if (hasKey(store, languageKey(language))) return language;
  return -1;
}

}  // namespace deepore
