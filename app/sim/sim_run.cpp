#include "app/sim/sim_run.h"

#include <cmath>
#include <cstdio>

#include "core/economy/shop_helper.h"
#include "core/mining/game.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"
#include "engine/engine.h"

namespace deepore::sim {
namespace {

constexpr double kDay = 86400;

// The first metre of every depth band after the first.
std::vector<Milestone> depthBandMilestones(const DepthBandTable& bands) {
  std::vector<Milestone> out;
  for (int band = 1; band < kDepthBands; ++band) {
    const double metre = bands.bands[band].firstMetre;
    out.push_back({std::to_string(static_cast<int64_t>(metre)) + " m", metre});
  }
  return out;
}

std::vector<Milestone> smelterMilestones(const SmelterTable& smelter) {
  std::vector<Milestone> out;
  for (int level = SmelterTable::kFirstLevel + 1; level <= smelter.lastLevel(); ++level)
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

double pickPowerOf(const Resource& r) {
  double power = 1;
  for (int pick = 0; pick < kShopItems; ++pick) power += r.BuyCount[pick] * pickPower(pick);
  return power;
}

double sumOf(const std::array<double, kOreCount>& stocks) {
  double sum = 0;
  for (double units : stocks) sum += units;
  return sum;
}

}  // namespace

// The schedule: awake for the first 24 - away hours of each day; within them,
// in the app for the first visitSeconds of every visitEverySeconds.
bool SimRun::inAppAt(double t) const {
  const double dayTime = std::fmod(t, kDay);
  if (dayTime >= awakeSeconds_) return false;
  return std::fmod(dayTime, visitEverySeconds_) < visitSeconds_;
}

// The next time after t at which a visit starts.
double SimRun::nextVisit(double t) const {
  const double dayStart = std::floor(t / kDay) * kDay;
  const double next = dayStart + (std::floor((t - dayStart) / visitEverySeconds_) + 1) * visitEverySeconds_;
  return next - dayStart < awakeSeconds_ ? next : dayStart + kDay;
}

SimRun::SimRun(const Policy& policy, RunOptions options)
    : policy_(policy),
      options_(std::move(options)),
      awakeSeconds_((24 - options_.awayHoursPerDay) * 3600),
      end_(options_.hours * 3600) {
  visitEverySeconds_ = policy.sessionEverySeconds;
  visitSeconds_ = std::fmin(policy.sessionSeconds, visitEverySeconds_);
  result_.policy = policy.name;
  result_.summary = policy.summary();
  result_.seed = options_.seed;
  result_.tapsPerSecond = options_.tapsPerSecond >= 0 ? options_.tapsPerSecond : policy.tapsPerSecond;
  nextVideo_ = policy.videoEverySeconds;

  drive::Options driveOptions;
  driveOptions.seed = options_.seed;
  driveOptions.dataDir = options_.dataDir;
  driveOptions.files = options_.files;
  session_ = std::make_unique<drive::Session>(driveOptions);
  if (const GameRules* rules = session_->rules()) {
    result_.depthBands = depthBandMilestones(rules->depthBands);
    result_.smelterLevels = smelterMilestones(rules->smelter);
    result_.bands = rules->depthBands;
  }
  result_.levels = levelMilestones();
  bot_ = std::make_unique<Bot>(*session_, policy_, result_.events, options_.frameSeconds);
  error_ = session_->startError();
  if (error_.empty()) error_ = bot_->startNewGame();
  if (error_.empty()) startingPrices_ = bot_->resource().Costs;
}

SimRun::~SimRun() = default;

double SimRun::now() const { return bot_->secondsInApp() + awaySeconds_; }

bool SimRun::done() const { return !error_.empty() || now() >= end_; }

void SimRun::sample(double t) {
  Resource& r = bot_->resource();
  const ResourceValue& v = bot_->values();
  Sample s;
  s.hours = t / 3600;
  s.hoursInApp = bot_->secondsInApp() / 3600;
  s.depth = r.Metr;
  s.level = v.LvL;
  s.xp = v.Xp;
  s.power = r.Power;
  s.pickPower = pickPowerOf(r);
  s.money = v.Money;
  s.perkPoints = v.Perk;
  s.smelterLevel = r.LvMelt;
  for (int ore = 0; ore < kOreCount; ++ore) {
    s.raw[ore] = r.stock(ore)[0];
    s.smelted[ore] = r.stock(ore)[1];
  }
  // Raw ore comes from taps and auto-miners and goes to the smelter; smelted
  // ore comes from the smelter and goes to picks; money comes from videos.
  const Flows& f = bot_->flows();
  const std::array<double, 4> sources = {sumOf(s.raw) + f.rawSpent - f.autoMinerPaid, f.autoMinerPaid,
                                         sumOf(s.smelted) + f.smeltedSpent, f.videoMoney};
  s.incomeTaps = sources[0] - sourcesBefore_[0];
  s.incomeAutoMiners = sources[1] - sourcesBefore_[1];
  s.incomeSmelter = sources[2] - sourcesBefore_[2];
  s.incomeVideos = sources[3] - sourcesBefore_[3];
  sourcesBefore_ = sources;
  result_.samples.push_back(s);
}

void SimRun::samplesUpTo(double t) {
  while (nextSample_ <= t && nextSample_ <= end_) {
    sample(nextSample_);
    nextSample_ += options_.sampleSeconds;
  }
}

// Only the bot's moves collect smelts and buy picks, so the debuts are looked
// at after each of them. A pick the move bought was affordable in it, and the
// bot buys as soon as it can: the pick power then is the one before the move.
void SimRun::watchPicks(double pickPowerBefore) {
  Resource& r = bot_->resource();
  const double hours = now() / 3600;
  for (int pick = 0; pick < kShopItems; ++pick) {
    PickDebut& debut = result_.picks[pick];
    if (debut.affordableHours < 0 && (r.BuyCount[pick] > 0 || r.stock(pick)[1] >= startingPrices_[pick])) {
      debut.affordableHours = hours;
      debut.pickPowerThen = pickPowerBefore;
    }
    if (debut.boughtHours < 0 && r.BuyCount[pick] > 0) debut.boughtHours = hours;
  }
}

void SimRun::watchMilestones() {
  const double hours = now() / 3600;
  reach(result_.depthBands, bot_->resource().Metr, hours);
  reach(result_.smelterLevels, bot_->resource().LvMelt, hours);
  reach(result_.levels, bot_->values().LvL, hours);
}

// Each new level (with the perk points it granted) and the rank name the
// screen shows for it.
void SimRun::watchLevel() {
  const ResourceValue& v = bot_->values();
  if (v.LvL <= lastLevel_) return;
  const double inApp = bot_->secondsInApp() / 3600;
  for (int level = lastLevel_ + 1; level <= v.LvL; ++level)
    result_.events.push_back({0, inApp, "level", "level " + std::to_string(level), double(session_->rules()->levels.levels[level - 1].perkPoints)});
  if (const auto* game = static_cast<const Game*>(session_->engine().find("Game")))
    result_.events.push_back({0, inApp, "rank", game->NamedRanks.text(), double(v.LvL)});
  lastLevel_ = v.LvL;
}

// The bot times its events in the app only; the time away so far is the
// same for all of a step's events.
void SimRun::timeNewEvents() {
  for (; eventsTimed_ < result_.events.size(); ++eventsTimed_) {
    Event& e = result_.events[eventsTimed_];
    e.hours = e.hoursInApp + awaySeconds_ / 3600;
  }
}

// Out of the app until `until`: the app is suspended, the wall clock alone
// moves, and the next step in the app resumes it.
void SimRun::leaveUntil(double until) {
  const double t = now();
  if (!suspended_) session_->run("suspend");
  suspended_ = true;
  samplesUpTo(until);
  char jump[64];
  std::snprintf(jump, sizeof jump, "clock +%.3f", until - t);
  session_->run(jump);
  awaySeconds_ += until - t;
}

void SimRun::step() {
  if (done()) return;
  const double t = now();
  samplesUpTo(t);
  if (!inAppAt(t)) {
    leaveUntil(std::fmin(nextVisit(t), end_));
    return;
  }
  if (suspended_) {
    session_->run("resume");
    suspended_ = false;
    nextManage_ = 0;  // a visit starts by looking after everything
  }
  bot_->playFrame(result_.tapsPerSecond);
  if (bot_->secondsInApp() >= nextManage_) {
    const bool leavingSoon = visitSeconds_ < visitEverySeconds_ && !inAppAt(now() + policy_.manageEverySeconds);
    const double before = pickPowerOf(bot_->resource());
    bot_->manage(leavingSoon);
    watchPicks(before);
    nextManage_ = bot_->secondsInApp() + policy_.manageEverySeconds;
  }
  if (bot_->secondsInApp() >= nextVideo_ || bot_->holdingForMiner()) {
    const double before = pickPowerOf(bot_->resource());
    bot_->watchVideo();
    watchPicks(before);
    nextVideo_ = bot_->secondsInApp() + policy_.videoEverySeconds;
  }
  watchMilestones();
  watchLevel();
  timeNewEvents();
  if (options_.progress && ++progressTick_ % 2000 == 0) options_.progress(now() / end_);
}

void SimRun::playUntil(double hours) {
  while (!done() && now() < hours * 3600) step();
}

RunResult SimRun::finish() {
  if (error_.empty()) {
    samplesUpTo(end_);
    result_.counts = bot_->counts();
    result_.hoursInApp = bot_->secondsInApp() / 3600;
    if (const auto* game = static_cast<const Game*>(session_->engine().find("Game")))
      for (double dug : game->Rewarded) result_.autoMinerOre += dug;
  }
  if (options_.progress) options_.progress(1);
  return result_;
}

RunResult runPolicy(const Policy& policy, const RunOptions& options, std::string& error) {
  SimRun run(policy, options);
  while (!run.done()) run.step();
  error = run.error();
  return run.finish();
}

}  // namespace deepore::sim
