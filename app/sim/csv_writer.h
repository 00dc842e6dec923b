// The samples of every run as one CSV table, one row per policy and sample.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/sim/sim_run.h"

namespace deepore::sim {

std::vector<std::string> csvColumns();
void writeCsv(std::ostream& out, const std::vector<RunResult>& runs);

}  // namespace deepore::sim
