// The ore choice and its marks, the smelt dialog, the batch count with its
// cap per level, and the cost and base seconds the count gives.
#include <limits>

#include <gtest/gtest.h>

#include "smelter_world.h"

namespace deepore::testing {
namespace {

TEST(OreChoice, TappingMarksTheOreAndConfirmingShowsItWithItsProduct) {
  SmelterWorld w;
  MeltDown& m = w.melt();
  w.act("GoToChoicePanel", 0);
  EXPECT_TRUE(m.ChoicePanel.isActive());
  EXPECT_TRUE(m.MaskMelteng.isActive());

  w.act("ChoiceOre", 2);
  w.act("ChoiceOre", 4);
  EXPECT_EQ(w.run().Ore, 5);
  EXPECT_EQ(shown(m.Choices), std::vector<int>{4}) << "one mark, on the last ore tapped";
  EXPECT_FALSE(m.ButtonChoice[0].isActive());
  EXPECT_TRUE(m.ButtonChoice[1].isActive());
  EXPECT_TRUE(shown(m.ImgOre).empty()) << "nothing is shown before the choice is confirmed";

  w.act("ChoiceImage");
  EXPECT_TRUE(shown(m.Choices).empty());
  EXPECT_TRUE(m.ButtonChoice[0].isActive());
  EXPECT_FALSE(m.ButtonChoice[1].isActive());
  EXPECT_FALSE(m.ButtonProcess[0].isActive());
  EXPECT_TRUE(m.ButtonProcess[1].isActive());
  EXPECT_EQ(w.store.getInt(keys::ChoicedOre().encoded()), 111111110);
  EXPECT_EQ(shown(m.ImgOre), std::vector<int>{4});
  EXPECT_EQ(shown(m.ImgProcessed), std::vector<int>{4});
  EXPECT_EQ(m.NameOre.text(), SmelterWorld::meltText(35));
  EXPECT_EQ(m.NameProcessed.text(), SmelterWorld::meltText(57));

  // A tap outside the 22 ores toggles the buttons and changes nothing else.
  w.act("ChoiceOre", 22);
  w.act("ChoiceOre", -1);
  EXPECT_EQ(w.run().Ore, 5);
  EXPECT_TRUE(m.ButtonChoice[1].isActive());

  // Leaving the panel drops an unstarted choice.
  w.act("BackMethod");
  EXPECT_FALSE(w.has("ChoicedOre"));
  EXPECT_TRUE(shown(m.ImgOre).empty());
  EXPECT_EQ(m.NameOre.text(), "");
  EXPECT_TRUE(m.ButtonProcess[0].isActive());
  EXPECT_FALSE(m.ButtonProcess[1].isActive());
}

// Closing moves hide the mask (where there is one) at once and the panel
// after its animation.
TEST(SmelterPanels, CloseMovesHideThePanelAfterItsDelay) {
  const struct {
    const char* open;
    reflect::OpArg openArg;
    const char* close;
    reflect::OpArg closeArg;
    Widget MeltDown::*panel;
    double delay;
  } cases[] = {
      {"GoToChoicePanel", 0, "GoToChoicePanel", 1, &MeltDown::ChoicePanel, 0.6},
      {"UpgradeOn", {}, "BackUpgrade", {}, &MeltDown::Upgrade, 0.6},
      {"ProcessOn", {}, "BackBuy", {}, &MeltDown::BuyError, 0.3},  // no ore raw: the error notice
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.close);
    SmelterWorld w;
    w.run().Ore = 1;
    w.act(c.open, c.openArg);
    Widget& panel = w.melt().*c.panel;
    ASSERT_TRUE(panel.isActive());
    w.act(c.close, c.closeArg);
    EXPECT_FALSE(w.melt().MaskMelteng.isActive());
    w.frame(c.delay - 0.05);
    EXPECT_TRUE(panel.isActive());
    w.frame(0.1);
    EXPECT_FALSE(panel.isActive());
  }
}

TEST(SmeltDialog, OpensAfterItsDelayWithTheLevelsText) {
  SmelterWorld w;
  MeltDown& m = w.melt();
  w.resource().LvMelt = 4;
  w.act("GoToChoicePanel", 0);
  w.act("GoMeltChoice");
  EXPECT_FALSE(m.GoMelteng.isActive());
  w.frame(0.6);
  EXPECT_TRUE(m.GoMelteng.isActive());
  EXPECT_TRUE(m.MaskMelteng.isActive());
  EXPECT_FALSE(m.ChoicePanel.isActive());
  EXPECT_EQ(m.NamedMelteng.text(), SmelterWorld::meltText(80));
  EXPECT_EQ(m.CountMelteng.text(), SmelterWorld::meltText(99));
  EXPECT_EQ(m.NamedButtonMelteng.text(), SmelterWorld::meltText(100));

  w.act("BakcMeltChoice");
  EXPECT_FALSE(m.MaskMelteng.isActive());
  w.frame(0.6);
  EXPECT_FALSE(m.GoMelteng.isActive());
}

// The cap is the level, 30 at the last; a level past the last (an old save)
// counts as the last; with no level row plus does nothing.
TEST(BatchCount, PlusStopsAtTheLevelsCap) {
  const struct {
    int32_t level;
    int32_t cap;
  } cases[] = {{1, 1}, {2, 2}, {5, 5}, {21, 21}, {22, 30}, {23, 30}, {0, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    SmelterWorld w;
    w.resource().LvMelt = c.level;
    for (int i = 0; i < 32; ++i) w.act("PlusCount");
    EXPECT_EQ(w.resource().CountMelt, c.cap);
    EXPECT_EQ(w.melt().CostsMelt, 30 * c.cap);
    EXPECT_EQ(w.melt().MeltCount.text(), std::to_string(c.cap));
    EXPECT_EQ(w.melt().IncomeText.text(), SmelterWorld::meltText(101) + std::to_string(30 * c.cap));
  }
}

TEST(BatchCount, MinusStopsAtOneAndEachStepMovesCostAndTimeTogether) {
  SmelterWorld w;
  MeltDown& m = w.melt();
  w.resource().LvMelt = 5;
  w.values().BonusForge = 1.5;
  w.act("MinusCount");
  EXPECT_EQ(w.resource().CountMelt, 1);
  EXPECT_EQ(m.CostsMelt, 30);
  EXPECT_EQ(m.TimerChoice, 60);
  for (int i = 0; i < 4; ++i) w.act("PlusCount");
  EXPECT_EQ(m.CostsMelt, 150);
  EXPECT_FLOAT_EQ(m.TimerChoice, 60 + 4 * 40);
  w.act("MinusCount");
  EXPECT_EQ(w.resource().CountMelt, 4);
  EXPECT_EQ(m.CostsMelt, 120);
  EXPECT_FLOAT_EQ(m.TimerChoice, 60 + 3 * 40);
}

// A count restored from a save shows, and starts, with the cost and time it
// gives, not the 30 and 60 of a fresh smelter.
TEST(BatchCount, ARestoredCountGivesItsCostAndTime) {
  SmelterWorld w;
  w.resource().LvMelt = 4;
  for (int i = 0; i < 3; ++i) w.act("PlusCount");
  w.restart();
  MeltDown& m = w.melt();
  ASSERT_EQ(w.resource().CountMelt, 4);
  EXPECT_EQ(m.CostsMelt, 120);
  EXPECT_EQ(m.TimerChoice, 240);
  EXPECT_EQ(m.IncomeText.text(), SmelterWorld::meltText(101) + "120");

  w.setPanel(true);
  w.raw(1) = 130;
  w.choose(1);
  w.act("ProcessOn");
  EXPECT_EQ(w.raw(1), 10);
  EXPECT_EQ(w.run().SaverSlider, 240);
  w.finishSmelt();
  EXPECT_EQ(w.smelted(1), 4);
}

// A perk bought after the count was chosen shows in the time at once.
TEST(BatchCount, TheTimeFollowsTheSpeedFactorAsItIsNow) {
  SmelterWorld w;
  w.resource().LvMelt = 3;
  w.act("PlusCount");
  w.act("PlusCount");
  EXPECT_EQ(w.melt().TimerChoice, 180);
  w.values().BonusForge = 2;
  w.frame();
  EXPECT_EQ(w.melt().TimerChoice, 120);
}


// The batch count is a 32-bit number that a save can hold at either end. Its
// cost and seconds come out at the size they are, the cost kept within 32
// bits, and a smelt too long for the bars' whole seconds gets the largest.
TEST(BatchCount, ACountAtEitherEndOf32BitsGivesItsCostAndTime) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
  const struct {
    int32_t count, cost;
    bool started;  // with raw ore for it, the smelt starts
  } cases[] = {
      {40'000'000, 1'200'000'000, true},  // 2.4e9 seconds, past 32 bits
      {kMost, kMost, true},
      {kLeast, kLeast, false},  // only shown: a count below 1 is nothing to start
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    SmelterWorld w;
    w.resource().CountMelt = c.count;
    w.frame();
    MeltDown& m = w.melt();
    EXPECT_EQ(m.CostsMelt, c.cost);
    EXPECT_FLOAT_EQ(m.TimerChoice, static_cast<float>(60.0 * c.count));
    EXPECT_EQ(m.MeltCount.text(), std::to_string(c.count));
    if (!c.started) continue;
    w.setPanel(true);
    w.raw(1) = 3e9;
    w.choose(1);
    w.act("ProcessOn");
    EXPECT_EQ(w.raw(1), 3e9 - c.cost);
    EXPECT_EQ(w.run().SaverSlider, kMost);
    EXPECT_TRUE(w.hasKey(keys::StartMelt()));
  }
}


// A speed factor is at least 1 in play; one set by hand that is not above 0
// as a float (where the time would divide by zero) counts as 1.
TEST(BatchCount, ASpeedFactorNotAboveZeroCountsAsOne) {
  for (double factor : {0.0, -2.0, 1e-300, std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(factor);
    SmelterWorld w;
    w.resource().LvMelt = 3;
    w.act("PlusCount");
    w.act("PlusCount");
    w.values().BonusForge = factor;
    w.frame();
    EXPECT_EQ(w.melt().TimerChoice, 180);
    w.setPanel(true);
    w.raw(1) = 90;
    w.choose(1);
    w.act("ProcessOn");
    EXPECT_EQ(w.run().SaverSlider, 180);
  }
}

}  // namespace
}  // namespace deepore::testing
