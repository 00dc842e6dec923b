// The 13 shipped language files: each one loads, and fills every entry a
// screen shows, as the English reference does.
#include <set>

#include <gtest/gtest.h>

#include "core/text/language_file.h"
#include "engine/folder_files.h"
#include "text_world.h"

namespace deepore::testing {
namespace {

// The entries some screen shows, per table, as inclusive ranges.
// ShopSample 23 is shown nowhere.
const std::map<std::string, std::vector<std::pair<int, int>>>& shownEntries() {
  // Both ends count, so {0, 22} and {24, 27} cover 27 entries of ShopSample and step over 23. The
  // keys must equal the names tablesOf gives, because the test looks them up with at(), which
  // throws on an unknown name.
  static const std::map<std::string, std::vector<std::pair<int, int>>> kShown = {
      {"ChoiceScene", {{0, 2}}},  {"StartText", {{0, 5}}},       {"SampleText", {{0, 33}}},
      {"ShopSample", {{0, 22}, {24, 27}}}, {"MeltSample", {{0, 127}}}, {"InfoSample", {{0, 8}}},
      {"AutoSample", {{0, 23}}},  {"TrainingSample", {{0, 19}}}, {"PerkText", {{0, 106}}},
      {"AwaySample", {{0, 11}}},
  };
  return kShown;
}

// On a missing file `why` is set here; once the text is read, the result and any reason come from
// parseLanguage.
std::optional<Language> shipped(std::string_view fileName, std::string& why) {
  auto text = FolderFiles(DEEPORE_TEST_DATA).read("Languages/" + std::string(fileName) + ".json");
  if (!text) {
    why = "is missing";
    return std::nullopt;
  }
  return parseLanguage(*text, why);
}

// Which entries of each table hold a text.
std::map<std::string, std::set<std::size_t>> filled(Language& language) {
  // A table with no text at all gets no key here, so callers must check contains() before at().
  std::map<std::string, std::set<std::size_t>> out;
  for (auto& [name, table] : tablesOf(language))
    for (std::size_t i = 0; i < table->size(); ++i)
      if (!(*table)[i].empty()) out[name].insert(i);
  return out;
}

TEST(ShippedLanguageFiles, EveryFileLoadsAndFillsWhatTheScreensShowAsEnglishDoes) {
  std::string why;
  std::optional<Language> english = shipped("en_US", why);
  ASSERT_TRUE(english) << "en_US.json " << why;
  const auto englishFilled = filled(*english);
  Language sizes;  // a new record: every table at its size

  for (const LanguageInfo& info : kLanguages) {
    SCOPED_TRACE(std::string(info.fileName) + ".json");
    std::optional<Language> language = shipped(info.fileName, why);
    // A failed ASSERT leaves the whole test, so the languages after a file that does not load are
    // not checked in that run.
    ASSERT_TRUE(language) << why;
    auto sized = tablesOf(sizes);
    auto tables = tablesOf(*language);
    ASSERT_EQ(tables.size(), shownEntries().size());
    for (std::size_t t = 0; t < tables.size(); ++t) {
      const auto& [name, table] = tables[t];
      // A file may hold more entries than a new record has, but not fewer.
      EXPECT_GE(table->size(), sized[t].second->size()) << name;
      for (const auto& [first, last] : shownEntries().at(name))
        for (int i = first; i <= last; ++i)
          EXPECT_FALSE(entry(*table, static_cast<std::size_t>(i)).empty()) << name << "[" << i << "] is shown but empty";
    }
    // This also reaches entries outside the shown ranges: if English fills ShopSample 23, every
    // language must too.
    const auto languageFilled = filled(*language);
    for (const auto& [name, entries] : englishFilled) {
      // Gathered per table to give one failure each; the set iterates in ascending order, so
      // front() is the lowest missing index.
      std::vector<std::size_t> missing;
      for (std::size_t i : entries)
        if (!languageFilled.contains(name) || !languageFilled.at(name).contains(i)) missing.push_back(i);
      EXPECT_TRUE(missing.empty()) << name << " leaves " << missing.size() << " entries empty that English fills, first "
                                   << (missing.empty() ? 0 : missing.front());
    }
  }
}

}  // namespace
}  // namespace deepore::testing
