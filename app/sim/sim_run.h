// One simulated run: a fresh game played by the bot with one policy for a
// number of game hours, leaving the app between visits and for the hours away
// each day (suspension, wall clock moved, resumption), sampled on a grid of
// game time.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/sim/bot.h"
#include "app/sim/policy.h"
#include "core/state/ores.h"

namespace deepore::sim {

struct RunOptions {
  double hours = 24;
  uint64_t seed = 1;
  double tapsPerSecond = -1;   // below 0: the policy's own
  double awayHoursPerDay = 8;  // the last hours of each day, asleep
  double sampleSeconds = 60;
  std::string dataDir;
  std::function<void(double done)> progress;  // 0..1, now and then
};

struct Sample {
  double hours = 0;
  double hoursInApp = 0;  // of those, in the app
  double depth = 0;
  int32_t level = 1;
  double xp = 0;
  double power = 0;
  double money = 0;
  int32_t perkPoints = 0;
  int32_t smelterLevel = 1;
  std::array<double, kOreCount> raw{};
  std::array<double, kOreCount> smelted{};
  bool operator==(const Sample&) const = default;
};

// The first time (game hours) something was reached; below 0: never.
struct Milestone {
  std::string what;
  double threshold;
  double hours = -1;
};

struct RunResult {
  std::string policy;
  double tapsPerSecond = 0;
  std::vector<Sample> samples;
  std::vector<Milestone> depthBands, smelterLevels, levels;
  BotCounts counts;
  double hoursInApp = 0;
};

// Empty `error` on success; else why the game could not be started.
RunResult runPolicy(const Policy& policy, const RunOptions& options, std::string& error);

}  // namespace deepore::sim
