// Saving during play: an app killed without a suspension notice loses at most
// the last half minute, and a purchase or a smelt starting or ending is saved
// at once.
#include <gtest/gtest.h>

#include "core/mining/game.h"
#include "core/state/keys.h"
#include "game_world.h"

namespace deepore::testing {
namespace {

void play(GameWorld& w, double seconds) {
  for (double t = 0; t < seconds; t += 0.1) w.engine->frame(0.1);
}

TEST(AutoSave, AKillWithoutNoticeLosesAtMostTheLastHalfMinute) {
  GameWorld w;
  w.start("mining");
  w.resource().Stone[0] = 12;
  w.values().Money = 300;
  play(w, 29);
  EXPECT_FALSE(w.has("Value")) << "nothing is written before the interval";
  play(w, 2);
  w.resource().Stone[0] = 13;  // after the save: lost with the kill
  w.start("mining");           // a new process, no notice before it
  EXPECT_EQ(w.resource().Stone[0], 12);
  EXPECT_EQ(w.values().Money, 300);
}

TEST(AutoSave, APurchaseIsSavedAtOnce) {
  GameWorld w;
  w.start("mining");
  w.resource().Stone[1] = 5;  // smelted stone pays for the first pick
  std::string error;
  ASSERT_TRUE(w.engine->queueControlPress("ShopBuyButton0", {}, &error)) << error;
  w.engine->frame(0.1);
  const double power = w.resource().Power;
  ASSERT_GT(power, 1);
  w.start("mining");
  EXPECT_EQ(w.resource().Power, power);
  EXPECT_EQ(w.resource().Stone[1], 4);
}

TEST(AutoSave, ASmeltStartingOrEndingIsSavedAtOnce) {
  GameWorld w;
  w.start("mining");
  w.resource().CountMelt = 3;
  w.store.setInt(keys::StartMelt().encoded(), 1111111111);
  w.engine->frame(0.1);
  ASSERT_TRUE(w.has("UpdateValue"));
  w.resource().CountMelt = 4;
  w.store.deleteKey(keys::StartMelt().encoded());
  w.engine->frame(0.1);
  w.start("mining");
  EXPECT_EQ(w.resource().CountMelt, 4);
}

// Saving writes what the timers owe as it stands; it never measures the
// wall clock again, so the time away is counted once.
TEST(AutoSave, SavingLeavesWhatTheTimersOweAsItWas) {
  GameWorld w;
  w.start("mining");
  w.store.setString(autoMinerKey(1).encoded(), autoMinerValue(1));
  w.clock.set({2027, 1, 1, 10, 0, 0, 0});
  w.engine->pause(true);
  w.clock.set({2027, 1, 1, 10, 10, 0, 0});
  w.engine->pause(false);
  ASSERT_EQ(w.timerAuto().Auto1, 600);
  const std::string stamp = w.text("TimeSaver3");
  const std::string meltStamp = w.text("TimeSaver2");
  play(w, 31);
  EXPECT_EQ(w.text("TimeSaver3"), stamp);
  EXPECT_EQ(w.text("TimeSaver2"), meltStamp);
  EXPECT_EQ(w.timerAuto().Auto1, 0);
  const auto& game = static_cast<const Game&>(*w.engine->find("Game"));
  EXPECT_EQ(game.Rewarded[0], 2.5) << "ten minutes away are ten cycles, however often the game saved";
}

}  // namespace
}  // namespace deepore::testing
