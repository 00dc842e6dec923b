// A UI handle's members through the driver's get and set: each kind reads
// as its members, a write keeps within the member's bounds, and a text that
// is not the member's value, a member the UI keeps and a member the kind
// does not have are refused with what is expected.
#include <gtest/gtest.h>

#include "app/driver_fixture.h"

namespace deepore::drive {
namespace {

using testing::Driver;
using testing::Json;

// Handles of each kind on the mining screen: Transition.ResourcePanel a
// Widget, Game.Bar a Label, Game.Health a ProgressBar (0..100), Bonuses.Fill
// a FillImage, PerkControler.Line[0] a ColorImage, HitHelper.Animator an
// AnimationHandle, Game.Sound a SoundHandle.
struct HandleMembers : ::testing::Test {
  // GoogleTest builds a new fixture for each test, so every test has its own session and no write
  // carries over to the next.
  Driver d;
  void SetUp() override {
    // value() checks with EXPECT, which does not stop the test: a scene that fails to load is
    // reported here and the test body still runs.
    d.value("scene mining");
    d.value("frame");
  }
};

// Reads each handle whole, then member by member, and expects both ways to agree. Only get
// commands run in between, so no frame can alter a value between the two reads.
TEST_F(HandleMembers, EachKindReadsAsItsMembers) {
  struct Case {
    const char* path;
    // In the order the driver answers them. The comparison sees the order because Json is the
    // ordered kind; a sorting one would give Game.Health as active, max, min, value.
    std::vector<const char*> members;
  } cases[] = {
      {"Transition.ResourcePanel", {"active"}},
      {"Game.Bar", {"active", "text"}},
      {"Game.Health", {"active", "value", "min", "max"}},
      {"Bonuses.Fill", {"active", "fill"}},
      {"PerkControler.Line[0]", {"active", "color"}},
      {"HitHelper.Animator", {"triggers", "bools"}},
      {"Game.Sound", {"playing", "plays", "playOnCreate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const Json handle = d.value(std::string("get ") + c.path);
    std::vector<std::string> members;
    for (const auto& [name, value] : handle.items()) {
      members.push_back(name);
      EXPECT_EQ(d.value(std::string("get ") + c.path + "." + name), value);
    }
    EXPECT_EQ(members, std::vector<std::string>(c.members.begin(), c.members.end()));
  }
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(d.value("get Game.Health"), (Json{{"active", true}, {"value", 100.0}, {"min", 0.0}, {"max", 100.0}}));
  EXPECT_EQ(d.value("get PerkControler.Line[0].color"), Json::array({255, 255, 255, 255}));
}

// The lines run in order in one session, so the Game.Health rows build on each other: max 10 reads
// back as 20 only because the row before left the minimum at 20. Moving or removing a row can
// change what later rows must show. ProgressBar::setMin alone would store 500 as given, so holding
// the minimum to the maximum of 100 belongs to the driver's set.
TEST_F(HandleMembers, WritesKeepWithinTheMembersBounds) {
  struct Case {
    // Text after the path may hold spaces unquoted, as in 12 of 100. In the quoted row C++ removes
    // one layer of escapes and the driver the other, leaving <b> "quoted".
    const char* line;
    Json shown;  // the member read back
  } cases[] = {
      {"set Transition.ResourcePanel.active true", true},
      {"set Game.Bar.text 12 of 100", "12 of 100"},
      {"set Game.Bar.text \"<b> \\\"quoted\\\"\"", "<b> \"quoted\""},
      {"set Game.Health.value 150", 100.0},
      {"set Game.Health.value -5", 0.0},
      {"set Game.Health.value 42.5", 42.5},
      {"set Game.Health.min 500", 100.0},  // at most the maximum
      {"set Game.Health.min 20", 20.0},
      {"set Game.Health.max 10", 20.0},  // at least the minimum
      {"set Game.Health.max 1e6", 1e6},
      {"set Bonuses.Fill.fill 2", 1.0},
      {"set Bonuses.Fill.fill -1", 0.0},
      {"set Bonuses.Fill.fill 0.25", 0.25},
      {"set PerkControler.Line[0].color [1, 2, 3, 0]", Json::array({1, 2, 3, 0})},
      {"set Game.Sound.playing true", true},
      {"set Game.Sound.playOnCreate true", true},
  };
  // A set answers with the value that was kept, not the one asked for, so its own answer serves as
  // the reading.
  for (const Case& c : cases) EXPECT_EQ(d.value(c.line), c.shown) << c.line;
}

// Covers texts that do not fit the member, members the UI keeps, members the kind lacks, and paths
// that stop at the handle or go past a member. A number out of range is not treated alike
// everywhere: a bar's value of 150 is cut to its maximum, but a colour part of 256 is refused, as
// is 1e400, which no double can hold.
TEST_F(HandleMembers, RefusalsSayWhatIsExpected) {
  const Json before = d.value("dump");
  struct Case {
    const char* line;
    // The whole message, compared exactly, so rewording a refusal or adding a member to a kind
    // means changing its rows here.
    const char* error;
  } cases[] = {
      {"set Transition.ResourcePanel.active yes", "Transition.ResourcePanel.active is a flag; expected true or false"},
      {"set Game.Sound.playing 1", "Game.Sound.playing is a flag; expected true or false"},
      {"set Game.Health.value lots", "Game.Health.value is a number; expected a decimal such as 0.5"},
      {"set Game.Health.max 1e400", "Game.Health.max is a number; expected a decimal such as 0.5"},
      {"set Bonuses.Fill.fill half", "Bonuses.Fill.fill is a number; expected a decimal such as 0.5"},
      {"set PerkControler.Line[0].color [1,2,3]",
       "PerkControler.Line[0].color is a colour; expected [r,g,b,a] with each from 0 to 255"},
      {"set PerkControler.Line[0].color [1,2,3,256]",
       "PerkControler.Line[0].color is a colour; expected [r,g,b,a] with each from 0 to 255"},
      {"set PerkControler.Line[0].color red",
       "PerkControler.Line[0].color is a colour; expected [r,g,b,a] with each from 0 to 255"},
      {"set Game.Sound.plays 3", "Game.Sound.plays is kept by the UI and cannot be set"},
      {"set HitHelper.Animator.triggers {}", "HitHelper.Animator.triggers is kept by the UI and cannot be set"},
      {"set HitHelper.Animator.bools {}", "HitHelper.Animator.bools is kept by the UI and cannot be set"},
      {"get Transition.ResourcePanel.text", "Transition.ResourcePanel is a Widget; its members are active"},
      {"set Game.Bar.fill 1", "Game.Bar is a Label; its members are active, text"},
      {"get Game.Health.fill", "Game.Health is a ProgressBar; its members are active, value, min, max"},
      {"get Bonuses.Fill.color", "Bonuses.Fill is a FillImage; its members are active, fill"},
      {"get PerkControler.Line[0].fill", "PerkControler.Line[0] is a ColorImage; its members are active, color"},
      {"get HitHelper.Animator.active", "HitHelper.Animator is a AnimationHandle; its members are triggers, bools"},
      {"get Game.Sound.volume", "Game.Sound is a SoundHandle; its members are playing, plays, playOnCreate"},
      {"get Game.Health[0]", "Game.Health is a UI handle; name one of its members, e.g. Game.Health.active"},
      {"get Game.Health.value.x", "Game.Health is a UI handle; name one of its members, e.g. Game.Health.active"},
      {"set Game.Health 3", "Game.Health is a UI handle; set one of its members, e.g. set Game.Health.active true"},
  };
  for (const Case& c : cases) EXPECT_EQ(d.error(c.line), c.error) << c.line;
  // One comparison after all the lines: no frame runs in between, so a difference comes from some
  // line above, but the failure does not say which.
  EXPECT_EQ(d.value("dump"), before) << "a refused write changes nothing";
}

}  // namespace
}  // namespace deepore::drive
