// Runs many (policy, seed) pairs at once, one worker thread per core. Every
// run has its own session (engine, store, clocks, random generators); what
// the game keeps process-wide is read-only tables built once, which C++ makes
// safe to build from any thread. So a run plays the same game on any thread,
// and the results come back in the order asked, whatever the number of jobs.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/sim/sim_run.h"

namespace deepore::sim {

struct PlannedRun {
  const Policy* policy;
  RunOptions options;  // its own progress callback is not used
};

// `jobs` workers at most (at least 1); `progress` gets the share of all the
// game time done, from any worker, one call at a time. `error` names the
// first run, in the plan's order, that could not start.
std::vector<RunResult> runAll(const std::vector<PlannedRun>& plan, unsigned jobs, std::string& error,
                              const std::function<void(double done)>& progress = {});

}  // namespace deepore::sim
