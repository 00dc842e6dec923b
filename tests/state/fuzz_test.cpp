// The loaders and the cipher meet whatever is in the store: random texts,
// truncated records and records with members swapped around. Nothing may
// crash (the sanitizer build runs these too), and a load that fails must leave
// the stored text as it was.
#include <random>

#include <gtest/gtest.h>

#include "core/state/b64x.h"
#include "game_world.h"

namespace deepore::testing {
namespace {

std::string randomText(std::mt19937& random, std::size_t length) {
  static const std::string kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/={}[]\":,. \\-eE\xD0\x96\xFF";
  std::string text(length, ' ');
  for (char& c : text) c = kAlphabet[random() % kAlphabet.size()];
  return text;
}

TEST(StateFuzz, DecryptTakesAnyText) {
  std::mt19937 random(5);
  for (int n = 0; n < 20000; ++n) {
    const std::string text = randomText(random, random() % 24);
    const std::string key = randomText(random, 1 + random() % 6);
    const auto plain = B64X::Decrypt(text, key);
    const auto bytes = Base64::Decode(text);
    ASSERT_EQ(plain.has_value(), bytes.has_value()) << text;
    if (!bytes) continue;
    std::string raw = *bytes;
    B64X::Encode(raw, key);
    if (raw == *plain) {
      EXPECT_EQ(B64X::Encrypt(*plain, key), text) << "a value that was whole enciphers back to its text";
    }
  }
}

TEST(StateFuzz, LoadersTakeAnyStoredText) {
  GameWorld w;
  w.start();
  w.resource().Power = 61;
  w.values().LvL = 30;
  w.engine->pause(true);
  const char* const records[] = {"Value", "UpdateValue", "SetHeshValue"};
  std::vector<std::string> sound;
  for (const char* name : records) sound.push_back(w.text(name));

  std::mt19937 random(9);
  for (int n = 0; n < 1500; ++n) {
    const std::size_t which = random() % 3;
    const std::string& base = sound[which];
    std::string text;
    switch (n % 4) {
      case 0: text = base.substr(0, random() % (base.size() + 1)); break;  // cut short
      case 1: text = randomText(random, random() % 200); break;
      case 2: {  // one character changed
        text = base;
        text[random() % text.size()] = randomText(random, 1)[0];
        break;
      }
      default: {  // members of one record under the name of another
        text = sound[(which + 1) % 3];
        break;
      }
    }
    w.put(records[which], text);
    w.log.take();
    w.start();
    bool stopped = false;
    for (const std::string& line : w.log.take()) stopped = stopped || line.find("stopped loading") != std::string::npos;
    const bool rewritten = w.text(records[which]) != text;
    EXPECT_FALSE(stopped && rewritten) << "a record that did not load whole is never rewritten at creation";
    if (which == 2) {
      EXPECT_FALSE(rewritten) << "progress is never rewritten at load";
    }
    w.put(records[which], base);
  }
}

}  // namespace
}  // namespace deepore::testing
