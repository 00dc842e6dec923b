/*
 * Parses sim.csv into runs, starting a new one whenever the policy or seed differs from the row
 * before, and appends every other cell to the column of its name. The first bad row ends the
 * reading with an error and no runs.
 */
#include "app/sim/sample_table.h"

#include "app/driver/text_parsers.h"
#include "app/sim/csv_cells.h"

namespace deepore::sim {

const std::vector<double>& SampleRun::column(const std::string& name) const {
  // Static, so that the reference returned for an unknown column stays valid after the call.
  static const std::vector<double> kNone;
  const auto found = columns.find(name);
  return found == columns.end() ? kNone : found->second;
}

std::vector<SampleRun> readSimCsv(std::istream& in, std::string& error) {
  std::vector<SampleRun> runs;
  std::string line;
  if (!std::getline(in, line)) {
    error = "sim.csv is empty";
    return runs;
  }
  const std::vector<std::string> names = csvCells(line);
  if (names.empty() || names[0] != "policy") {
    error = "sim.csv does not start with a policy column";
    return runs;
  }
  // Counts from 2 because the header is row 1; blank lines count too, so the number matches the
  // file.
  for (int row = 2; std::getline(in, line); ++row) {
    if (line.empty()) continue;
    const std::vector<std::string> cells = csvCells(line);
    if (cells.size() != names.size()) {
      error = "sim.csv row " + std::to_string(row) + " has " + std::to_string(cells.size()) + " cells, not " +
              std::to_string(names.size());
      return {};
    }
    // Looked up before any value is stored, as the seed decides which run the row belongs to.
    uint64_t seed = 1;
    for (std::size_t c = 1; c < names.size(); ++c) {
      if (names[c] != "seed") continue;
      if (!csvSeed(cells[c], seed)) {
        error = "sim.csv row " + std::to_string(row) + ": the seed " + cells[c] + " is not a whole number";
        return {};
      }
    }
    if (runs.empty() || runs.back().policy != cells[0] || runs.back().seed != seed) runs.push_back({cells[0], seed, {}});
    for (std::size_t c = 1; c < names.size(); ++c) {
      if (names[c] == "seed") continue;
      double value = 0;
      if (!drive::parseNumber(cells[c], value)) {
        error = "sim.csv row " + std::to_string(row) + ", column " + names[c] + ": " + cells[c] + " is not a number";
        return {};
      }
      runs.back().columns[names[c]].push_back(value);
    }
  }
  return runs;
}

}  // namespace deepore::sim
