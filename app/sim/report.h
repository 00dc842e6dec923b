// report.md: what the command line, data folder and data files were; when
// each policy reached each depth band, smelter level and the levels 10, 30,
// 60 and 93; each pick's debut (when it first became affordable and what it
// added to the tap power then); and the longest stretches without progress,
// over the whole run and within each depth band. Over several seeds each
// figure is the seeds' median with their 10th to 90th percentile.
#pragma once

#include <cstddef>
#include <ostream>
#include <vector>

#include "app/sim/run_header.h"
#include "app/sim/sim_run.h"

namespace deepore::sim {

// The stretch with the most time in the app in which a measure did not grow:
// time away cannot grow it, so it does not count.
struct Stall {
  double fromHours = 0, toHours = 0;
  double hoursInApp = 0;
  bool untilEnd = false;  // still stalled when the samples ended
  Sample at;              // the state when it began
};
// Tap power is measured without the timed boosts (pick power): a boost that
// happens to be on at one sample would otherwise hide the growth after it.
enum class Measure { Depth, PickPower, Level };
// Over the samples [first, last] of a run; by default all of them. Time at
// the last level is no stall: nothing is left to reach.
Stall longestStall(const RunResult& run, Measure measure, std::size_t first = 0, std::size_t last = SIZE_MAX);

// The samples of a run in the spawner's depth band `band`: false when the
// run never was in it.
bool bandSamples(const RunResult& run, int band, std::size_t& first, std::size_t& last);

// `runs` hold every seed of each policy, policy by policy.
void writeReport(std::ostream& out, const std::vector<RunResult>& runs, const RunOptions& options,
                 const RunHeader& header);

}  // namespace deepore::sim
