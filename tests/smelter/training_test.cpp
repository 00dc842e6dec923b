// The smelter tutorial: when its overlay shows, its six steps, and that
// finishing it once ends it for good.
#include <gtest/gtest.h>

#include "smelter_world.h"

namespace deepore::testing {
namespace {

// Which stored answers show the overlay, checked every frame whatever the
// overlay was before.
TEST(SmelterTutorial, TheStoredAnswersDecideTheOverlayEveryFrame) {
  const struct {
    const char* what;
    std::vector<const char*> keys;
    bool shownBefore;
    bool shown;
  } cases[] = {
      {"no answer keeps it hidden", {}, false, false},
      {"no answer keeps it shown", {}, true, true},
      {"asked for", {"TrainingOn"}, false, true},
      {"declined", {"TrainingOff"}, true, false},
      {"finished", {"TrainingOn", "TrainingEnd2"}, true, false},
      {"the mining tutorial finished does not end it", {"TrainingOn", "TrainingEnd"}, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SmelterWorld w;
    // Every key gets the same text, so the cases differ only in which keys exist.
    for (const char* key : c.keys) w.put(key, "Training");
    w.training().Training.setActive(c.shownBefore);
    w.frame();
    EXPECT_EQ(w.training().Training.isActive(), c.shown);
    // The overlay is turned to the opposite state, so the second check passes only if the frame
    // sets it again. Without a stored answer a frame leaves the overlay as it finds it, so the
    // cases with no keys skip this part.
    w.training().Training.setActive(!c.shown);
    if (!c.keys.empty()) {
      w.frame();
      EXPECT_EQ(w.training().Training.isActive(), c.shown) << "decided again the next frame";
    }
  }
}

TEST(SmelterTutorial, TheStepsWalkTheBoxesPromptsAndButtons) {
  SmelterWorld w;
  w.put("TrainingOn", "Training");
  w.frame();
  TrainingMelt& t = w.training();
  EXPECT_EQ(shown(t.TextMelt), std::vector<int>{0});
  EXPECT_EQ(shown(t.ButtonTraining), std::vector<int>{0});
  EXPECT_TRUE(shown(t.PromtMelt).empty());
  // The six captions are consecutive language entries, 13 to 18.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(t.MeltText[i].text(), "TrainingSample " + std::to_string(13 + i));

  const struct {
    const char* step;
    int box;
    std::vector<int> prompts;
  } steps[] = {
      {"Next_Steps1_1", 1, {0}}, {"Next_Steps1_2", 2, {1}}, {"Next_Steps1_3", 3, {2}},
      {"Next_Steps1_4", 4, {}},  {"Next_Steps1_5", 5, {}},
  };
  // After step n, box n and button n are the only ones shown. The first three steps also show
  // prompt n - 1, and the last two must clear it.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    w.act(s.step, {}, "TrainingMelt");
    EXPECT_EQ(shown(t.TextMelt), std::vector<int>{s.box});
    EXPECT_EQ(shown(t.ButtonTraining), std::vector<int>{s.box});
    EXPECT_EQ(shown(t.PromtMelt), s.prompts);
    EXPECT_TRUE(t.Training.isActive());
  }

  w.act("EndSteps", {}, "TrainingMelt");
  EXPECT_FALSE(t.Training.isActive());
  EXPECT_EQ(w.text("TrainingEnd2"), "Training");
  // TrainingOn is still stored after the restart and would show the overlay by itself, so staying
  // hidden depends on TrainingEnd2 having been kept.
  w.restart();
  w.frame();
  EXPECT_FALSE(w.training().Training.isActive()) << "finished for good";
  EXPECT_TRUE(w.has("TrainingEnd2"));
}

}  // namespace
}  // namespace deepore::testing
