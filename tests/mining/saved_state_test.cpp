// A damaged "Value" record on the mining screen: the state loads up to the
// damaged value, the screen plays on from there, and the next suspension
// writes a sound record again.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/state/b64x.h"
#include "core/state/cipher_keys.h"
#include "mining_world.h"

namespace deepore::testing {
namespace {

// What the player had: values before and after every damaged member below.
void fill(Resource& r) {
  r.Stone[0] = 7;
  r.Gold[0] = 3;
  r.Metr = 42;
  r.Stone[1] = 4;
  r.Gold[1] = 6;
  r.Power = 5;
}

// Log lines that tell of "Value" not loading whole.
int valueLoadReports(const std::vector<std::string>& lines) {
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("\"Value\" stopped loading") != std::string::npos;
  }));
}

struct Loaded {
  double stone0, gold0, metr, stone1, gold1, power;
};

TEST(DamagedRecord, LoadsUpToTheDamageAndTheScreenPlaysOn) {
  struct Case {
    const char* damage;
    void (*apply)(Json& value);
    Loaded loaded;
  } cases[] = {
      {"the depth is not Base64", [](Json& v) { v["SaveTextMetr"] = "%%%"; }, {7, 3, 0, 0, 0, 1}},
      {"a smelted stock reads as no number",
       [](Json& v) { v["SaveTextStone"][1] = B64X::Encrypt("abc", std::string(cipher_keys::kOreStock[0]) + "1"); },
       {7, 3, 42, 0, 0, 1}},
      {"the tap power is missing", [](Json& v) { v.erase("SetPower"); }, {7, 3, 42, 4, 6, 1}},
      {"an ore's slots are short", [](Json& v) { v["SaveTextGold"] = Json::array({v["SaveTextGold"][0]}); },
       {7, 3, 42, 4, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    MiningWorld w;
    fill(w.resource());
    w.engine->pause(true);
    Json value = w.record("Value");
    c.apply(value);
    w.putRecord("Value", value);
    const std::string damaged = w.text("Value");
    w.log.take();

    w.open();
    const Resource& r = w.resource();
    EXPECT_EQ(r.Stone[0], c.loaded.stone0);
    EXPECT_EQ(r.Gold[0], c.loaded.gold0);
    EXPECT_EQ(r.Metr, c.loaded.metr);
    EXPECT_EQ(r.Stone[1], c.loaded.stone1);
    EXPECT_EQ(r.Gold[1], c.loaded.gold1);
    EXPECT_EQ(r.Power, c.loaded.power);
    EXPECT_EQ(valueLoadReports(w.log.take()), 1) << "the maintainer is told once";
    EXPECT_EQ(w.text("Value"), damaged) << "kept until the next save";
    EXPECT_EQ(w.game().MetroText.text(), std::to_string(static_cast<int>(c.loaded.metr)) + "m");

    // The player taps on: the stone breaks and is credited.
    while (w.stone().Hp > 0) {
      w.tap();
      w.frame();
    }
    w.physics();
    w.frame();
    EXPECT_EQ(w.resource().Metr, c.loaded.metr + 1);
    EXPECT_EQ(w.resource().Stone[0], c.loaded.stone0 + 1);

    w.engine->pause(true);
    EXPECT_NE(w.text("Value"), damaged);
    w.open();
    EXPECT_EQ(valueLoadReports(w.log.take()), 0) << "the rewritten record loads whole";
    EXPECT_EQ(w.resource().Metr, c.loaded.metr + 1);
    EXPECT_EQ(w.resource().Stone[0], c.loaded.stone0 + 1);
    EXPECT_EQ(w.resource().Gold[1], c.loaded.gold1);
  }
}

}  // namespace
}  // namespace deepore::testing
