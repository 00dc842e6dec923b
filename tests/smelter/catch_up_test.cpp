// The three catch-ups: frames on other panels (TimerMethod), time the app was
// away (GoMeltDown) and frames counted while "DontMelt" exists.
#include <gtest/gtest.h>

#include "smelter_world.h"

namespace deepore::testing {
namespace {

// 100 s on other panels against a 60-second smelt: the catch-up takes it
// below zero, and the frame step completes it in the first frame with the
// panel shown, on the freshly opened panel.
TEST(CatchUp, TimeOnOtherPanelsBeyondTheRestCompletesWithThePanelShown) {
  for (bool shownAtCatchUp : {true, false}) {
    SCOPED_TRACE(shownAtCatchUp ? "panel shown with the catch-up" : "catch-up while the panel is hidden");
    SmelterWorld w;
    w.startSmelt(1, 1);
    w.leavePanel();
    w.pass(100);
    EXPECT_FLOAT_EQ(w.run().Seconds, 59) << "the countdown stops when the panel is left";
    // The autosaves move the mining screen's count into the run's record.
    EXPECT_NEAR(w.resource().TimerMelt + w.run().SampleTimer, 100, 0.02);
    if (shownAtCatchUp) {
      w.openPanel();
    } else {
      w.melt().TimerMethod();  // alone: its control would show the panel
      w.melt().GoMeltDown();
      w.frame();
      EXPECT_TRUE(w.has("StartMelt"));
      EXPECT_EQ(w.run().Seconds, 0) << "clamped, due";
      EXPECT_EQ(w.smelted(1), 0);
      w.setPanel(true);
      w.frame();
    }
    EXPECT_FALSE(w.has("StartMelt"));
    EXPECT_EQ(w.smelted(1), 1);
    EXPECT_TRUE(w.melt().CompleteMelted.isActive());
    EXPECT_EQ(w.melt().MeltCompleteText.text(), SmelterWorld::meltText(75));
    EXPECT_EQ(w.resource().TimerMelt, 0);
  }
}

TEST(CatchUp, TimeAwayFromTheAppIsTakenOffWhenThePanelOpens) {
  SmelterWorld w;
  w.startSmelt(1, 5);
  w.leavePanel();
  w.engine->pause(true);
  w.clock.advance(100);
  w.engine->pause(false);
  EXPECT_NEAR(w.timerMelt().SetTime, 100, 0.1);
  EXPECT_FLOAT_EQ(w.run().Seconds, 299) << "nothing is applied before the panel opens";

  w.openPanel();
  // 299, one second at the countdown's restart, the frames before the
  // suspension and 100 s away.
  EXPECT_NEAR(w.run().Seconds, 198, 0.1);
  EXPECT_NEAR(w.run().Effect, 102, 0.1);
  EXPECT_EQ(w.timerMelt().SetTime, 0);
  EXPECT_TRUE(w.has("StartMelt"));
}

// From SaveFloatMelt on, TimerMelt counts every frame, shown panel or not.
TEST(CatchUp, FramesCountedAfterSaveFloatMeltAreTakenOff) {
  SmelterWorld w;
  w.startSmelt(1, 5);
  w.act("SaveFloatMelt");
  EXPECT_EQ(w.text("DontMelt"), "MeltDownDont");
  w.pass(20);
  EXPECT_FLOAT_EQ(w.run().Seconds, 279);
  EXPECT_NEAR(w.run().SampleTimer, 20 + kFrame, 1e-4);
  w.melt().GoMeltDown();
  EXPECT_NEAR(w.run().Seconds, 279 - 20 - kFrame, 1e-4);
  EXPECT_NEAR(w.run().Effect, 21 + 20 + kFrame, 1e-4);
  EXPECT_EQ(w.run().SampleTimer, 0);
}

// A clock set back credits nothing: taken off no smelt, a negative span would
// leave seconds to run, and the frame step would start a smelt nobody paid for.
TEST(CatchUp, TimeAwayWithNoSmeltRunningStartsNothing) {
  SmelterWorld w;
  w.resource().LvMelt = 3;
  w.choose(1);
  w.act("PlusCount");
  w.act("PlusCount");
  w.engine->pause(true);
  w.clock.advance(-600);
  w.engine->pause(false);
  ASSERT_EQ(w.timerMelt().SetTime, 0);
  w.openPanel();
  EXPECT_FALSE(w.has("StartMelt"));
  EXPECT_EQ(w.run().Seconds, 0);
  EXPECT_EQ(w.timerMelt().SetTime, 0);
  w.pass(700);
  EXPECT_EQ(w.smelted(1), 0);
  EXPECT_FALSE(w.melt().CompleteMelted.isActive());
}

// Nor does it lengthen a running smelt, shown or not; and the next absence
// counts from the moment the clock was found set back.
TEST(CatchUp, AClockSetBackNeverLengthensASmelt) {
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown ? "the panel shown" : "on another panel");
    SmelterWorld w;
    w.startSmelt(1, 5);
    if (!shown) w.leavePanel();
    const float left = w.run().Seconds;
    w.engine->pause(true);
    w.clock.set({1970, 1, 2, 0, 0, 0, 0});
    w.engine->pause(false);
    w.openPanel();
    EXPECT_LE(w.run().Seconds, left);
    EXPECT_GT(w.run().Seconds, left - 3);
    w.engine->pause(true);
    w.clock.advance(100);
    w.engine->pause(false);
    w.openPanel();
    EXPECT_NEAR(w.run().Seconds, left - 100, 3);
  }
}

// Coming back to the smelter panel itself: the time away goes on the smelt
// at once, without leaving and opening the panel again.
TEST(CatchUp, TimeAwayComesOffAtOnceWhenThePanelShows) {
  SmelterWorld w;
  w.startSmelt(1, 5);
  const float left = w.run().Seconds;
  w.engine->pause(true);
  w.clock.advance(100);
  w.engine->pause(false);
  w.frame();
  EXPECT_NEAR(w.run().Seconds, left - 100, 1.1);
  EXPECT_EQ(w.timerMelt().SetTime, 0);
  EXPECT_NEAR(w.run().Effect, 100, 1.1);
}

}  // namespace
}  // namespace deepore::testing
