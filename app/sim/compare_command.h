// `deepore sim compare A B --out DIR`: two earlier runs' outputs side by side,
// read from the files they wrote (sim.csv, milestones.csv, report.md's
// header), so no game is played: the plots with both runs' lines (B dashed),
// and compare.md with each run's command line and data files, which data
// files differ, and the times to each milestone with their differences.
#pragma once

#include <string>
#include <vector>

#include "app/sim/charts.h"
#include "app/sim/run_header.h"

namespace deepore::sim {

struct RunOutputs {
  std::string folder;
  RunHeader header;
  bool hasHeader = false;
  Tuning tuning;
  std::string samplesText, milestonesText;  // as written, to tell identical runs
};

// Empty on success, else what is missing or wrong.
std::string readRunOutputs(const std::string& folder, const std::string& name, RunOutputs& out);
void writeComparison(std::ostream& out, const RunOutputs& a, const RunOutputs& b);

std::string compareHelpText();
// `args` are the words after `sim compare`; the exit status (0 done, 2 bad
// arguments, 1 an output that could not be read or written).
int runCompare(const std::vector<std::string>& args);

}  // namespace deepore::sim
