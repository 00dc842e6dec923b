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
    EXPECT_NEAR(w.resource().TimerMelt, 100, 0.02);
    if (shownAtCatchUp) {
      w.openPanel();
    } else {
      w.melt().TimerMethod();  // alone: its control would show the panel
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

// A clock set back gives a negative span. Taken off no smelt, it would leave
// seconds to run, and the frame step would start a smelt nobody paid for.
TEST(CatchUp, TimeAwayWithNoSmeltRunningStartsNothing) {
  SmelterWorld w;
  w.resource().LvMelt = 3;
  w.choose(1);
  w.act("PlusCount");
  w.act("PlusCount");
  w.engine->pause(true);
  w.clock.advance(-600);
  w.engine->pause(false);
  ASSERT_LT(w.timerMelt().SetTime, -599);
  w.openPanel();  // the first frame after resuming, before TimerMelt drops the span
  EXPECT_FALSE(w.has("StartMelt"));
  EXPECT_EQ(w.run().Seconds, 0);
  EXPECT_EQ(w.timerMelt().SetTime, 0);
  w.pass(700);
  EXPECT_EQ(w.smelted(1), 0);
  EXPECT_FALSE(w.melt().CompleteMelted.isActive());
}

}  // namespace
}  // namespace deepore::testing
