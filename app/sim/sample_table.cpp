#include "app/sim/sample_table.h"

#include <sstream>

#include "platform/reflect.h"

namespace deepore::sim {
namespace {

std::vector<std::string> cellsOf(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

}  // namespace

const std::vector<double>& SampleRun::column(const std::string& name) const {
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
  const std::vector<std::string> names = cellsOf(line);
  if (names.empty() || names[0] != "policy") {
    error = "sim.csv does not start with a policy column";
    return runs;
  }
  for (int row = 2; std::getline(in, line); ++row) {
    if (line.empty()) continue;
    const std::vector<std::string> cells = cellsOf(line);
    if (cells.size() != names.size()) {
      error = "sim.csv row " + std::to_string(row) + " has " + std::to_string(cells.size()) + " cells, not " +
              std::to_string(names.size());
      return {};
    }
    uint64_t seed = 1;
    for (std::size_t c = 1; c < names.size(); ++c) {
      if (names[c] != "seed") continue;
      long long value = 0;
      if (!reflect::parseInteger(cells[c], 0, INT64_MAX, value)) {
        error = "sim.csv row " + std::to_string(row) + ": the seed " + cells[c] + " is not a whole number";
        return {};
      }
      seed = static_cast<uint64_t>(value);
    }
    if (runs.empty() || runs.back().policy != cells[0] || runs.back().seed != seed) runs.push_back({cells[0], seed, {}});
    for (std::size_t c = 1; c < names.size(); ++c) {
      if (names[c] == "seed") continue;
      double value = 0;
      if (!reflect::parseNumber(cells[c], value)) {
        error = "sim.csv row " + std::to_string(row) + ", column " + names[c] + ": " + cells[c] + " is not a number";
        return {};
      }
      runs.back().columns[names[c]].push_back(value);
    }
  }
  return runs;
}

}  // namespace deepore::sim
