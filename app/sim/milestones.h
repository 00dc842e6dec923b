// milestones.csv: when each run first reached each depth band, smelter level
// and level, one row per policy, seed and milestone. The report's tables, the
// plots' reference lines and `sim compare` read these rows.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "app/sim/sim_run.h"

namespace deepore::sim {

struct MilestoneRow {
  std::string policy;
  uint64_t seed = 1;
  std::string group;  // "depth band", "smelter level", "level"
  std::string what;   // "100 m", "smelter level 2", "level 10"
  double threshold = 0;
  double hours = -1;  // below 0: never reached
};

extern const char* const kMilestoneGroups[3];

std::vector<MilestoneRow> milestoneRows(const std::vector<RunResult>& runs);
void writeMilestonesCsv(std::ostream& out, const std::vector<MilestoneRow>& rows);
// Empty `error` on success, else what is wrong and where.
std::vector<MilestoneRow> readMilestonesCsv(std::istream& in, std::string& error);

// The policies, in order of first appearance.
std::vector<std::string> policiesOf(const std::vector<MilestoneRow>& rows);
// The milestones of a group, in order, with their thresholds.
std::vector<MilestoneRow> milestonesOf(const std::vector<MilestoneRow>& rows, const std::string& group);
// The hours every seed of a policy took to a milestone.
std::vector<double> hoursTo(const std::vector<MilestoneRow>& rows, const std::string& policy, const std::string& what);

}  // namespace deepore::sim
