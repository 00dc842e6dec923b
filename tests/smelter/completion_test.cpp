// Completing a smelt (credits, notification key, achievements), clearing one
// (its refund), and the batch count a running smelt keeps for both.
#include <algorithm>

#include <gtest/gtest.h>

#include "smelter_world.h"

namespace deepore::testing {
namespace {

// The achievement setting of each ore number, or nullptr.
const char* achievementOf(int n) {
  switch (n) {
    case 1: return "MeltStone";
    case 3: return "MeltGold";
    case 4: return "MeltEremeevit";
    case 8: return "MeltTaffeite";
    case 13: return "MeltEmerald";
    case 16: return "MeltParaiba";
    case 22: return "MeltRDiamond";
    default: return nullptr;
  }
}

std::string notification(int n) { return "NotificationResouerce" + std::to_string(22 + n); }

// Each ore credits its own smelted stock and, for the seven with an
// achievement, the count toward it: 98 + 3 reaches 100 and reports it.
TEST(SmeltCompletion, EachOreCreditsItselfWritesItsKeyAndCountsItsAchievement) {
  for (int n = 1; n <= kOreCount; ++n) {
    SCOPED_TRACE("ore " + std::to_string(n));
    SmelterWorld w;
    std::span<double> slots = w.resource().stock(n - 1);
    if (slots.size() == 4) slots[3] = 98;
    w.startSmelt(n, 3);
    w.finishSmelt();

    EXPECT_EQ(slots[1], 3);
    if (slots.size() == 4) {
      EXPECT_EQ(slots[3], 101);
    }
    double elsewhere = 0;
    for (int other = 1; other <= kOreCount; ++other)
      if (other != n) elsewhere += w.smelted(other);
    EXPECT_EQ(elsewhere, 0);
    for (int k = 1; k <= kOreCount; ++k) EXPECT_EQ(w.has(notification(k).c_str()), k == n) << k;
    EXPECT_EQ(w.text(notification(n).c_str()), "NotificationRes" + std::to_string(22 + n));
    const auto& reports = w.gameService.achievements();
    if (const char* id = achievementOf(n)) {
      ASSERT_EQ(reports.size(), 1u);
      EXPECT_EQ(reports[0].achievement, MiningWorld::serviceId(id));
      EXPECT_EQ(reports[0].percent, 100);
    } else {
      EXPECT_TRUE(reports.empty());
    }
    EXPECT_EQ(w.run().Ore, 0);
    EXPECT_EQ(w.resource().CountMelt, n == 6 ? 1 : 3) << "only BlackOpal sets the count back at completion";
  }
}

TEST(SmeltCompletion, TheNoticeShowsAndTheSmelterIsIdle) {
  SmelterWorld w;
  MeltDown& m = w.melt();
  w.startSmelt(2, 1);
  w.finishSmelt();
  EXPECT_TRUE(m.CompleteMelted.isActive());
  EXPECT_EQ(m.BackCompleteMelt.text(), SmelterWorld::meltText(76));
  EXPECT_FALSE(w.has("StartMelt"));
  EXPECT_EQ(w.run().Seconds, 0);
  EXPECT_EQ(w.run().Effect, 0);
  EXPECT_EQ(m.ProcessEffect.value(), 0);
  EXPECT_FALSE(w.sounds().Source.isPlaying());
  EXPECT_FALSE(w.sounds().Source.playOnCreate());
  EXPECT_TRUE(m.ButtonProcess[0].isActive());
  EXPECT_TRUE(shown(m.ImgOre).empty());
  w.frame();
  EXPECT_FALSE(m.ClearButton.isActive());
  w.pass(120);
  EXPECT_EQ(w.smelted(2), 1) << "completes once";
}

TEST(SmeltCompletion, EveryCompletionPastTheHundredthReportsAgain) {
  SmelterWorld w;
  const std::string id = MiningWorld::serviceId("MeltStone");
  w.resource().stock(0)[3] = 99;
  w.startSmelt(1, 1);
  w.finishSmelt();
  w.act("BackBuy");
  w.log.take();
  w.startSmelt(1, 1);
  w.finishSmelt();
  EXPECT_EQ(w.resource().stock(0)[3], 101);
  ASSERT_EQ(w.gameService.achievements().size(), 2u);
  EXPECT_EQ(w.gameService.achievements()[0].achievement, id);
  EXPECT_EQ(w.gameService.achievements()[1].achievement, id);
  const auto lines = w.log.take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Получено Достижение" + id), 1) << "a report that succeeded is logged";
}

// BlackOpal sets the count back to 1 at completion, and the cost and time
// shown follow it.
TEST(SmeltCompletion, BlackOpalSetsTheCountBackAtCompletion) {
  SmelterWorld w;
  w.startSmelt(6, 4);
  EXPECT_EQ(w.melt().CostsMelt, 120);
  w.finishSmelt();
  EXPECT_EQ(w.smelted(6), 4);
  EXPECT_EQ(w.resource().CountMelt, 1);
  EXPECT_EQ(w.melt().CostsMelt, 30);
  EXPECT_EQ(w.melt().TimerChoice, 60);
  w.frame();
  EXPECT_EQ(w.melt().MeltCount.text(), "1");
}

TEST(SmeltCompletion, ASmeltWithNoOreEndsAndCreditsNothing) {
  SmelterWorld w;
  w.startSmelt(1, 1);
  w.run().Ore = 0;
  w.finishSmelt();
  EXPECT_FALSE(w.has("StartMelt"));
  EXPECT_FALSE(w.sounds().Source.isPlaying());
  for (int n = 1; n <= kOreCount; ++n) EXPECT_EQ(w.smelted(n), 0);
  for (int k = 1; k <= kOreCount; ++k) EXPECT_FALSE(w.has(notification(k).c_str()));
}

// Clearing gives back 30 raw units a batch however far the smelt had got,
// and nothing smelted.
TEST(ClearSmelt, GivesBackThirtyABatchAndLeavesTheSmelterIdle) {
  SmelterWorld w;
  MeltDown& m = w.melt();
  w.startSmelt(13, 5);
  EXPECT_EQ(w.raw(13), 0);
  w.pass(200);
  w.act("ClearProgress");
  EXPECT_EQ(w.raw(13), 150);
  EXPECT_EQ(w.smelted(13), 0);
  EXPECT_FALSE(w.has(notification(13).c_str()));
  EXPECT_EQ(w.resource().CountMelt, 1);
  EXPECT_EQ(m.CostsMelt, 30);
  EXPECT_EQ(m.TimerChoice, 60);
  EXPECT_FALSE(w.has("StartMelt"));
  EXPECT_FALSE(w.has("ChoicedOre"));
  EXPECT_EQ(w.run().Seconds, 0);
  EXPECT_EQ(w.run().Ore, 13) << "the ore stays chosen";
  EXPECT_EQ(w.resource().TimerMelt, 0);
  EXPECT_FALSE(w.sounds().Source.isPlaying());
  EXPECT_EQ(w.sounds().SourceClear.state()->plays, 1) << "the clear control plays the clear sound";
  w.frame();
  EXPECT_FALSE(m.ClearButton.isActive());
  EXPECT_TRUE(m.ButtonProcess[0].isActive());
  w.pass(400);
  EXPECT_EQ(w.smelted(13), 0);
  EXPECT_TRUE(w.gameService.achievements().empty());
}

// With no smelt running there is nothing to give back, whatever the count.
TEST(ClearSmelt, WithNoSmeltRunningGivesNothingBack) {
  SmelterWorld w;
  w.resource().LvMelt = 4;
  w.choose(1);
  for (int i = 0; i < 3; ++i) w.act("PlusCount");
  w.act("ClearProgress");
  EXPECT_EQ(w.raw(1), 0);
  EXPECT_EQ(w.resource().CountMelt, 1);
}

// A running smelt keeps the count it was started with: setting the count
// for the next smelt, or dismissing a notice (which sets it back to 1),
// changes neither what it credits nor what clearing it gives back.
TEST(RunningCount, ChoosingTheNextCountLeavesTheRunningSmeltAlone) {
  const char* changes[] = {"BackBuy", "MinusCount", "PlusCount"};
  for (const char* change : changes) {
    for (bool clear : {false, true}) {
      SCOPED_TRACE(std::string(change) + (clear ? ", then cleared" : ", then completed"));
      SmelterWorld w;
      w.resource().LvMelt = 8;
      w.startSmelt(1, 5);
      w.act(change);
      w.act(change);
      ASSERT_NE(w.resource().CountMelt, 5);
      if (clear) {
        w.act("ClearProgress");
        EXPECT_EQ(w.raw(1), 150);
      } else {
        w.finishSmelt();
        EXPECT_EQ(w.smelted(1), 5);
      }
      EXPECT_EQ(w.run().RunCount, 0);
    }
  }
}

TEST(RunningCount, ItSurvivesARestart) {
  SmelterWorld w;
  w.startSmelt(3, 5);
  w.act("BackBuy");
  w.restart();
  EXPECT_EQ(w.run().RunCount, 5);
  EXPECT_EQ(w.resource().CountMelt, 1);
  w.finishSmelt();
  EXPECT_EQ(w.smelted(3), 5);
}

// A run stored by a build that did not keep its count loads whole and
// credits the count chosen, as that build did.
TEST(RunningCount, ARunStoredWithoutItsCountLoadsAndCreditsTheChosenCount) {
  SmelterWorld w;
  w.startSmelt(3, 4);
  w.engine->pause(true);
  Json record = w.record("MeltDownData");
  ASSERT_TRUE(record.contains("EncryptCount"));
  record.erase("EncryptCount");
  w.putRecord("MeltDownData", record);
  w.log.take();

  w.open();
  const auto lines = w.log.take();
  EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.find("MeltDownData") != std::string::npos; }))
      << "the older record is not reported as damaged";
  EXPECT_EQ(w.run().RunCount, 0);
  EXPECT_EQ(w.run().Ore, 3);
  EXPECT_FLOAT_EQ(w.run().Seconds, 239);
  w.finishSmelt();
  EXPECT_EQ(w.smelted(3), 4);
}

}  // namespace
}  // namespace deepore::testing
