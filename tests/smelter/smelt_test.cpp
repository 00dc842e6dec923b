// Starting a smelt, its length, the countdown and the frame step that shows
// it and completes it only while the smelter panel is shown.
#include <cmath>

#include <gtest/gtest.h>

#include "smelter_world.h"

namespace deepore::testing {
namespace {

// Seconds = (60 + (n - 1) x 60 / b) / b in single precision; the bars' maximum
// is that truncated. The countdown has taken its first second by the end of
// the frame that starts it.
TEST(SmeltStart, TheLengthFollowsTheBatchesAndTheSpeedFactor) {
  const struct {
    int count;
    double bonusForge;
    float seconds;
    int32_t full;
  } cases[] = {
      {1, 1, 60, 60},
      {5, 1, 300, 300},
      {30, 1, 1800, 1800},
      {1, 1.3, 46.153847f, 46},
      {3, 2, 60, 60},         // (60 + 2 x 30) / 2
      {2, 1.5, 66.66667f, 66},  // (60 + 40) / 1.5
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.count << " batches at " << c.bonusForge);
    SmelterWorld w;
    w.values().BonusForge = c.bonusForge;
    w.startSmelt(1, c.count);
    EXPECT_FLOAT_EQ(w.run().Seconds + 1, c.seconds);
    EXPECT_EQ(w.run().SaverSlider, c.full);
    EXPECT_EQ(w.run().Effect, 1);
    EXPECT_EQ(w.raw(1), 0) << "a stock equal to the cost starts the smelt and leaves 0";
  }
}

TEST(SmeltStart, TheFirstFrameShowsTheRunningSmelt) {
  SmelterWorld w;
  MeltDown& m = w.melt();
  w.values().BonusForge = 1.3;
  w.startSmelt(3, 1);
  EXPECT_FLOAT_EQ(w.run().Seconds, 45.153847f);
  EXPECT_EQ(m.ProcessBar.maxValue(), 46);
  EXPECT_EQ(m.ProcessEffect.maxValue(), 46);
  EXPECT_FLOAT_EQ(m.ProcessBar.value(), 45.153847f) << "the maximum is set before the value";
  EXPECT_EQ(m.ProcessEffect.value(), 1);
  EXPECT_EQ(m.Timers.text(), "45");
  EXPECT_EQ(w.store.getInt(keys::StartMelt().encoded()), 1111111111);
  EXPECT_EQ(w.run().RunCount, 1);
  EXPECT_FALSE(m.ButtonProcess[0].isActive());
  EXPECT_FALSE(m.ButtonProcess[1].isActive());
  EXPECT_EQ(shown(m.ImgOre), std::vector<int>{2});
  EXPECT_EQ(m.NameOre.text(), SmelterWorld::meltText(33));
  EXPECT_TRUE(m.ClearButton.isActive());
  EXPECT_EQ(m.ClearText.text(), "SampleText 32");
  const SoundHandle& sound = w.sounds().Source;
  EXPECT_TRUE(sound.isPlaying());
  EXPECT_TRUE(sound.playOnCreate()) << "the smelt sound comes back with its panel";
}

TEST(SmeltStart, TooLittleOreShowsTheStockAndTakesNothing) {
  SmelterWorld w;
  MeltDown& m = w.melt();
  w.resource().LvMelt = 2;
  w.raw(4) = 59.5;
  w.choose(4);
  w.act("PlusCount");
  w.act("ProcessOn");
  EXPECT_TRUE(m.BuyError.isActive());
  EXPECT_TRUE(m.MaskMelteng.isActive());
  EXPECT_EQ(m.YouHave.text(), "SampleText 3159.5");
  EXPECT_EQ(w.raw(4), 59.5);
  EXPECT_FALSE(w.has("StartMelt"));
  EXPECT_EQ(w.run().Seconds, 0);
  EXPECT_FALSE(w.sounds().Source.isPlaying());

  // Dismissing drops the choice and the count.
  w.act("BackBuy");
  EXPECT_EQ(w.resource().CountMelt, 1);
  EXPECT_EQ(m.CostsMelt, 30);
  EXPECT_FALSE(w.has("ChoicedOre"));
  EXPECT_TRUE(m.ButtonProcess[0].isActive());
}

TEST(SmeltStart, WithNoOreChosenNothingStarts) {
  SmelterWorld w;
  w.raw(1) = 1000;
  w.act("ChoiceImage");  // confirms ore 0: none
  w.act("ProcessOn");
  EXPECT_FALSE(w.has("StartMelt"));
  EXPECT_FALSE(w.melt().BuyError.isActive());
  EXPECT_EQ(w.raw(1), 1000);
}

// A 60-second smelt falls due after 59 s of running time; while the panel is
// hidden it waits, due, and completes in the first frame with the panel shown.
TEST(Countdown, ASmeltFallsDueAndCompletesOnlyWithThePanelShown) {
  SmelterWorld w;
  w.startSmelt(1, 1);
  w.setPanel(false);
  w.pass(58.5);
  EXPECT_FLOAT_EQ(w.run().Seconds, 1);
  EXPECT_FLOAT_EQ(w.run().Effect, 59);
  w.pass(1);
  EXPECT_EQ(w.run().Seconds, 0);
  EXPECT_TRUE(w.has("StartMelt")) << "due, not complete";
  w.pass(30);
  EXPECT_TRUE(w.has("StartMelt"));
  EXPECT_EQ(w.smelted(1), 0);
  EXPECT_GT(w.resource().TimerMelt, 0) << "the mining screen counts the frames while the panel is hidden";

  w.setPanel(true);
  w.frame();
  EXPECT_FALSE(w.has("StartMelt"));
  EXPECT_EQ(w.smelted(1), 1);
  EXPECT_EQ(w.resource().TimerMelt, 0);
}

TEST(Countdown, RestartingItNeverRunsTwo) {
  SmelterWorld w;
  w.startSmelt(1, 5);
  for (int i = 0; i < 3; ++i) w.act("TimerMethod");  // each restart takes its first second at once
  EXPECT_FLOAT_EQ(w.run().Seconds, 296);
  w.pass(10);
  EXPECT_FLOAT_EQ(w.run().Seconds, 286);
  EXPECT_FLOAT_EQ(w.run().Effect, 14);
}

// While the panel is shown, the frames a smelt spends there are the
// countdown's alone: the mining screen's count is dropped every frame.
TEST(SmelterFrame, ThePanelShownDropsTheMiningScreensCount) {
  SmelterWorld w;
  w.startSmelt(1, 1);
  w.pass(5);
  EXPECT_EQ(w.resource().TimerMelt, 0);
  w.setPanel(false);
  w.pass(5);
  EXPECT_FLOAT_EQ(w.resource().TimerMelt, 5);
}

// The timer shows whole seconds, halves away from zero, at least two digits.
TEST(SmelterFrame, TheTimerShowsTwoDigits) {
  const struct {
    float seconds;
    const char* shown;
  } cases[] = {{5, "05"}, {0.5f, "01"}, {9.5f, "10"}, {45.15f, "45"}, {125.6f, "126"}, {1800, "1800"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    SmelterWorld w;
    w.setPanel(false);
    w.run().Seconds = c.seconds;
    w.frame();
    EXPECT_EQ(w.melt().Timers.text(), c.shown);
  }
}

TEST(SmelterFrame, CaptionsComeFromTheLanguageEveryFrame) {
  SmelterWorld w;
  w.frame();
  MeltDown& m = w.melt();
  for (int i = 0; i < kOreCount; ++i) EXPECT_EQ(m.ChoicedOre[i].text(), SmelterWorld::meltText(i));
  EXPECT_EQ(m.BackChoiced.text(), SmelterWorld::meltText(22));
  EXPECT_EQ(m.BackError.text(), SmelterWorld::meltText(30));
  EXPECT_EQ(m.UpgradeTexts.text(), SmelterWorld::meltText(127));
  w.texts().MeltSample[28] = "Back";
  w.frame();
  EXPECT_EQ(m.BackMelt.text(), "Back");
}

}  // namespace
}  // namespace deepore::testing
