// The start screen's question and the mining tutorial, across starts.
#include <gtest/gtest.h>

#include "core/smelter/training_melt.h"
#include "flow/flow_world.h"

namespace deepore::testing {
namespace {

// Reads the flag of the Training widget alone; TrainingOwner and TrainingStone have flags of their
// own, which tests check separately.
bool miningTutorialShown(FlowWorld& w) { return w.training().Training.isActive(); }

TEST(StartScreen, AsksUntilAnsweredThenNeverAgain) {
  FlowWorld w;
  // Makes sure no earlier answer is stored, the one case in which the question must appear.
  w.store.deleteKey(keys::TrainingOn().encoded());
  w.startAt("start");
  EXPECT_TRUE(w.start().Training.isActive());
  EXPECT_TRUE(w.start().PlayMask.isActive());

  w.press("No", "StartScripts");
  w.frame();
  EXPECT_FALSE(w.start().Training.isActive());
  EXPECT_FALSE(w.start().PlayMask.isActive());
  // Both answers store the same text, "Training"; the key it is under, TrainingOff or TrainingOn,
  // tells No from Yes.
  EXPECT_EQ(w.text("TrainingOff"), "Training");

  // The same world starts again, so the stored answer alone has to keep the question hidden.
  w.startAt("start");
  EXPECT_FALSE(w.start().Training.isActive());
  EXPECT_FALSE(w.start().PlayMask.isActive());
}

TEST(MiningTutorial, AfterNoNeitherTutorialShows) {
  FlowWorld w;
  w.startAt("start");
  w.press("No", "StartScripts");
  w.frame();
  w.startAt("mining");
  EXPECT_FALSE(miningTutorialShown(w));
  w.press("GoMelt");  // the smelter control opens the smelter panel
  w.frame();
  EXPECT_FALSE(w.get<TrainingMelt>("TrainingMelt").Training.isActive());
}

TEST(MiningTutorial, RunsFromItsFirstStepOnEveryStartUntilItsEnd) {
  FlowWorld w;
  w.startAt("start");
  w.press("Yes", "StartScripts");
  w.frame();
  EXPECT_EQ(w.text("TrainingOn"), "Training");

  w.startAt("mining");
  ASSERT_TRUE(miningTutorialShown(w));
  // All three presses go in before a single frame and each must count: the text box moves from 0
  // to 3.
  for (const char* step : {"NextSteps1_1", "NextSteps1_2", "NextSteps1_3"}) w.press(step, "TrainingScript");
  w.frame();
  EXPECT_EQ(shown(w.training().TrainingTextOwner), std::vector<int>{3});

  w.startAt("mining");  // quit midway: the tutorial starts over
  EXPECT_TRUE(miningTutorialShown(w));
  EXPECT_EQ(shown(w.training().TrainingTextOwner), std::vector<int>{0});
  // No prompt shows before the first step, since step 1 is the one that brings up prompt 0.
  EXPECT_EQ(shown(w.training().PromtOwner), std::vector<int>{});

  // The tutorial can be ended from its opening box, without going through the twelve steps.
  w.press("EndSteps", "TrainingScript");
  w.frame();
  EXPECT_FALSE(miningTutorialShown(w));
  EXPECT_TRUE(w.has("TrainingEnd"));
  w.startAt("mining");
  EXPECT_FALSE(miningTutorialShown(w));
}

TEST(MiningTutorial, WithNoAnswerStoredTheOverlayStaysAsTheSceneSetIt) {
  FlowWorld w;
  w.startAt("mining");
  EXPECT_FALSE(miningTutorialShown(w));
  EXPECT_TRUE(w.training().TrainingOwner.isActive());
}

// Step k moves the text box and go-on control to k and the prompt to k - 1;
// the last step hands over to the stone.
TEST(MiningTutorial, EachStepMovesTheBoxesOnByOne) {
  FlowWorld w;
  // Stores what pressing Yes would, so the test can skip the start screen.
  w.store.setString(keys::TrainingOn().encoded(), "Training");
  w.startAt("mining");
  TrainingScript& t = w.training();
  const char* steps[] = {"NextSteps1_1", "NextSteps1_2",  "NextSteps1_3",  "NextSteps1_4",
                         "NextSteps1_5", "NextSteps1_6",  "NextSteps1_7",  "NextSteps1_8",
                         "NextSteps1_9", "NextSteps1_10", "NextSteps1_11", "NextSteps1_12"};
  for (int k = 1; k <= 12; ++k) {
    SCOPED_TRACE(steps[k - 1]);
    w.press(steps[k - 1], "TrainingScript");
    w.frame();
    // Step 5 gives box 5 and prompt 4. Step 12 has no box of its own: box and control stay at 11
    // while the prompt moves on to 11.
    const std::vector<int> box = k < 12 ? std::vector<int>{k} : std::vector<int>{11};
    EXPECT_EQ(shown(t.TrainingTextOwner), box);
    EXPECT_EQ(shown(t.ButtonStepsOwner), box);
    EXPECT_EQ(shown(t.PromtOwner), std::vector<int>{k - 1});
    // At step 12 the owner is hidden, yet box 11 still reads as active above.
    EXPECT_EQ(t.TrainingOwner.isActive(), k < 12);
    EXPECT_EQ(t.TrainingStone.isActive(), k == 12);
  }
}

}  // namespace
}  // namespace deepore::testing
