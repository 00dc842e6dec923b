// Time away, through the driver as a player meets it: every way of leaving the
// game and coming back credits the time between once, to the auto-miners and
// to a running smelt, and the welcome-back summary tells it; a clock set back
// credits nothing.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/driver_fixture.h"

namespace deepore::drive {
namespace {

using testing::Driver;
using testing::Json;

constexpr double kSmeltSeconds = 50000;  // long enough to outlast every absence here
// Miner 1 digs 0.25 plain stone a cycle; miner 3 1.25 of one of five ores.
constexpr double kPerCycle = 0.25 + 1.25;

// A game on the mining screen, in English, with auto-miners 1 and 3 and a
// long smelt running, its panel left for the stone; then a save, so that the
// stamps mark this moment.
void setUp(Driver& d) {
  d.value("scene first");
  d.value("scene mining");
  for (const char* miner : {"1", "3"})  // as their purchases leave them
    d.value(std::string("store-set Auto") + miner + " string AutoCaveng" + miner);
  d.value("set Resource.Stone[0] 30");
  testing::startLongSmelt(d, static_cast<int>(kSmeltSeconds));
  d.value("frames 90");
  d.value("press AutoSave.SaveNow");
  d.value("frame");
}

// The seconds the smelt still needs once its panel has applied all it is owed.
double smeltLeft(Driver& d) {
  return d.value("get SampleData.Seconds").get<double>() - d.value("get Resource.TimerMelt").get<double>() -
         d.value("get SampleData.SampleTimer").get<double>() - d.value("get TimerMelt.SetTime").get<double>();
}

double sum(const Json& values) {
  double total = 0;
  for (const Json& v : values) total += v.get<double>();
  return total;
}

struct Way {
  const char* what;
  std::vector<std::string> leave;  // then the clock moves on by `away` seconds
  double away;
  std::vector<std::string> back;
  // Seconds before the clock moves that are credited too: play since the last
  // save (its progress is lost with a kill), time on another screen, or time
  // suspended before a quit.
  double before;
};

const std::vector<std::string> kStart = {"scene first", "scene mining"};

std::vector<std::string> andThen(std::vector<std::string> first, const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

TEST(TimeAway, EveryWayOfLeavingIsCreditedOnce) {
  const Way ways[] = {
      {"suspended and resumed", {"suspend"}, 3630, {"resume"}, 0},
      {"quit and started again", {"quit"}, 3630, andThen({"restart"}, kStart), 0},
      {"killed right after a save, started again", {}, 3630, andThen({"restart"}, kStart), 0},
      {"killed 20 s after a save, started again", {"run 20"}, 3630, andThen({"restart"}, kStart), 20},
      {"suspended, killed while away, started again", {"suspend"}, 7230, andThen({"restart"}, kStart), 0},
      {"hidden and closed, opened again", {"suspend", "quit"}, 7230, andThen({"restart"}, kStart), 0},
      {"suspended, quit an hour later, started again", {"suspend", "clock +3600", "quit"}, 3630,
       andThen({"restart"}, kStart), 3600},
      {"left for the start screen, back after a while", {"press-control LeaveButton", "frames 120"}, 630,
       {"scene mining"}, 2},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    Driver d(testing::withShippedData());
    setUp(d);
    const double stoneBefore = d.value("get Resource.Stone[0]").get<double>();
    const double smeltBefore = smeltLeft(d);
    for (const std::string& line : way.leave) d.value(line);
    d.value("clock +" + std::to_string(way.away));
    for (const std::string& line : way.back) d.value(line);
    d.value("frame");

    // The stamps keep whole seconds: what is credited carries a fraction more.
    const double credited = d.value("get TimerAuto.Times").get<double>();
    EXPECT_GE(credited, way.away + way.before);
    EXPECT_LT(credited, way.away + way.before + 1.1);
    const double cycles = std::floor(credited / 60);
    EXPECT_DOUBLE_EQ(sum(d.value("get Game.Rewarded")), cycles * kPerCycle) << "every cycle run at once";
    const double stones = d.value("get Game.Rewarded[0]").get<double>();  // both miners dig plain stone
    EXPECT_GE(stones, cycles * 0.25);
    EXPECT_NEAR(smeltLeft(d), smeltBefore - credited, 0.05);

    EXPECT_EQ(d.value("get AwayReport.Panel")["active"], true);
    EXPECT_EQ(d.value("get AwayReport.Seconds").get<double>(), credited);
    EXPECT_EQ(d.value("get AwayReport.Ore"), d.value("get Game.Rewarded"));
    char shown[64];
    std::snprintf(shown, sizeof shown, "Stone: %g", stones);
    EXPECT_EQ(d.value("get AwayReport.OreText[0]")["text"], shown);
    const std::string smelt = d.value("get AwayReport.SmeltText")["text"];
    EXPECT_EQ(smelt.rfind("Time left on your smelt: ", 0), 0u) << smelt;

    // Collected once: the summary only tells, the reward panel pays, and
    // coming back again at once brings nothing more.
    d.value("press AwayReport.Close");
    d.value("press Game.ExitReward");
    d.value("run 0.6");
    EXPECT_EQ(d.value("get Resource.Stone[0]").get<double>(), stoneBefore + std::nearbyint(stones));
    d.value("suspend");
    d.value("resume");
    d.value("frame");
    d.value("press Game.ExitReward");
    d.value("run 0.6");
    EXPECT_EQ(d.value("get Resource.Stone[0]").get<double>(), stoneBefore + std::nearbyint(stones));
    EXPECT_EQ(d.value("get AwayReport.Panel")["active"], false) << "a second away for no time shows nothing";

    const double beforeOpening = smeltLeft(d);
    d.value("press-control MeltButton");
    d.value("frame");
    EXPECT_NEAR(d.value("get SampleData.Seconds").get<double>(), beforeOpening - 1, 0.01)
        << "the panel applies it all; its countdown takes its first second at once";
  }
}

// The device clock moved while the game was away (by hand, a time zone, summer
// time): set back, nothing is credited, owed time stays, the smelt is not
// lengthened and no summary shows; the next absence counts from the moment
// the clock was found set back. Moved forward, it is time away like any.
TEST(TimeAway, AClockMovedWhileAwayNeverTakesAnythingBack) {
  struct Case {
    const char* what;
    std::string clock;
    bool credited;
  } cases[] = {
      {"back 1 hour", "clock -3600", false},
      {"back 3 days", "clock -259200", false},
      {"back to 2 January 1970", "clock \"01/02/1970 00:00:00\"", false},
      {"forward 10 years", "clock \"01/01/2037 12:00:00\"", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Driver d(testing::withShippedData());
    setUp(d);
    const double smeltBefore = smeltLeft(d);
    const double rewardedBefore = sum(d.value("get Game.Rewarded"));
    d.value("suspend");
    d.value(c.clock);
    d.value("resume");
    int frames = 1;
    d.value("frame");
    for (; c.credited && frames < 600 && d.value("get AwayReport.Panel")["active"] != true; ++frames) d.value("frame");
    EXPECT_EQ(d.value("get AwayReport.Panel")["active"], c.credited);
    for (const char* miner : {"1", "3"}) EXPECT_GE(d.value(std::string("get TimerAuto.Auto") + miner), 0);
    if (c.credited) {
      const double credited = d.value("get TimerAuto.Times").get<double>();
      EXPECT_GT(credited, 3652.0 * 86400);
      EXPECT_DOUBLE_EQ(sum(d.value("get Game.Rewarded")), rewardedBefore + std::floor(credited / 60) * kPerCycle);
      EXPECT_LE(frames, 60) << "ten years of two miners caught up within a second of frames";
      EXPECT_EQ(d.value("get AwayReport.SmeltText")["text"], "Your smelt is done! Collect it at the smelter.");
      continue;
    }
    EXPECT_EQ(d.value("get TimerAuto.Times"), 0);
    EXPECT_EQ(sum(d.value("get Game.Rewarded")), rewardedBefore);
    EXPECT_NEAR(smeltLeft(d), smeltBefore, 0.05) << "never lengthened";
    d.value("suspend");
    d.value("clock +120");
    d.value("resume");
    d.value("frame");
    EXPECT_NEAR(d.value("get TimerAuto.Times").get<double>(), 120, 1.1) << "counted from the moment it was found";
    EXPECT_NEAR(smeltLeft(d), smeltBefore - d.value("get TimerAuto.Times").get<double>(), 0.05);
  }
}

// Back after 8 hours with miner 1 and the reward panel closed at once: the
// whole 8 hours' 120 stones are paid, and what was not yet a cycle stays owed.
TEST(TimeAway, ClosingTheRewardPanelEarlyPaysEverythingAndDropsNothing) {
  Driver d(testing::withShippedData());
  d.value("scene first");
  d.value("scene mining");
  d.value("store-set Auto1 string AutoCaveng1");
  d.value("frame");
  d.value("quit");
  d.value("restart");
  d.value("clock +28830");
  d.value("scene mining");
  d.value("frame");
  d.value("press Game.ExitReward");
  d.value("run 0.6");
  EXPECT_EQ(d.value("get Resource.Stone[0]"), 120.0);
  const double left = d.value("get TimerAuto.Auto1").get<double>();
  EXPECT_GE(left, 30);
  EXPECT_LT(left, 31.1);
  d.value("suspend");
  d.value("clock +30");
  d.value("resume");
  d.value("frame");
  EXPECT_EQ(d.value("get Game.Rewarded[0]"), 120.25) << "the 30 s left and 30 s more make a cycle";
}

}  // namespace
}  // namespace deepore::drive
