// The auto-miners on the mining screen: owed time becomes cycles, one per
// miner and frame; the reward panel opens and closing it pays each whole
// unit once.
#include <gtest/gtest.h>

#include "core/mining/game.h"
#include "core/state/keys.h"
#include "state/game_world.h"

namespace deepore::testing {
namespace {

struct YieldWorld : GameWorld {
  YieldWorld() { start("mining"); }
  Game& game() { return static_cast<Game&>(*engine->find("Game")); }
  void own(int miner) { store.setString(autoMinerKey(miner).encoded(), autoMinerValue(miner)); }
  void forceDraw(int32_t value) { engine->randomSource().of("Game").force(value); }
  void frame() { engine->frame(1.0 / 60); }
  void closeRewardPanel() {
    std::string error;
    ASSERT_TRUE(engine->queuePress("Game", "ExitReward", {}, &error)) << error;
    for (int i = 0; i < 40; ++i) frame();  // more than the half second the panel waits
  }
};

TEST(AutoMinerYield, FirstMinerCountsQuartersAndOpensThePanelAtOne) {
  YieldWorld w;
  w.own(1);
  w.timerAuto().Auto1 = 240;
  const char* shown[] = {"0", "0", "1", "1"};  // 0.25, 0.5 (ties to even), 0.75, 1.0
  for (int cycle = 0; cycle < 4; ++cycle) {
    SCOPED_TRACE(cycle);
    w.frame();
    EXPECT_DOUBLE_EQ(w.game().Rewarded[0], 0.25 * (cycle + 1));
    EXPECT_EQ(w.game().RewardStones[0].text(), shown[cycle]);
    EXPECT_EQ(w.game().RewardPanel.isActive(), cycle == 3);
  }
  EXPECT_EQ(w.timerAuto().Auto1, 0);
  w.frame();
  EXPECT_DOUBLE_EQ(w.game().Rewarded[0], 1.0) << "less than a cycle left: nothing more";
}

TEST(AutoMinerYield, TimeOwedBeforeTheMinerWasBoughtYieldsNothing) {
  YieldWorld w;
  w.timerAuto().Auto1 = 3600;
  w.timerAuto().Auto5 = 3600;
  w.frame();
  EXPECT_EQ(w.timerAuto().Auto1, 0);
  EXPECT_EQ(w.timerAuto().Auto5, 0);
  w.own(1);
  w.frame();
  EXPECT_EQ(w.game().Rewarded[0], 0);
}

// Every boundary of every drawing miner: the last draw of each ore and the
// first of the next.
TEST(AutoMinerYield, DrawsFeedTheOreWhoseRangeHoldsThem) {
  struct Case {
    int miner;
    int32_t draw;
    int ore;
    double amount;
  } cases[] = {
      {2, 0, 0, 0.75},      {2, 790, 0, 0.75},    {2, 791, 1, 0.75},    {2, 940, 1, 0.75},    {2, 941, 2, 0.75},
      {2, 999, 2, 0.75},    {3, 500, 0, 1.25},    {3, 501, 1, 1.25},    {3, 670, 1, 1.25},    {3, 671, 2, 1.25},
      {3, 820, 2, 1.25},    {3, 821, 3, 1.25},    {3, 950, 3, 1.25},    {3, 951, 4, 1.25},    {3, 999, 4, 1.25},
      {4, 400, 0, 2.08},    {4, 401, 1, 2.08},    {4, 930, 5, 2.08},    {4, 931, 6, 2.08},    {4, 980, 6, 2.08},
      {4, 981, 7, 2.08},    {4, 999, 7, 2.08},    {5, 3100, 0, 3.25},   {5, 3101, 1, 3.25},   {5, 9750, 10, 3.25},
      {5, 9751, 11, 3.25},  {5, 9900, 11, 3.25},  {5, 9901, 12, 3.25},  {5, 9999, 12, 3.25},  {6, 2850, 0, 4},
      {6, 2851, 1, 4},      {6, 9850, 13, 4},     {6, 9851, 14, 4},     {6, 9950, 14, 4},     {6, 9951, 15, 4},
      {6, 9999, 15, 4},     {7, 9820, 13, 4.75},  {7, 9821, 14, 4.75},  {7, 9940, 15, 4.75},  {7, 9941, 16, 4.75},
      {7, 9970, 16, 4.75},  {7, 9971, 17, 4.75},  {7, 9990, 17, 4.75},  {7, 9991, 18, 4.75},  {7, 9999, 18, 4.75},
      {8, 2450, 0, 5.5},    {8, 2451, 1, 5.5},    {8, 9906, 18, 5.5},   {8, 9907, 19, 5.5},   {8, 9967, 19, 5.5},
      {8, 9968, 20, 5.5},   {8, 9990, 20, 5.5},   {8, 9991, 21, 5.5},   {8, 9999, 21, 5.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("miner " + std::to_string(c.miner) + " draw " + std::to_string(c.draw));
    YieldWorld w;
    w.own(c.miner);
    w.timerAuto().owed(c.miner) = 60;
    w.forceDraw(c.draw);
    w.frame();
    EXPECT_EQ(w.game().Rand, c.draw);
    for (int ore = 0; ore < kOreCount; ++ore) EXPECT_EQ(w.game().Rewarded[ore], ore == c.ore ? c.amount : 0) << ore;
    EXPECT_EQ(w.timerAuto().owed(c.miner), 0) << "every cycle uses exactly 60 seconds";
  }
}

TEST(AutoMinerYield, PanelOpensByMinerRule) {
  struct Case {
    int miner;
    int32_t draw;
    bool opens;
  } cases[] = {
      {2, 100, false},  // a counter of 0.75 stays below one
      {3, 100, true},   // miners 3 to 8 open it on every cycle
      {8, 9999, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.miner);
    YieldWorld w;
    w.own(c.miner);
    w.timerAuto().owed(c.miner) = 60;
    w.forceDraw(c.draw);
    w.frame();
    EXPECT_EQ(w.game().RewardPanel.isActive(), c.opens);
    EXPECT_EQ(w.game().RewardMask.isActive(), c.opens);
  }
}

// Closing pays what the rounded counter gained since the last closing: the
// counters themselves keep growing for the life of the screen.
TEST(AutoMinerYield, ClosingThePanelPaysEachWholeUnitOnce) {
  YieldWorld w;
  w.own(1);
  w.timerAuto().Auto1 = 600;  // ten cycles: 2.5, shown and paid as 2
  for (int i = 0; i < 10; ++i) w.frame();
  EXPECT_EQ(w.game().RewardStones[0].text(), "2");
  w.closeRewardPanel();
  EXPECT_EQ(w.resource().Stone[0], 2);
  EXPECT_FALSE(w.game().RewardPanel.isActive());
  EXPECT_EQ(w.timerAuto().Auto1, 0) << "closing drops time not yet turned into cycles";

  w.closeRewardPanel();
  EXPECT_EQ(w.resource().Stone[0], 2) << "a second closing pays nothing more";

  w.timerAuto().Auto1 = 240;  // four more cycles: 3.5, rounded to 4
  for (int i = 0; i < 4; ++i) w.frame();
  w.closeRewardPanel();
  EXPECT_EQ(w.resource().Stone[0], 4);
  EXPECT_EQ(w.game().Rewarded[0], 3.5);
}

TEST(AutoMinerYield, AnHourAwayIsSixtyCyclesOnePerFrame) {
  YieldWorld w;
  w.own(1);
  w.own(8);
  w.clock.set({2027, 1, 1, 10, 0, 0, 0});
  w.engine->pause(true);
  w.clock.set({2027, 1, 1, 11, 0, 0, 0});
  w.engine->pause(false);
  EXPECT_EQ(w.timerAuto().Auto1, 3600);
  for (int i = 0; i < 59; ++i) w.frame();
  EXPECT_EQ(w.timerAuto().Auto1, 60);
  EXPECT_EQ(w.timerAuto().Auto8, 60);
  w.frame();
  EXPECT_EQ(w.timerAuto().Auto1, 0);
  double total = 0;
  for (double counter : w.game().Rewarded) total += counter;
  EXPECT_DOUBLE_EQ(total, 60 * 0.25 + 60 * 5.5) << "60 cycles of miner 1 and 60 of miner 8";
}

}  // namespace
}  // namespace deepore::testing
