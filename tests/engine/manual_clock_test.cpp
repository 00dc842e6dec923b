// The clock the driver and the tests move by hand: whole microseconds that
// stop at the ends of their count instead of wrapping round.
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/manual_clock.h"

namespace deepore {
namespace {

constexpr double kMostSeconds = static_cast<double>(std::numeric_limits<int64_t>::max()) / 1e6;
constexpr double kLeastSeconds = static_cast<double>(std::numeric_limits<int64_t>::min()) / 1e6;

TEST(ManualClock, MovesPastTheEndsOfItsCountStopThere) {
  const LocalDateTime start{2027, 1, 1, 12, 0, 0, 0};
  const double startSeconds = toLocalSeconds(start);
  const struct {
    const char* what;
    std::vector<double> moves;
    double seconds;  // local seconds afterwards
  } cases[] = {
      {"thirty tenths are three seconds", std::vector<double>(30, 0.1), startSeconds + 3},
      {"far back, then further back", {-9.2e12, -1e11}, kLeastSeconds},
      {"far forward", {1e300}, kMostSeconds},
      {"forward past the end, then back a day", {1e300, -86400}, kMostSeconds - 86400},
      {"not a number moves nothing", {std::numeric_limits<double>::quiet_NaN()}, startSeconds},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ManualClock clock(start);
    for (double move : c.moves) clock.advance(move);
    EXPECT_DOUBLE_EQ(toLocalSeconds(clock.now()), c.seconds);
  }
}

}  // namespace
}  // namespace deepore
