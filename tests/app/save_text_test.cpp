// The save text on its own: every entry comes back with its kind and bytes,
// the text is one copyable line, and texts that are almost right are refused
// with what is wrong. (The driver's save_transfer_test plays the commands.)
#include "app/driver/save_text.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/state/base64.h"

namespace deepore::save_text {
namespace {

std::string withPayload(const std::string& json, const std::string& prefix = "DEEPORE-SAVE-1:") {
  return prefix + Base64::Encode(json);
}

bool sameEntries(const std::vector<StoreEntry>& a, const std::vector<StoreEntry>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].key != b[i].key || a[i].value != b[i].value) return false;
  return true;
}

// Quotes, a backslash, a tab, a NUL, and two-, three- and four-byte UTF-8.
constexpr char kAwkwardText[] = "quotes \" and \\ backslash, tab\t, nul\0 end, \xC3\xA9\xE6\x97\xA5\xF0\x9F\x92\x8E";

TEST(SaveText, EveryEntryComesBackWithItsKindAndBytes) {
  const std::vector<StoreEntry> entries = {
      {"", std::string("an empty key")},
      {"U3RvbmU=", std::string("{\"SaveTextStone\":[\"AAE=\",\"\"]}")},
      {"bWF4", INT32_MAX},
      {"bWlu", INT32_MIN},
      {"emVybw==", 0},
      {"c2FtZQ==", std::string("0")},  // a string that reads as a number stays a string
      {"dGV4dA==", std::string(kAwkwardText, sizeof kAwkwardText - 1)},
      {"ZW1wdHk=", std::string()},
  };
  std::string whyNot;
  const std::optional<std::string> text = encode(entries, whyNot);
  ASSERT_TRUE(text) << whyNot;
  EXPECT_EQ(text->rfind("DEEPORE-SAVE-1:", 0), 0u) << *text;
  EXPECT_EQ(text->find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=", 15),
            std::string::npos)
      << "one line of Base64 after the prefix: " << *text;

  const auto back = decode(*text, whyNot);
  ASSERT_TRUE(back) << whyNot;
  EXPECT_TRUE(sameEntries(*back, entries));

  const auto empty = encode({}, whyNot);
  ASSERT_TRUE(empty);
  const auto none = decode(*empty, whyNot);
  ASSERT_TRUE(none) << whyNot;
  EXPECT_TRUE(none->empty());
}

// JSON cannot carry bytes that are not UTF-8: the export says which entry
// rather than write a text that would not read back the same.
TEST(SaveText, AnEntryThatIsNotUtf8IsNotExported) {
  const std::vector<std::vector<StoreEntry>> cases = {
      {{"a2V5", 1}, {"b\xFFkey", 2}},
      {{"a2V5", std::string("ok")}, {"dGV4dA==", std::string("cut \xC3")}},
  };
  for (const auto& entries : cases) {
    std::string whyNot;
    EXPECT_FALSE(encode(entries, whyNot));
    EXPECT_NE(whyNot.find("entry 2"), std::string::npos) << whyNot;
    EXPECT_NE(whyNot.find("not UTF-8"), std::string::npos) << whyNot;
  }
}

// The finer points of reading; the driver test has the plainly bad texts.
TEST(SaveText, AlmostRightTextsAreRefusedWithWhatIsWrong) {
  const std::string good = R"({"entries":[["a2V5",1]]})";
  struct Case {
    const char* what;
    std::string text, reason;
  } cases[] = {
      {"no colon after the format", "DEEPORE-SAVE-1" + Base64::Encode(good), "format number and a colon"},
      {"no format number", withPayload(good, "DEEPORE-SAVE-:"), "format number and a colon"},
      {"format 0", withPayload(good, "DEEPORE-SAVE-0:"), "an unknown format (format 0); this game reads format 1"},
      {"format 01", withPayload(good, "DEEPORE-SAVE-01:"), "unknown format (format 01)"},
      {"a far newer format", withPayload(good, "DEEPORE-SAVE-123456789:"), "newer version (format 123456789)"},
      {"lower-case prefix", withPayload(good, "deepore-save-1:"), "not a Deep Ore save"},
      {"a space inside the Base64", "DEEPORE-SAVE-1:" + Base64::Encode(good).insert(8, " "), "not Base64"},
      {"unpadded Base64", "DEEPORE-SAVE-1:YQ", "not Base64"},
      {"a lone surrogate escape", withPayload(R"({"entries":[["\udc80",1]]})"), "not JSON"},
      {"trailing JSON", withPayload(good + "[]"), "not JSON"},
      {"a list, not an object", withPayload(R"([["a2V5",1]])"), "not {\"entries\""},
      {"entries not a list", withPayload(R"({"entries":{"a2V5":1}})"), "not {\"entries\""},
      {"a member more", withPayload(R"({"entries":[],"format":1})"), "and nothing else"},
      {"the list twice", withPayload(R"({"entries":[["a2V5",1]],"entries":[]})"), "and nothing else"},
      {"an entry of three", withPayload(R"({"entries":[["a2V5",1,2]]})"), "entry 1 is not a pair"},
      {"a key that is a number", withPayload(R"({"entries":[["a2V5",1],[7,1]]})"), "entry 2 is not a pair"},
      {"a key twice", withPayload(R"({"entries":[["a2V5",1],["a2V5","x"]]})"), "entry 2 (key \"a2V5\") repeats a key"},
      {"a whole number written as a decimal", withPayload(R"({"entries":[["a2V5",3.0]]})"), "neither an int"},
      {"an exponent", withPayload(R"({"entries":[["a2V5",1e3]]})"), "neither an int"},
      {"an object value", withPayload(R"({"entries":[["a2V5",{"i":1}]]})"), "neither an int"},
      {"beyond 64 bits", withPayload(R"({"entries":[["a2V5",99999999999999999999]]})"), "neither an int"},
      {"one below the smallest int", withPayload(R"({"entries":[["a2V5",-2147483649]]})"), "beyond a 32-bit int"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string whyNot;
    EXPECT_FALSE(decode(c.text, whyNot));
    EXPECT_NE(whyNot.find(c.reason), std::string::npos) << whyNot;
  }
}

}  // namespace
}  // namespace deepore::save_text
