// Reading a language file: what is accepted, and every way a file is refused
// with a reason that names what is wrong.
#include <gtest/gtest.h>

#include "core/text/language_file.h"
#include "text_world.h"

namespace deepore::testing {
namespace {

// Starts from a complete file and replaces one table, so a refusal can come only from that table.
std::string withTable(const char* table, Json value) {
  Json file = taggedFile("xx");
  file[table] = std::move(value);
  return file.dump();
}

// Leaves every other table complete, so the reason has to name the one removed.
std::string withoutTable(const char* table) {
  Json file = taggedFile("xx");
  file.erase(table);
  return file.dump();
}

// The required lengths are minimums: MeltSample needs 128 entries, and with one added all 129 are
// kept. PerkText entry 106 is the last of the 107 required, so reading it checks the table to its
// end.
TEST(LanguageFile, ACompleteFileGivesEveryTableAsWritten) {
  Json file = taggedFile("xx");
  file["MeltSample"].push_back("an extra entry");
  file["Comment"] = "other members are ignored";
  std::string why;
  std::optional<Language> language = parseLanguage(file.dump(), why);
  ASSERT_TRUE(language) << why;
  EXPECT_EQ(language->MeltSample.size(), 129u) << "a longer table is kept as it is";
  EXPECT_EQ(language->MeltSample.back(), "an extra entry");
  EXPECT_EQ(language->PerkText[106], "xx PerkText 106");
  EXPECT_EQ(language->ChoiceScene[0], "xx ChoiceScene 0");

  // Editors on some systems save UTF-8 with a byte order mark.
  language = parseLanguage("\xEF\xBB\xBF" + file.dump(), why);
  ASSERT_TRUE(language) << why;
  EXPECT_EQ(language->SampleText[22], "xx SampleText 22");
}

// Each text fails at a different step: parsing, being an object, having the table, the table being
// a list, its entries being texts, its length. The shortened MeltSample has 128 - 1 = 127 entries.
// Cutting at 500 characters leaves the JSON object unclosed.
TEST(LanguageFile, ABrokenFileIsRefusedWithWhatIsWrong) {
  Json shortTable = taggedFile("xx")["MeltSample"];
  shortTable.erase(shortTable.size() - 1);
  Json numberEntry = taggedFile("xx")["InfoSample"];
  // Entries are counted from 0 in the reason too: the number put at index 4 is reported as entry
  // 4.
  numberEntry[4] = 4;
  const struct Case {
    const char* name;
    std::string text;
    const char* why;
  } cases[] = {
      {"empty", "", "is not valid UTF-8 JSON"},
      {"not JSON", "ChoiceScene: Hello", "is not valid UTF-8 JSON"},
      {"cut short", taggedFile("xx").dump().substr(0, 500), "is not valid UTF-8 JSON"},
      {"bytes that are not UTF-8", withTable("ChoiceScene", Json::array({"a", "b", "c"})).replace(17, 1, "\xFF"),
       "is not valid UTF-8 JSON"},
      {"a list, not an object", "[\"Stone\", \"Iron\"]", "is not a JSON object"},
      {"a table missing", withoutTable("AutoSample"), "has no table AutoSample"},
      {"a table that is a text", withTable("StartText", "Sign in"), "table StartText is not a list of texts"},
      {"an entry that is a number", withTable("InfoSample", numberEntry), "table InfoSample entry 4 is not a text"},
      {"a table one entry short", withTable("MeltSample", shortTable),
       "table MeltSample has 127 entries; at least 128 are needed"},
      {"an empty table", withTable("PerkText", Json::array()), "table PerkText has 0 entries; at least 107 are needed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string why;
    EXPECT_FALSE(parseLanguage(c.text, why));
    // Looks for the expected words anywhere in the reason, so text around them may change without
    // failing the case.
    EXPECT_NE(why.find(c.why), std::string::npos) << why;
  }
}

}  // namespace
}  // namespace deepore::testing
