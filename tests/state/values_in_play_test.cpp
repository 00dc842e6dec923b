// What a save may hold for play to go on: a number that would break play
// (not a number, infinite, or outside what its field holds in play) is
// unreadable at its field, as bad text is; the record's text is kept aside
// before anything can write over it; counters at their limits and the largest
// doubles read back.
#include <cfloat>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/economy/using_perk.h"
#include "core/mining/stone.h"
#include "core/state/cipher_keys.h"
#include "game_world.h"

namespace deepore::testing {
namespace {

// A game with a little of everything, saved by a suspension.
void savedGame(GameWorld& w) {
  w.start("mining");
  Resource& r = w.resource();
  r.Stone[0] = 40;
  r.Metr = 120;
  r.Power = 3;
  r.BuyCount[2] = 4;
  r.LvMelt = 3;
  r.CountMelt = 2;
  ResourceValue& v = w.values();
  v.Money = 700;
  v.Xp = 12;
  v.Perk = 2;
  v.BonusForge = 1.5;
  w.sample().Ore = 3;
  w.sample().Effect = 5;
  w.engine->pause(true);
}

struct Damage {
  const char* what;
  const char* record;
  const char* member;
  int element;  // -1: a plain member
  std::string cipherKey;
  const char* text;
  std::function<void(GameWorld&)> check;  // the field and its neighbours after the load
};

TEST(ValuesInPlay, ANumberThatWouldBreakPlayStopsTheLoadAtItsField) {
  const std::string stock = std::string(cipher_keys::kOreStock[0]) + "0";
  const Damage damages[] = {
      {"tap power not a number", "Value", "SetPower", -1, std::string(cipher_keys::kPower), "NaN",
       [](GameWorld& w) { EXPECT_EQ(w.resource().Power, 1); }},
      {"tap power below 1", "Value", "SetPower", -1, std::string(cipher_keys::kPower), "0.5",
       [](GameWorld& w) { EXPECT_EQ(w.resource().Power, 1); }},
      {"tap power hugely negative", "Value", "SetPower", -1, std::string(cipher_keys::kPower), "-1E+300",
       [](GameWorld& w) { EXPECT_EQ(w.resource().Power, 1); }},
      {"a negative price", "Value", "SetCosts", 3, std::string(cipher_keys::kCosts) + "3", "-5",
       [](GameWorld& w) {
         EXPECT_EQ(w.resource().BuyCount[3], 0) << "read before the price";
         EXPECT_EQ(w.resource().Costs[3], 1) << "the starting price";
         EXPECT_EQ(w.resource().Power, 1) << "after it: not read";
       }},
      {"a negative stock", "Value", "SaveTextStone", 0, stock, "-1",
       [](GameWorld& w) {
         EXPECT_EQ(w.resource().Stone[0], 0);
         EXPECT_EQ(w.resource().Metr, 0);
       }},
      {"an infinite stock", "Value", "SaveTextStone", 0, stock, "Infinity",
       [](GameWorld& w) { EXPECT_EQ(w.resource().Stone[0], 0); }},
      {"a negative purchase count", "Value", "SetBuyCount", 2, std::string(cipher_keys::kBuyCount) + "2", "-1",
       [](GameWorld& w) { EXPECT_EQ(w.resource().BuyCount[2], 0); }},
      {"a batch count at the bottom of 32 bits", "UpdateValue", "SetCountMelt", -1,
       std::string(cipher_keys::kCountMelt), "-2147483648",
       [](GameWorld& w) {
         EXPECT_EQ(w.resource().LvMelt, 3) << "read before the count";
         EXPECT_EQ(w.resource().CountMelt, 1);
       }},
      {"smelter level 0", "UpdateValue", "SetLvMelt", -1, std::string(cipher_keys::kLvMelt), "0",
       [](GameWorld& w) { EXPECT_EQ(w.resource().LvMelt, 1); }},
      {"money not a number", "SetHeshValue", "SetMoney", -1, std::string(cipher_keys::kMoney), "NaN",
       [](GameWorld& w) {
         EXPECT_EQ(w.values().Money, 0);
         EXPECT_EQ(w.values().Xp, 0);
       }},
      {"negative perk points", "SetHeshValue", "SetPerk", -1, std::string(cipher_keys::kPerk), "-3",
       [](GameWorld& w) {
         EXPECT_EQ(w.values().Money, 700);
         EXPECT_EQ(w.values().Perk, 0);
       }},
      {"level 94", "SetHeshValue", "SetLvL", -1, std::string(cipher_keys::kLvL), "94",
       [](GameWorld& w) { EXPECT_EQ(w.values().LvL, 1); }},
      {"a smelting speed of 0", "SetHeshValue", "SetForge", -1, std::string(cipher_keys::kBonusForge), "0",
       [](GameWorld& w) { EXPECT_EQ(w.values().BonusForge, 1); }},
      {"ore number 23", "MeltDownData", "EcryptMelt", 0, std::string(cipher_keys::kMelt) + "0", "23",
       [](GameWorld& w) { EXPECT_EQ(w.sample().Ore, 0); }},
      {"negative seconds done", "MeltDownData", "EcryptMelt", 2, std::string(cipher_keys::kMelt) + "2", "-1",
       [](GameWorld& w) {
         EXPECT_EQ(w.sample().Ore, 3);
         EXPECT_EQ(w.sample().Effect, 0);
       }},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    GameWorld w;
    savedGame(w);
    Json record = w.record(d.record);
    Json& member = d.element < 0 ? record[d.member] : record[d.member][static_cast<std::size_t>(d.element)];
    member = B64X::Encrypt(d.text, d.cipherKey);
    w.putRecord(d.record, record);
    const std::string damaged = w.text(d.record);
    w.log.take();

    w.start("mining");
    d.check(w);
    const std::string kept = std::string("Unreadable") + d.record;
    EXPECT_EQ(w.text(kept.c_str()), damaged) << "the unreadable text is kept before any save";
    bool told = false;
    for (const std::string& line : w.log.take())
      told = told || (line.find("holds a number play cannot go on with") != std::string::npos &&
                      line.find("kept under \"" + kept + "\"") != std::string::npos);
    EXPECT_TRUE(told);

    w.engine->pause(true);  // the next save writes over the record, not over what was kept
    EXPECT_EQ(w.text(kept.c_str()), damaged);
  }
}

// The same damage found at every start is kept once; another damage is kept
// beside it.
TEST(ValuesInPlay, EachUnreadableTextIsKeptOnce) {
  GameWorld w;
  savedGame(w);
  const auto damage = [&w](const char* power) {
    Json record = w.record("Value");
    record["SetPower"] = B64X::Encrypt(power, cipher_keys::kPower);
    w.putRecord("Value", record);
    return w.text("Value");
  };
  const std::string first = damage("NaN");
  w.start("mining");
  w.engine->quit();
  w.put("Value", first);
  w.start("mining");
  EXPECT_FALSE(w.has("UnreadableValue2")) << "a text kept already is not kept twice";
  w.engine->quit();
  const std::string other = damage("-7");
  w.start("mining");
  EXPECT_EQ(w.text("UnreadableValue"), first);
  EXPECT_EQ(w.text("UnreadableValue2"), other);
  EXPECT_FALSE(w.has("UnreadableValue3"));
}

// A damaged pick boost record never reaches tap power: taps go on taking hit
// points off the stone.
TEST(ValuesInPlay, ADamagedPickBoostNeverReachesTapPower) {
  for (const char* base : {"NaN", "-1E+300", "Infinity"}) {
    SCOPED_TRACE(base);
    GameWorld w;
    savedGame(w);
    w.putRecord("PerkBoost", Json{{"SetBase", B64X::Encrypt(base, cipher_keys::kPerkBase)},
                                  {"SetSeen", B64X::Encrypt("3", cipher_keys::kPerkSeen)},
                                  {"SetTimer", B64X::Encrypt("20", cipher_keys::kPerkTimer)},
                                  {"SetTimer2", B64X::Encrypt("60", cipher_keys::kPerkTimer2)}});
    w.start("mining");
    for (int i = 0; i < 30; ++i) w.engine->frame(1.0 / 60);
    const double power = w.resource().Power;
    EXPECT_TRUE(std::isfinite(power) && power >= 1) << power;
    auto& stone = *static_cast<Stone*>(w.engine->find("Stone"));
    const int32_t hp = stone.Hp;
    std::string error;
    ASSERT_TRUE(w.engine->queueTap("", &error)) << error;
    w.engine->frame(1.0 / 60);
    EXPECT_LT(stone.Hp, hp);
  }
}

// Counters at the top of 32 bits and the largest doubles are values play can
// hold: they are written so that they read back, and they do.
TEST(ValuesInPlay, CountersAtTheirLimitsAndTheLargestDoublesReadBack) {
  GameWorld w;
  savedGame(w);
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  w.resource().BuyCount[21] = kMost;
  w.resource().CountMelt = kMost;
  w.resource().Stone[0] = DBL_MAX;
  w.values().Perk = kMost;
  w.values().Money = DBL_MAX;
  w.engine->pause(true);
  w.log.take();
  w.start("mining");
  EXPECT_EQ(w.resource().BuyCount[21], kMost);
  EXPECT_EQ(w.resource().CountMelt, kMost);
  EXPECT_EQ(w.values().Perk, kMost);
  EXPECT_TRUE(std::isfinite(w.resource().Stone[0]));
  EXPECT_GT(w.resource().Stone[0], 1.79e308);
  EXPECT_GT(w.values().Money, 1.79e308);
  EXPECT_EQ(w.resource().Power, 3) << "the fields after them loaded too";
  for (const std::string& line : w.log.take()) EXPECT_EQ(line.find("stopped loading"), std::string::npos) << line;
}

}  // namespace
}  // namespace deepore::testing
