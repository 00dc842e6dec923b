// sim.csv read back: one run per policy and seed, each column a list of
// values by sample. The plots are drawn from it, for a run just played and
// for `sim compare` alike, so both show what the file holds.
#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace deepore::sim {

struct SampleRun {
  std::string policy;
  uint64_t seed = 1;  // 1 in files written before runs had seeds
  std::map<std::string, std::vector<double>> columns;
  // Empty when the file has no such column.
  const std::vector<double>& column(const std::string& name) const;
};

// Rows in the order of the file; empty `error` on success, else what is wrong and where.
std::vector<SampleRun> readSimCsv(std::istream& in, std::string& error);

}  // namespace deepore::sim
