// What a break credits: ore, experience, break counts and achievements; the
// new-ore badges and the button that clears them.
#include <algorithm>

#include <gtest/gtest.h>

#include "mining_world.h"

namespace deepore::testing {
namespace {

// A row's index is its ore number, so the order must match the one stock(ore) uses. The experience
// is the amount before the BonusExp factor: at 1.3, the 20 of ore 21 becomes 26.
struct OreReward {
  int32_t firstRoll;  // its first roll beyond 1000000 metres, where every ore can come
  double experience;
  const char* achievement;  // nullptr: none
};
// Each first roll is one above the last roll of the ore before it: ore 0 ends at 2450 and ore 1
// begins at 2451. Odds shifted by one would therefore credit the neighbouring ore and fail here.
constexpr OreReward kRewards[kOreCount] = {
    {0, 0.25, "StoneLover"},     {2451, 0.5, nullptr},        {3551, 0.75, "GoldLover"},
    {4551, 1.25, "EremeevitLover"}, {5251, 1.75, nullptr},    {5951, 2.25, nullptr},
    {6601, 2.75, nullptr},       {7201, 3.25, "TaffeiteLover"}, {7801, 4, nullptr},
    {8201, 4.75, nullptr},       {8551, 5.5, nullptr},        {8851, 6.25, nullptr},
    {9101, 7, "EmeraldLover"},   {9301, 7.75, nullptr},       {9471, 8.5, nullptr},
    {9621, 9.5, "ParaibaLover"}, {9711, 10.5, nullptr},       {9771, 11.5, nullptr},
    {9841, 12.5, nullptr},       {9907, 13.5, nullptr},       {9968, 14.75, nullptr},
    {9991, 20, "RDiamondLover"},
};

// Raw ore uses its index plus 1 and smelted ore its index plus 23, so ore 21 has keys 22 and 44.
// The spelling is part of the stored key and has to stay as it is.
std::string notification(int n) { return "NotificationResouerce" + std::to_string(n); }

// Each ore's break credits that ore alone: its raw stock, its break count if it
// has one (tested at the 100th break), experience and its notification key.
TEST(BreakReward, EachOreCreditsItselfAndWritesItsNotificationKey) {
  for (int ore = 0; ore < kOreCount; ++ore) {
    SCOPED_TRACE("ore " + std::to_string(ore));
    const OreReward& reward = kRewards[ore];
    // A new world for each ore, so that stock, keys and reports from the previous pass cannot
    // satisfy or spoil this one.
    MiningWorld w;
    w.resource().Metr = 1000000;
    w.values().BonusExp = 1.3;
    // The span is a view into the resource, so the checks below read the credited values through
    // it. Slot 0 is raw stock, slot 1 smelted stock and, where there are four, slot 2 the break
    // count.
    std::span<double> slots = w.resource().stock(ore);
    slots[1] = 3;
    // 99 makes the coming break the hundredth, the first that reports. The 3 and the 5 are there
    // to show that the break leaves those slots alone.
    if (slots.size() == 4) slots[2] = 99, slots[3] = 5;
    // Queued before the break, because the frame that finds the stone broken draws the roll and
    // the later physics step credits the ore it picked.
    w.rolls({reward.firstRoll});
    w.breakStone();

    EXPECT_EQ(slots[0], 1);
    EXPECT_EQ(slots[1], 3);
    if (slots.size() == 4) {
      EXPECT_EQ(slots[2], 100);
      EXPECT_EQ(slots[3], 5);
    }
    double elsewhere = 0;
    for (int other = 0; other < kOreCount; ++other)
      if (other != ore)
        for (double slot : w.resource().stock(other)) elsewhere += slot;
    EXPECT_EQ(elsewhere, 0);
    EXPECT_DOUBLE_EQ(w.values().Xp, 1.3 * reward.experience);

    const auto& reports = w.gameService.achievements();
    // Four slots do not imply an achievement here: the break count is checked by slot size above,
    // the report by this table.
    if (reward.achievement) {
      ASSERT_EQ(reports.size(), 1u);
      EXPECT_EQ(reports[0].achievement, MiningWorld::serviceId(reward.achievement));
      EXPECT_EQ(reports[0].percent, 100.0);
    } else {
      EXPECT_TRUE(reports.empty());
    }
    // Runs over the smelted keys too, so a break that wrote one of those would also fail. For ore
    // 0 only key 1 may exist.
    for (int n = 1; n <= kNotificationKeys; ++n) EXPECT_EQ(w.has(notification(n).c_str()), n == ore + 1) << n;
    EXPECT_EQ(w.text(notification(ore + 1).c_str()), "NotificationRes" + std::to_string(ore + 1));
    EXPECT_EQ(shown(w.game().NotificationOre), std::vector<int>{ore}) << "a stock of exactly 1 lights its badge";
  }
}

// 9999 is the last roll of ore 21. Starting from 10 shows that the reward is added: 10 + 1.3 × 20
// = 36.
TEST(BreakReward, TheRichestOreWithTheExperiencePerkGives26) {
  MiningWorld w;
  w.resource().Metr = 1000000;
  w.values().BonusExp = 1.3;
  w.values().Xp = 10;
  w.rolls({9999});
  w.breakStone();
  EXPECT_EQ(w.values().Xp, 36);
}

// Two breaks at a Reward of 2.5 bring 5 to the stock but only 2 to the count, so achievements
// depend on breaks and not on the yield.
TEST(BreakReward, TheStonesRewardIsWhatTheSceneGivesIt) {
  MiningWorld w;
  w.stone().Reward = 2.5;
  w.breakStone();
  w.breakStone();
  EXPECT_EQ(w.resource().Stone[0], 5);
  EXPECT_EQ(w.resource().Stone[2], 2) << "the count is of stones, not of ore";
}

// The count goes 98, 99, 100, 101 and reports come at 100 and 101, so the condition is a threshold
// and not a match on exactly 100.
TEST(Achievements, FromTheHundredthBreakEveryBreakReportsAgain) {
  MiningWorld w;
  w.resource().Stone[2] = 98;
  const std::string id = MiningWorld::serviceId("StoneLover");
  const std::string logLine = "Получено Достижение" + id;
  // Taking the log empties it, which lets the later comparison demand that the achievement line is
  // the only one written since.
  w.log.take();
  w.breakStone();
  EXPECT_TRUE(w.gameService.achievements().empty()) << "99 breaks";
  w.breakStone();
  ASSERT_EQ(w.gameService.achievements().size(), 1u);
  EXPECT_EQ(w.gameService.achievements()[0].achievement, id);
  EXPECT_EQ(w.log.take(), std::vector<std::string>{logLine}) << "a report that succeeded is logged";
  w.breakStone();
  ASSERT_EQ(w.gameService.achievements().size(), 2u);
  EXPECT_EQ(w.gameService.achievements()[1].achievement, id);
  EXPECT_EQ(w.resource().Stone[2], 101);
}

// 120 breaks pass the mark of 100. The depth rises by one each time from 100, staying inside the
// band up to 999 where a roll of 800 means Iron.
TEST(Achievements, OreWithoutAnAchievementNeverReportsAndHasNoCount) {
  MiningWorld w;
  w.resource().Metr = 100;
  for (int i = 0; i < 120; ++i) {
    w.rolls({800});  // Iron
    w.breakStone();
  }
  EXPECT_EQ(w.resource().Iron[0], 120);
  // Slot 1 is Iron's smelted stock; a break count written there by mistake would show up here.
  EXPECT_EQ(w.resource().Iron[1], 0);
  EXPECT_TRUE(w.gameService.achievements().empty());
}

// A service that answers achievement reports only when told to.
struct HeldGameService final : GameService {
  // Unanswered callbacks in the order of their reports, so a test can answer each one by index
  // whenever it likes.
  std::vector<Done> answers;
  void reportScore(int64_t, std::string_view, Done done) override {
    if (done) done(true);
  }
  void reportProgress(std::string_view, double, Done done) override { answers.push_back(std::move(done)); }
};

TEST(Achievements, AFailedReportIsNotLoggedAndALateAnswerOutlivesTheScreen) {
  // Declared before the world that is given its address, so it is destroyed after it.
  HeldGameService service;
  MiningWorld w;
  w.open(&service);
  // With 99 breaks counted, both of the next ones reach the threshold, which leaves two reports
  // waiting: one to fail and one to answer late.
  w.resource().Stone[2] = 99;
  w.breakStone();
  w.breakStone();
  ASSERT_EQ(service.answers.size(), 2u);
  w.log.take();
  service.answers[0](false);
  EXPECT_TRUE(w.log.take().empty());
  ASSERT_TRUE(w.engine->load("mining"));  // the screen that asked is gone
  service.answers[1](true);
  EXPECT_EQ(w.log.take(), std::vector<std::string>{"Получено Достижение" + MiningWorld::serviceId("StoneLover")});
}

// The first frame sees the broken stone and leaves a break routine waiting, the physics step
// credits the ore and writes the key, and the next frame reads both to light the badge.
TEST(Badges, AFirstBreakLightsTheBadgeInTheFrameAfterItsPhysicsStep) {
  MiningWorld w;
  w.stone().Hp = 0;
  w.frame();
  w.physics();
  EXPECT_EQ(w.resource().Stone[0], 1);
  EXPECT_EQ(w.resource().Stone[2], 1);
  EXPECT_EQ(w.values().Xp, 0.25);
  EXPECT_TRUE(w.has("NotificationResouerce1"));
  EXPECT_FALSE(w.game().Notification.isActive()) << "badges are drawn by the frame step";
  w.frame();
  EXPECT_TRUE(w.game().Notification.isActive());
  EXPECT_EQ(shown(w.game().NotificationOre), std::vector<int>{0});
  EXPECT_TRUE(shown(w.game().NotificationMelt).empty());

  // The stock becomes 2 here, which would no longer light a badge, yet the lit one stays.
  w.breakStone();
  EXPECT_TRUE(w.game().NotificationOre[0].isActive()) << "nothing but the button hides a badge";
}

// After the button, the stock runs through 2, 3, 4 and 5. The key returns with each break, but
// without a stock of exactly 1 it lights nothing.
TEST(Badges, OnlyAStockOfExactlyOneWithItsKeyLightsABadge) {
  MiningWorld w;
  w.breakStone();
  w.press("OffNotification");
  w.frame();
  ASSERT_FALSE(w.game().Notification.isActive());
  ASSERT_FALSE(w.game().NotificationOre[0].isActive());
  for (int i = 0; i < 4; ++i) w.breakStone();
  EXPECT_EQ(w.resource().Stone[0], 5);
  EXPECT_TRUE(w.has("NotificationResouerce1")) << "written again by every break";
  EXPECT_FALSE(w.game().Notification.isActive());
  EXPECT_FALSE(w.game().NotificationOre[0].isActive());

  // From 0.5 the stock jumps to 1.5 and never equals 1, so even a first break with its key written
  // shows no badge.
  MiningWorld half;
  half.resource().Stone[0] = 0.5;
  half.breakStone();
  EXPECT_EQ(half.resource().Stone[0], 1.5);
  EXPECT_FALSE(half.game().Notification.isActive());
  EXPECT_FALSE(half.game().NotificationOre[0].isActive());
}

TEST(Badges, SmeltedOreLightsItsBadgeWithKeyTwentyThreePlusItsIndex) {
  struct Case {
    int ore;
    double smelted;
    int key;  // NotificationResouerce + key
    bool lit;
  } cases[] = {
      {0, 1, 23, true},  {5, 1, 28, true},  {21, 1, 44, true},
      {5, 2, 28, false},  // a stock other than exactly 1
      {5, 1, 6, false},   // the raw ore's key
      {5, 1, 29, false},  // the next ore's key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ore " + std::to_string(c.ore) + " key " + std::to_string(c.key));
    MiningWorld w;
    // Stock and key are set by hand, without a smelt, so that each condition can be made to fail
    // on its own.
    w.resource().stock(c.ore)[1] = c.smelted;
    w.put(notification(c.key).c_str(), "NotificationRes" + std::to_string(c.key));
    w.frame();
    EXPECT_EQ(w.game().Notification.isActive(), c.lit);
    EXPECT_EQ(shown(w.game().NotificationMelt), c.lit ? std::vector<int>{c.ore} : std::vector<int>{});
    EXPECT_TRUE(shown(w.game().NotificationOre).empty());
  }
}

TEST(Badges, OffNotificationDeletesEveryNotificationKeyAndHidesEveryBadge) {
  MiningWorld w;
  // Fills one key past the last that the button deletes, so that both a loop ending early and one
  // running too far are caught.
  for (int n = 1; n <= 46; ++n) w.put(notification(n).c_str(), "NotificationRes" + std::to_string(n));
  Game& g = w.game();
  g.Notification.setActive(true);
  for (Widget& badge : g.NotificationOre) badge.setActive(true);
  for (Widget& badge : g.NotificationMelt) badge.setActive(true);
  w.press("OffNotification");
  w.frame();
  for (int n = 1; n <= 45; ++n) EXPECT_FALSE(w.has(notification(n).c_str())) << n;
  EXPECT_TRUE(w.has(notification(46).c_str())) << "no such key of the game: left alone";
  EXPECT_TRUE(w.present(0)) << "other keys stay";
  EXPECT_FALSE(g.Notification.isActive());
  EXPECT_TRUE(shown(g.NotificationOre).empty()) << "all 23";
  EXPECT_TRUE(shown(g.NotificationMelt).empty());
}

}  // namespace
}  // namespace deepore::testing
