// The auto-miners on the mining screen: owed time becomes cycles, caught up
// at once with the draws one round a frame would make; the reward panel opens
// and closing it pays each whole unit once; ore not collected goes with the
// game to the next screen.
#include <optional>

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
  const char* shown[] = {"0", "0", "1", "1"};  // 0.25, 0.5 (ties to even), 0.75, 1.0
  for (int cycle = 0; cycle < 4; ++cycle) {
    SCOPED_TRACE(cycle);
    w.timerAuto().Auto1 += 60;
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
  w.timerAuto().Auto1 = 630;  // ten cycles: 2.5, shown and paid as 2
  w.frame();
  EXPECT_EQ(w.game().RewardStones[0].text(), "2");
  w.closeRewardPanel();
  EXPECT_EQ(w.resource().Stone[0], 2);
  EXPECT_FALSE(w.game().RewardPanel.isActive());
  EXPECT_EQ(w.timerAuto().Auto1, 30) << "time not yet turned into cycles stays owed";

  w.closeRewardPanel();
  EXPECT_EQ(w.resource().Stone[0], 2) << "a second closing pays nothing more";

  w.timerAuto().Auto1 += 210;  // four more cycles: 3.5, rounded to 4
  w.frame();
  w.closeRewardPanel();
  EXPECT_EQ(w.resource().Stone[0], 4);
  EXPECT_EQ(w.game().Rewarded[0], 3.5);
}

// However many cycles a frame may run, a week away with all eight miners
// ends with the same counters, the same last draw and the same remainders as
// one round a frame; the shipped budget runs it all in the first frame.
TEST(AutoMinerYield, CatchingUpRunsTheSameCyclesAsOneRoundAFrame) {
  struct Case {
    const char* what;
    int32_t cyclesPerFrame;  // 0: the shipped setting
    int frames;
  } cases[] = {{"one round a frame", 1, 10080}, {"125 rounds a frame", 1000, 81}, {"the shipped budget", 0, 1}};
  std::optional<std::array<double, kOreCount>> firstCounters;
  std::optional<int32_t> firstDraw;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    YieldWorld w;
    if (c.cyclesPerFrame) w.game().CyclesPerFrame = c.cyclesPerFrame;
    for (int miner = 1; miner <= TimerAuto::kMiners; ++miner) {
      w.own(miner);
      w.timerAuto().owed(miner) = 7 * 86400 + 59.5;
    }
    int frames = 0;
    while (w.game().autoMinersCatchingUp()) {
      w.frame();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    for (int miner = 1; miner <= TimerAuto::kMiners; ++miner) EXPECT_EQ(w.timerAuto().owed(miner), 59.5) << miner;
    EXPECT_TRUE(w.game().RewardPanel.isActive());
    if (!firstCounters) {
      firstCounters = w.game().Rewarded;
      firstDraw = w.game().Rand;
      continue;
    }
    EXPECT_EQ(w.game().Rewarded, *firstCounters);
    EXPECT_EQ(w.game().Rand, *firstDraw);
  }
  ASSERT_TRUE(firstCounters);
  double total = 0;
  for (double counter : *firstCounters) total += counter;
  EXPECT_NEAR(total, 10080 * (0.25 + 0.75 + 1.25 + 2.08 + 3.25 + 4 + 4.75 + 5.5), 1e-6);
}

// The counters the player has not collected go with the game: a new mining
// screen (a restart, or the screen entered again) starts from them, offers
// them on the panel, and closing it pays them once.
TEST(AutoMinerYield, OreNotCollectedIsOfferedAgainOnTheNextScreen) {
  YieldWorld w;
  w.own(1);
  w.timerAuto().Auto1 = 600;  // 2.5: 2 to pay
  w.frame();
  w.closeRewardPanel();
  w.timerAuto().Auto1 = 300;  // 3.75: 2 more to pay
  w.frame();
  w.engine->quit();

  w.start("mining");
  EXPECT_EQ(w.game().Rewarded[0], 1.75) << "what is still to pay";
  EXPECT_EQ(w.game().RewardStones[0].text(), "2");
  EXPECT_TRUE(w.game().RewardPanel.isActive());
  w.closeRewardPanel();
  EXPECT_EQ(w.resource().Stone[0], 4) << "the 2 paid before the quit, and the 2 still to pay";
  w.closeRewardPanel();
  EXPECT_EQ(w.resource().Stone[0], 4);
}

}  // namespace
}  // namespace deepore::testing
