// The runs' events as rows (policy, seed, event), from the runs just played
// or read back from an earlier run's events.csv, for the event plots.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <vector>

#include "app/sim/sim_run.h"

namespace deepore::sim {

struct EventRow {
  std::string policy;
  uint64_t seed = 1;
  Event event;
};

std::vector<EventRow> eventRows(const std::vector<RunResult>& runs);
// events.csv: policy,seed,hours,hours_in_app,kind,what,amount. Empty
// `error` on success, else what is wrong and where.
std::vector<EventRow> readEventsCsv(std::istream& in, std::string& error);

}  // namespace deepore::sim
