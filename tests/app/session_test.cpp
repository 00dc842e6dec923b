// The driver's protocol: one JSON answer per command, refusals that say what
// was expected and change nothing, and the commands that move time and state.
#include <random>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/driver_fixture.h"

namespace deepore::drive {
namespace {

using testing::Driver;
using testing::Json;

// Uses session.run() directly because such lines answer with an empty text, not a JSON object.
// They also leave allOk() true, so a script may hold notes without counting as failed.
TEST(Session, BlankAndCommentLinesAreNotCommands) {
  Driver d;
  EXPECT_EQ(d.session.run(""), "");
  EXPECT_EQ(d.session.run("   "), "");
  EXPECT_EQ(d.session.run("# a note"), "");
  EXPECT_TRUE(d.session.allOk());
}

// Each value is checked twice: `set` answers with what it stored, and `get` then reads it back
// from the component.
TEST(Session, FieldsReadAndWriteByPathWithTheirTypes) {
  Driver d;
  d.value("scene mining");
  struct Case {
    std::string path, text;
    // Carries the type as well as the value: the same kind of typed text becomes a decimal, a
    // whole number, a boolean or a string according to the field. In the quoted case the outer
    // quotes go, the leading spaces stay and the escaped quote becomes a plain one.
    Json expected;
  } cases[] = {
      {"Resource.Power", "2.5", 2.5},
      {"Resource.Stone[0]", "1e6", 1e6},
      {"Resource.LvMelt", "-3", -3},
      {"Resource.OnFlag", "false", false},
      {"Resource.BuyText[21]", "Buy now", "Buy now"},
      {"Resource.BuyText[0]", "\"  quoted \\\" text\"", "  quoted \" text"},
      {"ResourceValue.LvlUp[91]", "true", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(d.value("set " + c.path + " " + c.text), c.expected);
    EXPECT_EQ(d.value("get " + c.path), c.expected);
  }
  // A path without an index answers the whole array. Only element 0 was set, so the other three
  // still hold 0.
  EXPECT_EQ(d.value("get Resource.Stone"), Json::array({1e6, 0.0, 0.0, 0.0}));
}

// A refusal must come before any effect. The dump covers the scene, components and store, so a
// half-done `set`, `store-set` or `scene` would show in the comparison at the end.
TEST(Session, RefusalsSayWhatWasExpectedAndChangeNothing) {
  Driver d;
  d.value("scene mining");
  // Taken after the scene is loaded, so that loading is not mistaken for a change made by a
  // refused line.
  const Json before = d.value("dump");
  struct Case {
    std::string line, errorPart;
  } cases[] = {
      {"fly", "unknown command fly"},
      {"scene nowhere", "the scenes are"},
      {"frame -1", "above 0"},
      {"frames ten", "frames takes a count"},
      {"get Nobody.Hp", "no component named Nobody"},
      {"get Resource.Nothing", "has no field Nothing"},
      {"get Resource.Stone[4]", "Resource.Stone[0] to Resource.Stone[3]"},
      {"get Resource.Stone[", "bad path"},
      {"get Resource.Power.x", "single value"},
      {"set Resource.LvMelt 1.5", "expected a whole number"},
      {"set Resource.LvMelt 99999999999", "expected a whole number"},
      {"set Resource.Power lots", "expected a decimal"},
      {"set Resource.OnFlag maybe", "expected true or false"},
      {"set Resource.Stone 3", "holds several values"},
      {"set Resource.Power", "set takes a path and a value"},
      {"press Resource.Nothing", "its operations are"},
      {"press Resource.SetParams 3", "takes no argument"},
      {"press Resource", "Component.Operation"},
      {"press-control", "press-control takes a control's name"},
      {"press-control NoSuchButton", "no scene has a control named NoSuchButton"},
      {"press-control ContinueButton", "a control of the first scene, and the mining scene has none"},
      {"press-control MeltPlusButton 2", "MeltPlusButton takes no argument"},
      {"rng Nobody 1", "no component named Nobody"},
      {"rng Resource x", "not a whole number"},
      {"clock yesterday", "MM/DD/YYYY HH:MM:SS"},
      {"clock \"13/01/2027 00:00:00\"", "MM/DD/YYYY HH:MM:SS"},
      {"store-set Auto1 float 1", "int or string"},
      {"store-set Auto1 int one", "whole number"},
      {"physics", "physics-mode manual"},
      {"physics-mode fast", "auto or manual"},
      {"resume", "not suspended"},
  };
  for (const auto& c : cases) {
    std::string error = d.error(c.line);
    // Only a part of the message is matched, so its wording may grow around the part that tells
    // the user what to do.
    EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.line << " -> " << error;
  }
  EXPECT_EQ(d.value("dump"), before);
  // Refused lines leave the state alone but are still remembered, so the session as a whole no
  // longer counts as clean.
  EXPECT_FALSE(d.session.allOk());
}

// Two gates in turn: after `suspend` only `resume` lets frames run again, and after `quit` even
// loading a scene is refused until `restart`. The restart leaves no scene, so one is loaded before
// the last frame.
TEST(Session, NoticesGateTheCommandsThatNeedARunningApp) {
  Driver d;
  d.value("scene mining");
  d.value("suspend");
  EXPECT_NE(d.error("frame").find("suspended; send resume first"), std::string::npos);
  EXPECT_NE(d.error("suspend").find("suspended"), std::string::npos);
  d.value("resume");
  d.value("frame");
  d.value("quit");
  EXPECT_NE(d.error("frame").find("send restart"), std::string::npos);
  EXPECT_NE(d.error("scene mining").find("send restart"), std::string::npos);
  d.value("restart");
  EXPECT_EQ(d.value("dump")["scene"], nullptr) << "a restart loads no scene";
  d.value("scene mining");
  d.value("frame");
}

TEST(Session, FramesMoveTheFrameAndWallClocks) {
  Driver d;
  d.value("scene mining");
  EXPECT_EQ(d.value("clock"), "01/01/2027 12:00:00");
  // The answer is the total frame time so far: 30 frames of 0.1 s make 3.0. The next line runs 2
  // seconds in steps of 0.5 s, giving 5.0, and the wall clock then stands 5 seconds past noon. 0.1
  // has no exact binary form, hence the comparison that allows for rounding.
  EXPECT_DOUBLE_EQ(d.value("frames 30 0.1").get<double>(), 3.0);
  EXPECT_DOUBLE_EQ(d.value("run 2 0.5").get<double>(), 5.0);
  EXPECT_EQ(d.value("clock"), "01/01/2027 12:00:05");
  EXPECT_EQ(d.value("clock +3600"), "01/01/2027 13:00:05");
  // One day back from January 1 crosses both a month and a year.
  EXPECT_EQ(d.value("clock -86400"), "12/31/2026 13:00:05");
  EXPECT_EQ(d.value("clock \"02/28/2028 23:59:59\""), "02/28/2028 23:59:59");
  EXPECT_EQ(d.value("clock +1"), "02/29/2028 00:00:00") << "2028 is a leap year";
  d.value("suspend");
  EXPECT_EQ(d.value("clock +10"), "02/29/2028 00:00:10") << "the wall clock moves while suspended";
}

// `store` shows plain key names and `store-raw` the names as kept; the values are the same in
// both. A string value runs to the end of the line, so it may contain spaces without quotes.
TEST(Session, StoreCommandsUseEncodedKeyNames) {
  Driver d;
  d.value("store-set Auto1 string AutoCaveng1 with spaces");
  d.value("store-set SliderRound int 42");
  EXPECT_EQ(d.value("store"), (Json{{"Auto1", "AutoCaveng1 with spaces"}, {"SliderRound", 42}}));
  EXPECT_EQ(d.value("store-raw"), (Json{{"QXV0bzE=", "AutoCaveng1 with spaces"}, {"U2xpZGVyUm91bmQ=", 42}}));
  d.value("store-del Auto1");
  EXPECT_EQ(d.value("store"), (Json{{"SliderRound", 42}}));
  d.value("restart");
  EXPECT_EQ(d.value("store"), (Json{{"SliderRound", 42}})) << "a restart keeps the store";
}

// The answer is the number of draws now waiting, not the number just given: two, then three. A
// second `rng` therefore adds to the queue and does not replace it.
TEST(Session, ForcedDrawsQueueForTheNamedComponent) {
  Driver d;
  d.value("scene mining");
  EXPECT_EQ(d.value("rng Resource 790 941"), 2);
  EXPECT_EQ(d.value("rng Resource 5"), 3);
}

TEST(Session, DumpHoldsSceneComponentsHandlesAndStore) {
  Driver d;
  d.value("scene mining");
  Json dump = d.value("dump");
  EXPECT_EQ(dump["scene"], "mining");
  // An ASSERT, since the next line indexes into this component.
  ASSERT_TRUE(dump["components"].contains("Resource"));
  EXPECT_EQ(dump["components"]["Resource"]["Power"], 1.0);
  EXPECT_TRUE(dump["handles"].is_object());
  EXPECT_TRUE(dump["store"].is_object());
}

// Whatever the line, the answer must be a JSON object with an `ok` member. No word is empty or
// starts with #, so no line here may be answered with nothing.
TEST(Session, ArbitraryLinesNeverBreakTheProtocol) {
  Driver d;
  d.value("scene mining");
  // Includes a number beyond a double's range, an unclosed quote and bytes that are not UTF-8,
  // which an answer quoting them must still turn into valid JSON. Suspend and quit are left out,
  // so the scene can be loaded again at any point.
  const std::vector<std::string> words = {"scene", "frame", "frames", "run", "tap", "press", "get", "set",
                                          "clock", "rng", "store-set", "store-del", "physics", "physics-mode",
                                          "Resource.Stone[", "Resource.Power", "[3]", "-1", "1e309", "\"",
                                          "\xff\xfe", "mining", "int", "string", ".", "..", "Resource..x"};
  // A fixed seed, so each run tries the same lines and a failure can be repeated.
  std::mt19937 random(7);
  for (int i = 0; i < 3000; ++i) {
    std::string line;
    const int n = static_cast<int>(random() % 4);
    // The bound is inclusive, so n from 0 to 3 gives one to four words.
    for (int w = 0; w <= n; ++w) line += (w ? " " : "") + words[random() % words.size()];
    if (line == "restart") continue;
    const std::string answer = d.session.run(line);
    // With exceptions off, a bad answer parses to a discarded value that is not an object, so the
    // check below fails and prints the line that caused it.
    Json parsed = Json::parse(answer, nullptr, false);
    ASSERT_TRUE(parsed.is_object() && parsed.contains("ok")) << line << " -> " << answer;
    if (d.run("get Resource.Power")["ok"] != true) d.value("scene mining");  // a line left no scene
  }
}

}  // namespace
}  // namespace deepore::drive
