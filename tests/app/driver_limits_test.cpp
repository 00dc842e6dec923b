// How far one command may move the game's clocks: lines at each limit are
// taken, lines just past it are refused at once and change nothing, whatever
// the number (1e300, 1e18, a frame time of 1e-300).
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/driver_fixture.h"

namespace deepore::drive {
namespace {

using testing::Driver;
using testing::Json;

// Everything a refused line must leave as it was: the game, the store, the
// wall clock and the frame clock (`frames 0` answers it while the app runs).
Json snapshot(Driver& d) {
  return {{"dump", d.value("dump")}, {"clock", d.value("clock")}, {"frameTime", d.run("frames 0")}};
}

// A suspended app refuses frames only after their limits are checked, so a
// line at a limit that would run for hours is shown to be within it there.
TEST(DriverLimits, LinesAtEachLimitAreTakenAndJustPastItRefusedChangingNothing) {
  const struct {
    const char* setup;  // a line run first, or ""
    const char* line;
    const char* says;  // part of the refusal; "" when the line is taken
  } cases[] = {
      // One frame: at most an hour.
      {"", "frame 3600", ""},
      {"", "frame 3600.001", "at most 3600 seconds"},
      {"", "frame 1e9", "at most 3600 seconds"},
      {"", "frame 1e300", "at most 3600 seconds"},
      {"", "frames 2 3600.001", "at most 3600 seconds"},
      {"", "frames 10 1e300", "at most 3600 seconds"},
      {"", "run 10 3601", "at most 3600 seconds"},
      // One command: at most ten years of frame time.
      {"suspend", "frames 87660 3600", "suspended"},
      {"", "frames 87661 3600", "315576000 seconds (ten years)"},
      {"suspend", "run 315576000 3600", "suspended"},
      {"", "run 315576000.5 3600", "315576000 seconds (ten years)"},
      {"", "run 1e18", "315576000 seconds (ten years)"},
      {"", "run 1e300", "315576000 seconds (ten years)"},
      // ... in at most 2^40 frames, however short.
      {"suspend", "run 1 1e-12", "suspended"},
      {"", "run 1 1e-300", "in at most 1099511627776 frames"},
      {"suspend", "frames 1099511627776 1e-9", "suspended"},
      {"", "frames 1099511627777 1e-9", "in at most 1099511627776 frames"},
      // The wall clock: 01/02/1970 00:00:00 to 12/31/9999 23:59:59.
      {"clock \"01/02/1970 00:00:01\"", "clock -1", ""},
      {"clock \"01/02/1970 00:00:00\"", "clock -0.001", "outside 01/02/1970 00:00:00 to 12/31/9999 23:59:59"},
      {"", "clock \"01/01/1970 23:59:59\"", "outside 01/02/1970 00:00:00"},
      {"", "clock -9.2e12", "outside 01/02/1970 00:00:00"},
      {"", "clock -1e300", "outside 01/02/1970 00:00:00"},
      {"", "clock \"12/31/9999 23:59:59\"", ""},
      {"clock \"12/31/9999 23:59:58\"", "clock +1", ""},
      {"clock \"12/31/9999 23:59:59\"", "clock +0.001", "to 12/31/9999 23:59:59"},
      {"", "clock +1e300", "to 12/31/9999 23:59:59"},
      // ... which frames carry along.
      {"clock \"12/31/9999 22:59:59\"", "frame 3600", ""},
      {"clock \"12/31/9999 23:00:00\"", "frame 3600", "to 12/31/9999 23:59:59"},
      {"clock \"12/31/9999 23:59:00\"", "run 59 0.5", ""},
      {"clock \"12/31/9999 23:59:00\"", "run 60 0.5", "to 12/31/9999 23:59:59"},
      {"clock \"12/31/9999 23:59:59\"", "frames 1 0.5", "to 12/31/9999 23:59:59"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.setup) + " | " + c.line);
    Driver d;
    d.value("scene mining");
    if (*c.setup) d.value(c.setup);
    if (!*c.says) {
      d.value(c.line);
      continue;
    }
    const Json before = snapshot(d);
    const std::string error = d.error(c.line);
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_EQ(snapshot(d), before);
  }
}

// Where a taken line leaves the clocks, at the limits.
TEST(DriverLimits, LinesAtTheLimitsMoveTheClocksAllTheWay) {
  Driver d;
  d.value("scene mining");
  EXPECT_DOUBLE_EQ(d.value("frame 3600").get<double>(), 3600.0);
  EXPECT_EQ(d.value("clock"), "01/01/2027 13:00:00");
  EXPECT_EQ(d.value("clock \"12/31/9999 22:59:59\""), "12/31/9999 22:59:59");
  d.value("frame 3600");
  EXPECT_EQ(d.value("clock"), "12/31/9999 23:59:59");
  EXPECT_EQ(d.value("clock -253402214399"), "01/02/1970 00:00:00");
}

TEST(DriverLimits, TheHelpSaysTheLimits) {
  const std::string help = Session::help();
  for (const char* part : {"at most 3600 seconds", "315576000 seconds (ten years)", "1099511627776 frames",
                           "01/02/1970 00:00:00 to 12/31/9999 23:59:59"})
    EXPECT_NE(help.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace deepore::drive
