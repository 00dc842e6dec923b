#include "app/sim/sim_run.h"

#include <cmath>

#include "core/smelter/melt_rules.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"

namespace deepore::sim {
namespace {

constexpr double kDay = 86400;

std::vector<Milestone> depthBandMilestones() {
  std::vector<Milestone> out;
  for (double metre : {100.0, 1000.0, 10000.0, 50000.0, 150000.0, 300000.0, 1000000.0})
    out.push_back({std::to_string(static_cast<int64_t>(metre)) + " m", metre});
  return out;
}

std::vector<Milestone> smelterMilestones() {
  std::vector<Milestone> out;
  for (int level = melt_rules::kFirstLevel + 1; level <= melt_rules::kLastLevel; ++level)
    out.push_back({"smelter level " + std::to_string(level), static_cast<double>(level)});
  return out;
}

std::vector<Milestone> levelMilestones() {
  std::vector<Milestone> out;
  for (int level : {10, 30, 60, 93}) out.push_back({"level " + std::to_string(level), static_cast<double>(level)});
  return out;
}

void reach(std::vector<Milestone>& milestones, double value, double hours) {
  for (Milestone& m : milestones)
    if (m.hours < 0 && value >= m.threshold) m.hours = hours;
}

// The schedule: awake for the first 24 - away hours of each day; within them,
// in the app for the first visitSeconds of every visitEverySeconds.
struct Schedule {
  const Policy& policy;
  double awakeSeconds;

  bool inApp(double t) const {
    const double dayTime = std::fmod(t, kDay);
    if (dayTime >= awakeSeconds) return false;
    return std::fmod(dayTime, policy.visitEverySeconds) < policy.visitSeconds;
  }
  // The next time at or after t at which a visit starts.
  double nextVisit(double t) const {
    const double dayStart = std::floor(t / kDay) * kDay;
    const double next = dayStart + (std::floor((t - dayStart) / policy.visitEverySeconds) + 1) * policy.visitEverySeconds;
    return next - dayStart < awakeSeconds ? next : dayStart + kDay;
  }
};

}  // namespace

RunResult runPolicy(const Policy& policy, const RunOptions& options, std::string& error) {
  RunResult result;
  result.policy = policy.name;
  result.tapsPerSecond = options.tapsPerSecond >= 0 ? options.tapsPerSecond : policy.tapsPerSecond;
  result.depthBands = depthBandMilestones();
  result.smelterLevels = smelterMilestones();
  result.levels = levelMilestones();

  drive::Options driveOptions;
  driveOptions.seed = options.seed;
  driveOptions.dataDir = options.dataDir;
  drive::Session session(driveOptions);
  error = session.startError();
  if (error.empty() && session.run("scene mining").rfind("{\"ok\":true", 0) != 0)
    error = "the mining scene does not load; is --data the game's data folder?";
  if (!error.empty()) return result;

  Bot bot(session);
  const Schedule schedule{policy, (24 - options.awayHoursPerDay) * 3600};
  const double end = options.hours * 3600;
  double awaySeconds = 0, nextSample = 0, nextManage = 0, nextVideo = policy.videoEverySeconds;
  bool suspended = false;
  auto now = [&] { return bot.secondsInApp() + awaySeconds; };

  auto sample = [&](double t) {
    const Resource& r = bot.resource();
    const ResourceValue& v = bot.values();
    Sample s;
    s.hours = t / 3600;
    s.hoursInApp = bot.secondsInApp() / 3600;
    s.depth = r.Metr;
    s.level = v.LvL;
    s.xp = v.Xp;
    s.power = r.Power;
    s.money = v.Money;
    s.perkPoints = v.Perk;
    s.smelterLevel = r.LvMelt;
    for (int ore = 0; ore < kOreCount; ++ore) {
      s.raw[ore] = bot.resource().stock(ore)[0];
      s.smelted[ore] = bot.resource().stock(ore)[1];
    }
    result.samples.push_back(s);
  };
  auto samplesUpTo = [&](double t) {
    while (nextSample <= t && nextSample <= end) {
      sample(nextSample);
      nextSample += options.sampleSeconds;
    }
  };
  auto milestones = [&](double t) {
    const double hours = t / 3600;
    reach(result.depthBands, bot.resource().Metr, hours);
    reach(result.smelterLevels, bot.resource().LvMelt, hours);
    reach(result.levels, bot.values().LvL, hours);
  };

  int64_t progressTick = 0;
  for (double t = now(); t < end; t = now()) {
    samplesUpTo(t);
    if (!schedule.inApp(t)) {
      // Out of the app until the next visit: the wall clock alone moves.
      const double until = std::fmin(schedule.nextVisit(t), end);
      if (!suspended) session.run("suspend");
      suspended = true;
      samplesUpTo(until);
      char jump[64];
      std::snprintf(jump, sizeof jump, "clock +%.3f", until - t);
      session.run(jump);
      awaySeconds += until - t;
      continue;
    }
    if (suspended) {
      session.run("resume");
      suspended = false;
      nextManage = 0;  // a visit starts by looking after everything
    }
    bot.playFrame(result.tapsPerSecond);
    const double inApp = bot.secondsInApp();
    if (inApp >= nextManage) {
      bot.manage();
      nextManage = bot.secondsInApp() + policy.manageEverySeconds;
    }
    if (inApp >= nextVideo) {
      bot.watchVideo();
      nextVideo = bot.secondsInApp() + policy.videoEverySeconds;
    }
    milestones(now());
    if (options.progress && ++progressTick % 2000 == 0) options.progress(now() / end);
  }
  samplesUpTo(end);
  if (options.progress) options.progress(1);
  result.counts = bot.counts();
  result.hoursInApp = bot.secondsInApp() / 3600;
  return result;
}

}  // namespace deepore::sim
