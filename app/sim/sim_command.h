// `deepore sim`: its options, and running it to the output folder.
#pragma once

#include <string>
#include <vector>

namespace deepore::sim {

struct CommandOptions {
  double hours = 0;
  std::string policy = "all";  // all, a shipped policy's name, or a policy file
  uint64_t seed = 1;
  int seeds = 1;  // seed, seed + 1, ...
  unsigned jobs = 0;  // 0: one worker per core this process may use
  double tapsPerSecond = -1;  // below 0: each policy's own
  double awayHoursPerDay = 8;
  double fps = 10;  // frames a second in the app
  std::string outDir = "sim-out";
  std::string dataDir;
  bool help = false;
};

// Reads the arguments after `sim`; empty on success, else what is wrong.
std::string parseOptions(const std::vector<std::string>& args, CommandOptions& options);
// Lists the policies shipped in `dataDir`.
std::string helpText(const std::string& dataDir);

// The worker threads for runs: the cores this process may use.
unsigned coresAvailable();

// The whole command (or `sim compare`); the exit status (0 done, 2 bad
// options, 1 a failed run or write).
int runCommand(int argc, char** argv, const std::string& defaultDataDir);

}  // namespace deepore::sim
