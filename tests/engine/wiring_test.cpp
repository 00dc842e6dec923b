// Wiring that is wrong says so once, when the scene is set up or the call is
// scheduled: a reference left pointing at nothing, a control bound to an
// operation the scene lacks, a delayed call by a name that is no operation,
// a setting that is missing or of the wrong kind.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/scenes/scene_settings.h"
#include "probe.h"

namespace deepore::testing {
namespace {

using Lines = std::vector<std::string>;

// A component that points at two probes; the scene wires only one.
struct Holder : Component {
  Probe* Target = nullptr;
  Probe* Spare = nullptr;
  template <class V>
  void describe(V& v) {
    v.field("Target", Target);
    v.field("Spare", Spare);
  }
};

// A scene "miswired": H's second reference left unwired, two controls bound
// to what the scene lacks and one bound without the number its operation takes.
SceneCatalog miswiredScenes(Journal& journal) {
  SceneCatalog catalog;
  catalog.scenes["miswired"] = [&journal](SceneBuilder& b) {
    Probe& a = b.add<Probe>("A");
    a.journal = &journal;
    b.add<Holder>("H").Target = &a;
    b.control("JumpButton", {{"A", "Jump", {}}});
    b.control("GoneButton", {{"Nobody", "Click", {}}});
    b.control("AddButton", {{"A", "Add", {}}});  // the press brings the number: wired
  };
  return catalog;
}

TEST(Wiring, AMissingReferenceAndAMiswiredControlAreWarnedOnceAtSetUp) {
  ProbeWorld w(miswiredScenes, nullptr);
  ASSERT_TRUE(w.engine->load("miswired"));
  EXPECT_EQ(w.log.take(), (Lines{"scene set-up: H.Spare refers to no component; H skips what needs it",
                                 "scene set-up: the control JumpButton cannot run: A has no operation Jump; its "
                                 "operations are Click, Add, Later",
                                 "scene set-up: the control GoneButton cannot run: no component named Nobody in "
                                 "the scene"}));
  for (int i = 0; i < 3; ++i) w.engine->frame(0.02);
  EXPECT_EQ(w.log.take(), Lines{}) << "said once, not every frame";
}

TEST(Wiring, ADelayedCallByAWrongNameIsRefusedWhenScheduled) {
  ProbeWorld w(miswiredScenes, nullptr);
  ASSERT_TRUE(w.engine->load("miswired"));
  w.log.take();
  struct Case {
    const char* operation;
    std::string line;
  } cases[] = {
      {"Jump", "invokeLater refused: A has no operation Jump; its operations are Click, Add, Later"},
      {"Add", "invokeLater refused: A.Add takes an integer argument, e.g. Add 1"},
  };
  for (const auto& c : cases) {
    w.probe("A").invokeLater(c.operation, 0.01);
    EXPECT_EQ(w.log.take(), Lines{c.line});
  }
  w.probe("A").invokeLater("Later", 0.01);
  EXPECT_EQ(w.log.take(), Lines{});
  w.journal.take();
  for (int i = 0; i < 3; ++i) w.engine->frame(0.02);
  EXPECT_EQ(w.log.take(), Lines{}) << "nothing refused queued to fail later";
  const Lines ran = w.journal.take();
  EXPECT_EQ(std::count(ran.begin(), ran.end(), "A.Later"), 1);
}

TEST(Wiring, ASettingMissingOrOfTheWrongKindIsWarnedOnce) {
  const reflect::Json settings = reflect::Json::parse(R"({"mining": {"stoneReward": 2, "cycles": "many"}})");
  struct Case {
    const char* group;
    const char* key;
    Lines warnings;
  } cases[] = {
      {"mining", "stoneReward", {}},
      {"mining", "missing", {"setting mining.missing is missing; the built-in value stays"}},
      {"nowhere", "stoneReward", {"setting nowhere.stoneReward is missing; the built-in value stays"}},
      {"mining", "cycles", {"setting mining.cycles is not a number; the built-in value stays"}},
  };
  for (const auto& c : cases) {
    SceneBuilder scene(&settings, nullptr);
    double value = 1;
    readSetting(scene, {c.group, c.key}, value);
    EXPECT_EQ(scene.warnings(), c.warnings) << c.group << "." << c.key;
  }
}

}  // namespace
}  // namespace deepore::testing
