/*
 * Flattens the milestones of runs into rows, writes and reads those rows as CSV, and answers
 * simple queries over them. Rows from either source have the same form, so the queries work on
 * both. They keep the order of the rows, which milestoneRows sets by run, then group, then
 * milestone.
 */
#include "app/sim/milestones.h"

#include <algorithm>

#include "app/driver/text_parsers.h"
#include "app/sim/csv_cells.h"

namespace deepore::sim {

// Indexed in step with `lists` in milestoneRows: reordering one without the other puts milestones
// under the wrong group.
const char* const kMilestoneGroups[3] = {"depth band", "smelter level", "level"};

std::vector<MilestoneRow> milestoneRows(const std::vector<RunResult>& runs) {
  const std::vector<Milestone> RunResult::*lists[] = {&RunResult::depthBands, &RunResult::smelterLevels,
                                                      &RunResult::levels};
  std::vector<MilestoneRow> rows;
  for (const RunResult& run : runs)
    for (std::size_t g = 0; g < std::size(lists); ++g)
      for (const Milestone& m : run.*lists[g])
        rows.push_back({run.policy, run.seed, kMilestoneGroups[g], m.what, m.threshold, m.hours});
  return rows;
}

void writeMilestonesCsv(std::ostream& out, const std::vector<MilestoneRow>& rows) {
  out << "policy,seed,group,milestone,threshold,hours\n";
  for (const MilestoneRow& r : rows)
    out << csvCell(r.policy) << ',' << r.seed << ',' << r.group << ',' << csvCell(r.what) << ','
        << csvNumber(r.threshold) << ',' << (r.hours < 0 ? std::string() : csvNumber(r.hours)) << '\n';
}

std::vector<MilestoneRow> readMilestonesCsv(std::istream& in, std::string& error) {
  std::vector<MilestoneRow> rows;
  const bool read = readRows(in, "milestones.csv", "policy,seed,group,milestone,threshold,hours",
                             [&rows](const std::vector<std::string>& cells) {
                               // The writer leaves the hours cell blank for a milestone never
                               // reached, and the -1 set here stays when the cell is empty, so the
                               // mark survives the round trip.
                               rows.push_back({cells[0], 0, cells[2], cells[3], 0, -1});
                               return csvSeed(cells[1], rows.back().seed) &&
                                      drive::parseNumber(cells[4], rows.back().threshold) &&
                                      (cells[5].empty() || drive::parseNumber(cells[5], rows.back().hours));
                             },
                             error);
  return read ? rows : std::vector<MilestoneRow>{};
}

std::vector<std::string> policiesOf(const std::vector<MilestoneRow>& rows) {
  std::vector<std::string> out;
  for (const MilestoneRow& r : rows)
    if (std::find(out.begin(), out.end(), r.policy) == out.end()) out.push_back(r.policy);
  return out;
}

std::vector<MilestoneRow> milestonesOf(const std::vector<MilestoneRow>& rows, const std::string& group) {
  std::vector<MilestoneRow> out;
  for (const MilestoneRow& r : rows) {
    if (r.group != group) continue;
    // The first row with a name stands for all runs. Its policy, seed and hours belong to that one
    // run, so only the name and threshold speak for the group.
    if (std::none_of(out.begin(), out.end(), [&r](const MilestoneRow& o) { return o.what == r.what; })) out.push_back(r);
  }
  return out;
}

std::vector<double> hoursTo(const std::vector<MilestoneRow>& rows, const std::string& policy, const std::string& what) {
  // One entry per matching row; a seed that never got there adds a value below 0, which a caller
  // must set apart before averaging.
  std::vector<double> out;
  for (const MilestoneRow& r : rows)
    if (r.policy == policy && r.what == what) out.push_back(r.hours);
  return out;
}

}  // namespace deepore::sim
