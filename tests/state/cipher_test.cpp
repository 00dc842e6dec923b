// Store key encoding and the value cipher.
#include <random>

#include <gtest/gtest.h>

#include "core/state/b64x.h"
#include "core/state/base64.h"
#include "core/state/store_key.h"
#include "core/state/text_form.h"
#include "core/state/utf8.h"

namespace deepore {
namespace {

TEST(Base64, EncodesKeyNamesAsStandardPaddedBase64) {
  struct Case {
    const char* plain;
    const char* encoded;
  } cases[] = {
      {"Stone", "U3RvbmU="},
      {"Value", "VmFsdWU="},
      {"SetHeshValue", "U2V0SGVzaFZhbHVl"},
      {"TimeSaver3", "VGltZVNhdmVyMw=="},
      {"", ""},
      {"\xFF\xFE\xFD", "//79"},
      {"\xFB\xEF", "++8="},
      {"Ж", "0JY="},
  };
  // The two byte cases reach the last two symbols of the alphabet: FF FE FD splits into the
  // sextets 63, 63, 59, 61, giving "//79", and FB EF into 62, 62, 60 plus one pad, giving "++8=".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plain);
    EXPECT_EQ(Base64::Encode(c.plain), c.encoded);
    EXPECT_EQ(Base64::Decode(c.encoded), std::string(c.plain));
    EXPECT_EQ(StoreKey(c.plain).encoded(), c.encoded);
  }
}

// The refusals cover missing and surplus padding, characters outside the alphabet and padding
// before the end. The last text has a valid length of 16 and only valid characters, so just the
// "=" in its middle can refuse it.
TEST(Base64, DecodeRefusesWhatIsNotPaddedBase64) {
  for (const char* bad : {"U3RvbmU", "U3Rv bmU=", "U3R*bmU=", "=U3RvbmU", "U3=vbmU=", "U3RvbmU===", "A", "AB=C",
                          "U3RvbmU=U3RvbmU="}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Base64::Decode(bad).has_value());
  }
}

TEST(Base64, RoundTripsEveryByteString) {
  // The fixed seed repeats the same strings on every run. Lengths run from 0 to 39, so all three
  // padding forms occur, as do zero bytes, which the C strings above cannot hold.
  std::mt19937 random(3);
  for (int n = 0; n < 500; ++n) {
    std::string bytes(random() % 40, '\0');
    for (char& b : bytes) b = static_cast<char>(random());
    EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
  }
}

TEST(B64X, XorStepReusesTheKeyFromItsFirstByte) {
  std::string bytes = "abcde";
  const std::string key = "xy";
  B64X::Encode(bytes, key);
  const std::string expected = {'a' ^ 'x', 'b' ^ 'y', 'c' ^ 'x', 'd' ^ 'y', 'e' ^ 'x'};
  EXPECT_EQ(bytes, expected);
  // Encode changes its argument in place, so the second pass works on a copy.
  std::string again = bytes;
  EXPECT_EQ(B64X::Encode(again, key), "abcde") << "the step is its own inverse";
}

TEST(B64X, EnciphersDeterministicallyAndDeciphersExactly) {
  EXPECT_EQ(B64X::Encrypt("", "pWr"), "");
  const auto empty = B64X::Decrypt("", "pWr");
  ASSERT_TRUE(empty.has_value());
  EXPECT_EQ(*empty, "");
  double number = 0;
  EXPECT_FALSE(text_form::read(*empty, number)) << "an empty value is no number";

  // Value and key are both three bytes here, so each byte meets one key byte before the result
  // goes through Base64.
  EXPECT_EQ(B64X::Encrypt("2.5", "pWr"), Base64::Encode(std::string{'2' ^ 'p', '.' ^ 'W', '5' ^ 'r'}));
  EXPECT_EQ(B64X::Encrypt("1E+15", "k"), B64X::Encrypt("1E+15", "k"));
  for (const char* value : {"0", "True", "123456.789", "Купить", "a longer value than any key"}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(B64X::Decrypt(B64X::Encrypt(value, "lvlUp91"), "lvlUp91"), std::string(value));
  }
}

TEST(B64X, AnotherKeyOrBadTextDoesNotGiveTheValue) {
  // Decrypt has no check that the key was right: under "mEtR" the sealed "61" comes out as "+#", a
  // present but wrong text. Only reading it as a number fails, and that is how a loader can
  // notice.
  const std::string sealed = B64X::Encrypt("61", "pWr");
  const auto wrong = B64X::Decrypt(sealed, "mEtR");
  ASSERT_TRUE(wrong.has_value());
  EXPECT_NE(*wrong, "61");
  double number = 0;
  EXPECT_FALSE(text_form::read(*wrong, number));
  EXPECT_FALSE(B64X::Decrypt("not base64!", "pWr").has_value());
  // Bytes that are not UTF-8 after the XOR step come out as replacement characters.
  EXPECT_EQ(B64X::Decrypt(Base64::Encode(std::string{'\xC3' ^ 'k'}), "k"), "\xEF\xBF\xBD");
}

TEST(Utf8, ReplacesEachIllFormedSubpart) {
  const std::string r = "\xEF\xBF\xBD";
  struct Case {
    std::string bytes, repaired;
  } cases[] = {
      {"plain", "plain"},
      {"\xD0\x96", "\xD0\x96"},                  // Ж
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // an emoji
      {"\x80", r},
      {"a\xC3", "a" + r},
      {"\xE2\x82", r},                     // truncated three-byte sequence: one subpart
      {"\xE2\x82x", r + "x"},
      {"\xC0\xAF", r + r},                 // overlong
      {"\xED\xA0\x80", r + r + r},         // a surrogate
      {"\xF4\x90\x80\x80", r + r + r + r}, // above U+10FFFF
      {"\xFF", r},
  };
  // A cut-off but possible prefix such as E2 82 gives one replacement. Where the second byte can't
  // follow the first, as in ED A0 80, each byte is replaced by itself.
  for (const Case& c : cases) EXPECT_EQ(utf8::repaired(c.bytes), c.repaired);
}

}  // namespace
}  // namespace deepore
