// `deepore sim`: its options, and running it to the output folder.
#pragma once

#include <string>
#include <vector>

namespace deepore::sim {

struct CommandOptions {
  double hours = 0;
  std::string policy = "all";
  uint64_t seed = 1;
  double tapsPerSecond = -1;  // below 0: each policy's own
  double awayHoursPerDay = 8;
  std::string outDir = "sim-out";
  std::string dataDir;
  bool help = false;
};

// Reads the arguments after `sim`; empty on success, else what is wrong.
std::string parseOptions(const std::vector<std::string>& args, CommandOptions& options);
std::string helpText();

// The whole command; the exit status (0 done, 2 bad options, 1 a failed run or write).
int runCommand(int argc, char** argv, const std::string& defaultDataDir);

}  // namespace deepore::sim
