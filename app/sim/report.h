// report.md: when each run reached each depth band, smelter level and the
// levels 10, 30, 60 and 93, and the longest stretches without progress.
#pragma once

#include <ostream>
#include <vector>

#include "app/sim/sim_run.h"

namespace deepore::sim {

// The stretch of a run with the most time in the app in which a measure did
// not grow: time away cannot grow it, so it does not count.
struct Stall {
  double fromHours = 0, toHours = 0;
  double hoursInApp = 0;
  bool untilEnd = false;  // still stalled when the run ended
  Sample at;              // the state when it began
};
enum class Measure { Depth, TapPower, Level };
Stall longestStall(const RunResult& run, Measure measure);

void writeReport(std::ostream& out, const std::vector<RunResult>& runs, const RunOptions& options);

}  // namespace deepore::sim
