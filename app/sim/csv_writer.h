// The runs as CSV tables: sim.csv, one row per policy and sample;
// events.csv, one row per event; purchases.csv, one row per purchase with
// the time since the one before.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/sim/sim_run.h"

namespace deepore::sim {

std::vector<std::string> csvColumns();
void writeCsv(std::ostream& out, const std::vector<RunResult>& runs);
void writeEventsCsv(std::ostream& out, const std::vector<RunResult>& runs);
void writePurchasesCsv(std::ostream& out, const std::vector<RunResult>& runs);

}  // namespace deepore::sim
