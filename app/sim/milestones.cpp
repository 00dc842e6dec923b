#include "app/sim/milestones.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "platform/reflect.h"

namespace deepore::sim {
namespace {

std::string number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

}  // namespace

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
    out << r.policy << ',' << r.seed << ',' << r.group << ',' << r.what << ',' << number(r.threshold) << ','
        << (r.hours < 0 ? std::string() : number(r.hours)) << '\n';
}

std::vector<MilestoneRow> readMilestonesCsv(std::istream& in, std::string& error) {
  std::vector<MilestoneRow> rows;
  std::string line;
  std::getline(in, line);
  for (int n = 2; std::getline(in, line); ++n) {
    if (line.empty()) continue;
    std::vector<std::string> cells;
    std::stringstream cellsIn(line);
    for (std::string cell; std::getline(cellsIn, cell, ',');) cells.push_back(cell);
    if (line.back() == ',') cells.emplace_back();
    MilestoneRow row;
    long long seed = 0;
    if (cells.size() != 6 || !reflect::parseInteger(cells[1], 0, INT64_MAX, seed) ||
        !reflect::parseNumber(cells[4], row.threshold) || (!cells[5].empty() && !reflect::parseNumber(cells[5], row.hours))) {
      error = "milestones.csv row " + std::to_string(n) + " is not policy,seed,group,milestone,threshold,hours";
      return {};
    }
    row.policy = cells[0];
    row.seed = static_cast<uint64_t>(seed);
    row.group = cells[2];
    row.what = cells[3];
    rows.push_back(std::move(row));
  }
  return rows;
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
    if (std::none_of(out.begin(), out.end(), [&r](const MilestoneRow& o) { return o.what == r.what; })) out.push_back(r);
  }
  return out;
}

std::vector<double> hoursTo(const std::vector<MilestoneRow>& rows, const std::string& policy, const std::string& what) {
  std::vector<double> out;
  for (const MilestoneRow& r : rows)
    if (r.policy == policy && r.what == what) out.push_back(r.hours);
  return out;
}

}  // namespace deepore::sim
