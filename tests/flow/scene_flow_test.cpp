// Moving between scenes (fades, the loading screen, leaving the mining
// screen) and between the mining screen's panels.
#include <gtest/gtest.h>

#include "core/flow/loading.h"
#include "core/flow/melt_animation.h"
#include "core/flow/scene_list.h"
#include "core/flow/village_sound.h"
#include "flow/flow_world.h"

namespace deepore::testing {
namespace {

// Follows the whole way in: the cover lifts, the control starts a fade, and the loading screen
// passes on to the mining screen.
TEST(Fades, TheCoverLiftsAfterTheBeginAndTheStartControlLeadsToTheMiningScreen) {
  FlowWorld w;
  w.startAt("start");
  EXPECT_TRUE(w.decay().ScreenOn.isActive());
  // The two checks bracket the moment: still covered after 0.5 seconds of frames, uncovered after
  // 0.7.
  w.run(0.5);
  EXPECT_TRUE(w.decay().ScreenOn.isActive());
  w.run(0.2);
  EXPECT_FALSE(w.decay().ScreenOn.isActive());

  std::string error;
  // Only queues the press, and gives a reason if it is refused. The operation runs in the frame
  // that follows.
  ASSERT_TRUE(w.engine->queuePress("Decay", "NextLevel", kLoadingScene, &error)) << error;  // the start control
  w.frame();
  EXPECT_TRUE(w.decay().ScreenOff.isActive());
  w.run(0.5);
  EXPECT_EQ(w.engine->sceneName(), "start");
  // Stops at the very frame the scene changes, because the loading screen moves on in its own
  // first frame and one frame more would miss it. The limit of 10 frames makes a fade that never
  // ends fail the check below instead of hanging.
  for (int i = 0; i < 10 && w.engine->sceneName() == "start"; ++i) w.frame(0.05);
  EXPECT_EQ(w.engine->sceneName(), "loading");
  w.frame();  // the loading screen's first frame asks for the mining screen
  EXPECT_EQ(w.engine->sceneName(), "mining");
}

// The first scene's continue control fades out into the start screen.
TEST(Fades, TheFirstScenesContinueControlLeadsToTheStartScreen) {
  FlowWorld w;
  w.startAt("first");
  EXPECT_TRUE(w.decay().ScreenOn.isActive());
  std::string error;
  ASSERT_TRUE(w.engine->queuePress("Decay", "NextLevel", kStartScene, &error)) << error;  // the continue control
  w.frame();
  EXPECT_TRUE(w.decay().ScreenOff.isActive());
  EXPECT_EQ(w.engine->sceneName(), "first");
  // At most 20 frames of 0.05, one second in all, for the fade to end.
  for (int i = 0; i < 20 && w.engine->sceneName() == "first"; ++i) w.frame(0.05);
  EXPECT_EQ(w.engine->sceneName(), "start");
}

// Leaving writes every record the next scene reads before it fades out.
TEST(Fades, LeavingTheMiningScreenSavesTheStateThenGoesToTheStartScreen) {
  FlowWorld w;
  w.startAt("mining");
  // Deleted first, so that finding them later proves that leaving wrote them and not the scene's
  // start. The store's keys are the Base64 form of the record names.
  for (const char* record : {"Value", "SetHeshValue", "ValueTimerSaver2", "ValueTimerSaver3", "MeltDownData"})
    w.store.deleteKey(Base64::Encode(record));
  w.press("GoNextScene");  // the leave control
  w.frame();
  // Checked one frame after the press, while the fade is still running, so the records cannot come
  // from the next scene.
  for (const char* record : {"Value", "SetHeshValue", "ValueTimerSaver2", "ValueTimerSaver3", "MeltDownData"})
    EXPECT_TRUE(w.has(record)) << record;
  w.run(0.7);
  EXPECT_EQ(w.engine->sceneName(), "start");
}

// A load whose progress and end the test sets by hand.
struct FakeLoad : SceneLoad {
  float shownProgress = 0;
  bool done = false;
  float progress() const override { return shownProgress; }
  bool isDone() const override { return done; }
};

TEST(LoadingScreen, ShowsTheProgressWithPreparedAsFull) {
  FlowWorld w;
  w.startAt("mining");  // any scene: the loading screen is built alone below
  // Belongs to no scene: it is attached to the running engine by hand, and its handles are bound
  // below to states that the test can read.
  Loading loading;
  FakeLoad* load = nullptr;
  loading.attach(w.engine.get(), "Loading");
  loading.SceneNum = 3;
  // Replaces the real scene load. The loading screen owns the load it is given; the test keeps a
  // plain pointer to steer it, good only as long as the screen holds the load.
  loading.useLoader([&load](Component&, std::string_view) {
    auto made = std::make_unique<FakeLoad>();
    load = made.get();
    return made;
  });
  UiState fill, text;
  fill.kind = UiKind::FillImage;
  text.kind = UiKind::Label;
  loading.LoadingImg.bind(&fill);
  loading.LoadText.bind(&text);

  // A progress of 0.9 counts as full, so the shown part is the progress divided by 0.9: 0.45 gives
  // 0.5, shown as "50%".
  const std::pair<float, std::pair<float, const char*>> steps[] = {
      {0.45f, {0.5f, "50%"}}, {0.9f, {1.0f, "100%"}}};
  // Called by hand, since no scene set-up does it for this component. It asks the loader for the
  // load, so the pointer is set only from here on.
  loading.onBegin();
  ASSERT_NE(load, nullptr);
  for (const auto& [progress, shown] : steps) {
    load->shownProgress = progress;
    w.frame();
    EXPECT_FLOAT_EQ(fill.fill, shown.first) << progress;
    EXPECT_EQ(text.text, shown.second) << progress;
  }
  load->done = true;
  // A progress of 0.1 would show as about 11%, so a text still at 100% proves that the finished
  // load was not read again.
  load->shownProgress = 0.1f;
  w.frame();
  EXPECT_EQ(text.text, "100%") << "no update once the load is done";
}

// One panel of the mining screen. The pointer to member lets the same test bodies reach each panel
// by its row in the table.
struct PanelCase {
  const char* operation;
  Widget Transition::*panel;
  // Seconds between going back and the panel being hidden.
  double delay;
};
const PanelCase kPanels[] = {
    {"GoToResource", &Transition::ResourcePanel, 1.2},
    {"GoToShop", &Transition::ShopPanel, 1.0},
    {"GoToInfo", &Transition::InfoPanel, 1.1},
    {"GoToMeltDown", &Transition::MeltDown, 1.0},
};

class PanelSwitch : public ::testing::TestWithParam<PanelCase> {
 protected:
  // Presses the panel's control and runs the frame that carries it out. Argument 0 opens the
  // panel, 1 goes back, and 2 changes nothing. A failed ASSERT here leaves only this helper, not
  // the test that called it.
  void go(FlowWorld& w, int32_t argument) {
    std::string error;
    ASSERT_TRUE(w.engine->queuePress("Transition", GetParam().operation, argument, &error)) << error;
    w.frame();
  }
};

TEST_P(PanelSwitch, OpensAtOnceAndHidesTheDelayAfterGoingBack) {
  const PanelCase& c = GetParam();
  FlowWorld w;
  w.startAt("mining");
  Transition& t = w.transition();
  Widget& panel = t.*c.panel;
  panel.setActive(false);  // closed, whatever the starting look
  go(w, 0);
  EXPECT_TRUE(panel.isActive());
  // The sample panel gives way to the opened one and returns at once on going back, while the
  // other lingers for its delay.
  EXPECT_FALSE(t.SamplePanel.isActive());
  go(w, 1);
  EXPECT_TRUE(t.SamplePanel.isActive());
  EXPECT_TRUE(panel.isActive());
  // Looks just before and just after the hide is due: for a delay of 1.2, after 1.1 seconds and
  // again after 1.25.
  w.run(c.delay - 0.1);
  EXPECT_TRUE(panel.isActive()) << "its closing animation still plays";
  w.run(0.15);
  EXPECT_FALSE(panel.isActive());
  EXPECT_TRUE(t.SamplePanel.isActive());

  // By now the panel is hidden and the sample panel shown, and both must stay so.
  go(w, 2);  // neither open nor back
  EXPECT_FALSE(panel.isActive());
  EXPECT_TRUE(t.SamplePanel.isActive());
}

TEST_P(PanelSwitch, APanelReopenedBeforeItsHideIsDueStaysShown) {
  const PanelCase& c = GetParam();
  FlowWorld w;
  w.startAt("mining");
  Widget& panel = w.transition().*c.panel;
  go(w, 0);
  go(w, 1);
  // Reopens halfway, then waits a full delay. With a delay of 1.0 the first hide was due at 1.0,
  // the panel reopens at 0.5, and the check comes at 1.5, when a hide left pending would have
  // struck.
  w.run(c.delay / 2);
  go(w, 0);
  w.run(c.delay);
  EXPECT_TRUE(panel.isActive());
  EXPECT_FALSE(w.transition().SamplePanel.isActive());
  // Reopening must drop only the hide that was pending, not keep later ones from working.
  go(w, 1);  // going back again still hides it
  w.run(c.delay + 0.1);
  EXPECT_FALSE(panel.isActive());
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelSwitch, ::testing::ValuesIn(kPanels),
                         [](const auto& info) { return std::string(info.param.operation); });

// A plain TEST, run once and not for each panel. The runs above are registered as
// Panels/PanelSwitch, so the names do not clash.
TEST(PanelSwitch, TheSmelterControlShowsThePanelWithItsBackControlAndOpenFlag) {
  FlowWorld w;
  w.startAt("mining");
  w.press("GoMelt");
  w.frame();
  EXPECT_TRUE(w.transition().MeltDown.isActive());
  EXPECT_TRUE(w.transition().ButtonBack.isActive());
  EXPECT_FALSE(w.transition().SamplePanel.isActive());
  // The flag is expected to be false while the panel is shown.
  EXPECT_FALSE(w.get<MeltAnimation>("MeltPanelAnimation").Animator.getBool("IsOpenMelt"));
}

// Each cue plays its own sound and no other.
TEST(Sounds, EachVillageCuePlaysItsOwnSound) {
  // Used twice: the outer loop presses each cue, and the inner one looks at the sounds of all 14.
  const std::pair<const char*, SoundHandle VillageSound::*> cues[] = {
      {"DontBuyVillage", &VillageSound::ErrorVillage},    {"BuyVillagePlay", &VillageSound::BuyVillage},
      {"ClearPlay", &VillageSound::ClearMarket},          {"BuyMarketPlay", &VillageSound::BuyMarket},
      {"PlusMarket", &VillageSound::PlusCountMarket},     {"MinusMarket", &VillageSound::MinusCountMarket},
      {"PlusForge", &VillageSound::PlusCountForge},       {"MinusForge", &VillageSound::MinusCountForge},
      {"PlusSend", &VillageSound::PlusCountSend},         {"MinusSend", &VillageSound::MinusCountSend},
      {"RestoreOnePlay", &VillageSound::RestoreOne},      {"RelaxOnePlay", &VillageSound::RelaxOne},
      {"RestoreTwoPlay", &VillageSound::RestoreTwo},      {"RelaxTwoPlay", &VillageSound::RelaxTwo},
  };
  for (const auto& [operation, played] : cues) {
    SCOPED_TRACE(operation);
    // A new world for each cue, so that the play counts start from zero.
    FlowWorld w;
    w.startAt("mining");
    VillageSound& sounds = w.get<VillageSound>("VillageSound");
    w.press(operation, "VillageSound");
    w.frame();
    // Exactly one play for the pressed cue and none for the others, so a sound played twice fails
    // as well as a wrong one.
    for (const auto& [other, sound] : cues) EXPECT_EQ((sounds.*sound).state()->plays, sound == played ? 1 : 0) << other;
  }
}

}  // namespace
}  // namespace deepore::testing
