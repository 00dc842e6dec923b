#include "app/sim/report.h"

#include <cstdio>
#include <string>

namespace deepore::sim {
namespace {

double valueOf(const Sample& s, Measure m) {
  switch (m) {
    case Measure::Depth: return s.depth;
    case Measure::TapPower: return s.power;
    case Measure::Level: return s.level;
  }
  return 0;
}

std::string hours(double h) {
  if (h < 0) return "not reached";
  char text[32];
  std::snprintf(text, sizeof text, "%.2f h", h);
  return text;
}

std::string fixed(double v, const char* format = "%.0f") {
  char text[48];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

void milestoneTable(std::ostream& out, const char* title, const std::vector<RunResult>& runs,
                    std::vector<Milestone> RunResult::*list) {
  out << "\n### " << title << "\n\n| |";
  for (const RunResult& run : runs) out << " " << run.policy << " |";
  out << "\n|---|";
  for (std::size_t i = 0; i < runs.size(); ++i) out << "---|";
  out << "\n";
  for (std::size_t m = 0; m < (runs.front().*list).size(); ++m) {
    out << "| " << (runs.front().*list)[m].what << " |";
    for (const RunResult& run : runs) out << " " << hours((run.*list)[m].hours) << " |";
    out << "\n";
  }
}

}  // namespace

Stall longestStall(const RunResult& run, Measure measure) {
  Stall best;
  if (run.samples.empty()) return best;
  std::size_t start = 0;
  auto consider = [&](std::size_t from, double toHours, double toInApp, bool untilEnd) {
    const double inApp = toInApp - run.samples[from].hoursInApp;
    if (inApp > best.hoursInApp) best = {run.samples[from].hours, toHours, inApp, untilEnd, run.samples[from]};
  };
  for (std::size_t i = 1; i < run.samples.size(); ++i) {
    if (valueOf(run.samples[i], measure) > valueOf(run.samples[start], measure)) {
      consider(start, run.samples[i].hours, run.samples[i].hoursInApp, false);
      start = i;
    }
  }
  consider(start, run.samples.back().hours, run.samples.back().hoursInApp, true);
  return best;
}

void writeReport(std::ostream& out, const std::vector<RunResult>& runs, const RunOptions& options) {
  out << "# Deep Ore balance run\n\n";
  out << fixed(options.hours, "%g") << " game hours per policy, seed " << options.seed << ", "
      << fixed(options.awayHoursPerDay, "%g") << " hours away each day (the last hours of each day), frames of "
      << fixed(Bot::kFrameSeconds, "%g") << " s while in the app.\n\n";
  out << "| policy | how it plays | taps/s | hours in app | frames | taps | picks | smelts | smelter upgrades | perks | "
         "boosts | auto-miners | videos | final depth | final level | final tap power |\n";
  out << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const RunResult& run : runs) {
    const Policy* policy = findPolicy(run.policy);
    const Sample last = run.samples.empty() ? Sample{} : run.samples.back();
    const BotCounts& c = run.counts;
    out << "| " << run.policy << " | " << (policy ? policy->summary : "") << " | " << fixed(run.tapsPerSecond, "%g")
        << " | " << fixed(run.hoursInApp, "%.1f") << " | " << c.frames << " | " << c.taps << " | " << c.picksBought
        << " | " << c.smeltsStarted << " | " << c.smelterUpgrades << " | " << c.perksBought << " | " << c.perkBoosts
        << " | " << c.autoMinersBought << " | " << c.videosWatched << " | " << fixed(last.depth) << " m | "
        << last.level << " | " << fixed(last.power) << " |\n";
  }
  out << "\n## Times to reach (game hours from a new game)\n";
  milestoneTable(out, "Depth bands", runs, &RunResult::depthBands);
  milestoneTable(out, "Smelter levels", runs, &RunResult::smelterLevels);
  milestoneTable(out, "Levels", runs, &RunResult::levels);

  out << "\n## Where progress stalls\n\nFor each measure, the stretch of the run with the most time in the app in"
         " which it did not grow (time away cannot grow it and is not counted).\n\n| policy | measure | from | to | hours in app | depth | level | tap power | smelter level |\n"
         "|---|---|---|---|---|---|---|---|---|\n";
  const std::pair<Measure, const char*> measures[] = {
      {Measure::Depth, "depth"}, {Measure::TapPower, "tap power"}, {Measure::Level, "level"}};
  for (const RunResult& run : runs) {
    for (const auto& [measure, name] : measures) {
      const Stall s = longestStall(run, measure);
      out << "| " << run.policy << " | " << name << " | " << hours(s.fromHours) << " | "
          << (s.untilEnd ? "end of run" : hours(s.toHours)) << " | " << hours(s.hoursInApp) << " | "
          << fixed(s.at.depth) << " m | " << s.at.level << " | " << fixed(s.at.power) << " | " << s.at.smelterLevel
          << " |\n";
    }
  }
  out << "\nPlots: depth.svg, level.svg, tap_power.svg; every sample is in sim.csv.\n";
}

}  // namespace deepore::sim
