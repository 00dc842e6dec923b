// One simulated run: a fresh game played by the bot with one policy for a
// number of game hours, leaving the app between visits and for the hours away
// each day (suspension, wall clock moved, resumption), sampled on a grid of
// game time. `SimRun` plays it step by step, so that a test or a benchmark can
// stop at any point and look at the game; `runPolicy` plays it to the end.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/driver/session.h"
#include "core/rules/game_rules.h"
#include "app/sim/bot.h"
#include "app/sim/policy.h"
#include "core/state/ores.h"

namespace deepore::sim {

struct RunOptions {
  double hours = 24;
  uint64_t seed = 1;
  double tapsPerSecond = -1;   // below 0: the policy's own
  double awayHoursPerDay = 8;  // the last hours of each day, asleep
  double sampleSeconds = 600;
  double frameSeconds = Bot::kFrameSeconds;  // of each frame in the app
  std::string dataDir;
  const Files* files = nullptr;  // the data files, read through it instead of dataDir's when given
  std::function<void(double done)> progress;  // 0..1, now and then
};

struct Sample {
  double hours = 0;
  double hoursInApp = 0;  // of those, in the app
  double depth = 0;
  int32_t level = 1;
  double xp = 0;
  double power = 0;      // tap power as the next tap uses it, timed boosts included
  double pickPower = 1;  // what the picks bought give: 1 + the sum of 2^k per pick k bought
  double money = 0;
  int32_t perkPoints = 0;
  int32_t smelterLevel = 1;
  std::array<double, kOreCount> raw{};
  std::array<double, kOreCount> smelted{};
  // What each source brought since the previous sample (the units are in
  // `deepore sim --help`).
  double incomeTaps = 0, incomeAutoMiners = 0, incomeSmelter = 0, incomeVideos = 0;
  bool operator==(const Sample&) const = default;
};

// Something the player got or did, at the game hours (and hours in the app)
// it happened: kinds "purchase", "smelt", "level", "rank", "video" and
// "auto-miner payout"; `what` names it, `amount` is the price paid or what
// it brought.
struct Event {
  double hours = 0;
  double hoursInApp = 0;
  std::string kind;
  std::string what;
  double amount = 0;
};

// The first time (game hours) something was reached; below 0: never.
struct Milestone {
  std::string what;
  double threshold;
  double hours = -1;
};

// A pick's first chance: when the smelted stock of its ore first reached its
// starting price, and what the pick power was then; when it was first bought.
struct PickDebut {
  double affordableHours = -1;  // below 0: never affordable
  double pickPowerThen = 0;
  double boughtHours = -1;
};

struct RunResult {
  std::string policy;
  uint64_t seed = 0;
  double tapsPerSecond = 0;
  std::vector<Sample> samples;
  std::vector<Event> events;  // in the order they happened
  std::string summary;        // how the policy plays
  std::vector<Milestone> depthBands, smelterLevels, levels;
  DepthBandTable bands;  // the depth bands the run played by
  std::array<PickDebut, kOreCount> picks{};
  BotCounts counts;
  double hoursInApp = 0;
  // What the auto-miners dug over the run: the reward counters of the mining
  // screen, which the bot never leaves.
  double autoMinerOre = 0;
};

class SimRun {
 public:
  SimRun(const Policy& policy, RunOptions options);
  ~SimRun();
  SimRun(const SimRun&) = delete;
  SimRun& operator=(const SimRun&) = delete;

  // Why the game could not be started; empty when it runs.
  const std::string& error() const { return error_; }
  bool done() const;
  // One frame in the app (with what the bot does in it), or, out of the app,
  // the whole time until the next visit: suspension, wall clock moved, and the
  // resumption at the next step.
  void step();
  // Steps until `hours` of game time have passed (or the run's end).
  void playUntil(double hours);
  // Samples up to the end and hands back the result. Call once, when done().
  RunResult finish();

  double hours() const { return now() / 3600; }
  bool inApp() const { return !suspended_; }
  drive::Session& session() { return *session_; }
  Bot& bot() { return *bot_; }

 private:
  double now() const;
  void sample(double t);
  void samplesUpTo(double t);
  void watchPicks(double pickPowerBefore);
  void watchMilestones();
  void watchLevel();
  void timeNewEvents();
  bool inAppAt(double t) const;
  double nextVisit(double t) const;
  void leaveUntil(double until);

  const Policy& policy_;
  RunOptions options_;
  double visitEverySeconds_, visitSeconds_;  // the policy's sessions
  std::string error_;
  std::unique_ptr<drive::Session> session_;
  std::unique_ptr<Bot> bot_;
  RunResult result_;
  std::array<int32_t, kOreCount> startingPrices_{};  // one per pick, as the new game had them
  double awakeSeconds_;
  double end_;
  double awaySeconds_ = 0, nextSample_ = 0, nextManage_ = 0, nextVideo_ = 0;
  std::size_t eventsTimed_ = 0;
  int32_t lastLevel_ = 1;
  std::array<double, 4> sourcesBefore_{};  // the income sources' totals at the previous sample
  bool suspended_ = false;
  int64_t progressTick_ = 0;
};

// Empty `error` on success; else why the game could not be started.
RunResult runPolicy(const Policy& policy, const RunOptions& options, std::string& error);

}  // namespace deepore::sim
