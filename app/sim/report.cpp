#include "app/sim/report.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/sim/payback.h"
#include "core/mining/level_table.h"
#include "core/mining/depth_bands.h"

namespace deepore::sim {
namespace {

double valueOf(const Sample& s, Measure m) {
  switch (m) {
    case Measure::Depth: return s.depth;
    case Measure::PickPower: return s.pickPower;
    case Measure::Level: return s.level;
  }
  return 0;
}

// A measure at its top cannot grow: the time spent there is no stall.
double topOf(Measure m) { return m == Measure::Level ? kLevels : INFINITY; }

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

void summaryTable(std::ostream& out, const std::vector<RunResult>& runs) {
  out << "| policy | how it plays | taps/s | hours in app | frames | taps | picks | smelts | smelter upgrades | perks | "
         "boosts | auto-miners | auto-miner ore | videos: money, smelter, tap | welcome-backs | final depth | final level "
         "| final tap power from picks |\n";
  out << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
  for (const RunResult& run : runs) {
    const Sample last = run.samples.empty() ? Sample{} : run.samples.back();
    const BotCounts& c = run.counts;
    out << "| " << run.policy << " | " << run.summary << " | " << fixed(run.tapsPerSecond, "%g")
        << " | " << fixed(run.hoursInApp, "%.1f") << " | " << c.frames << " | " << c.taps << " | " << c.picksBought
        << " | " << c.smeltsStarted << " | " << c.smelterUpgrades << " | " << c.perksBought << " | " << c.perkBoosts
        << " | " << c.autoMinersBought << " | " << fixed(run.autoMinerOre, "%.2f") << " | " << c.moneyVideos << ", "
        << c.smelterVideos << ", " << c.tapVideos << " | " << c.awayReportsClosed << " | " << fixed(last.depth)
        << " m | " << last.level << " | " << fixed(last.pickPower) << " |\n";
  }
}

// A pick is worth buying when it first becomes affordable if what it adds is
// a noticeable part of the tap power the player already has.
void pickTables(std::ostream& out, const std::vector<RunResult>& runs) {
  out << "\n## Each pick's debut\n\nWhen the smelted stock of a pick's ore first reached the pick's starting price, "
         "the tap power the picks bought so far gave, and what the pick adds to it.\n";
  for (const RunResult& run : runs) {
    out << "\n### " << run.policy << "\n\n| pick | ore | adds | first affordable | tap power from picks then | gain "
           "| first bought |\n|---|---|---|---|---|---|---|\n";
    bool any = false;
    for (int pick = 0; pick < kOreCount; ++pick) {
      const PickDebut& d = run.picks[pick];
      if (d.affordableHours < 0 && d.boughtHours < 0) continue;
      any = true;
      const double adds = std::ldexp(1.0, pick);
      out << "| " << pick << " | " << kOres[pick].name << " | " << fixed(adds) << " | " << hours(d.affordableHours)
          << " | " << fixed(d.pickPowerThen) << " | "
          << (d.pickPowerThen > 0 ? fixed(100 * adds / d.pickPowerThen, "%.0f %%") : std::string("-")) << " | "
          << hours(d.boughtHours) << " |\n";
    }
    if (!any) out << "| - | no pick became affordable | | | | | |\n";
  }
}

void stallTable(std::ostream& out, const std::vector<RunResult>& runs) {
  out << "\n## Where progress stalls\n\nFor each measure, the stretch of the run with the most time in the app in"
         " which it did not grow (time away cannot grow it and is not counted, nor does time at the last level); tap power "
         "without the timed boosts.\n\n"
         "| policy | measure | from | to | hours in app | depth | level | tap power from picks | smelter level |\n"
         "|---|---|---|---|---|---|---|---|---|\n";
  const std::pair<Measure, const char*> measures[] = {
      {Measure::Depth, "depth"}, {Measure::PickPower, "tap power"}, {Measure::Level, "level"}};
  for (const RunResult& run : runs) {
    for (const auto& [measure, name] : measures) {
      const Stall s = longestStall(run, measure);
      out << "| " << run.policy << " | " << name << " | " << hours(s.fromHours) << " | "
          << (s.untilEnd ? "end of run" : hours(s.toHours)) << " | " << hours(s.hoursInApp) << " | "
          << fixed(s.at.depth) << " m | " << s.at.level << " | " << fixed(s.at.pickPower) << " | " << s.at.smelterLevel
          << " |\n";
    }
  }
}

std::string bandName(int band) {
  const double first = kDepthBandTable[band].firstMetre;
  return fixed(first) + (std::isinf(bandEnd(band)) ? " m and deeper" : " to " + fixed(lastMetre(band)) + " m");
}

// Within each depth band: how long the player was in it, and the longest
// wait for the next gain of tap power there.
void bandTable(std::ostream& out, const std::vector<RunResult>& runs) {
  out << "\n## Depth bands\n\nThe time in the app spent in each band, the tap power from picks on entering and on "
         "leaving it (or at the end of the run), and the longest wait in the app for the next gain of tap power "
         "while in it.\n\n| policy | band | entered | hours in app in it | tap power from picks | longest wait for "
         "a gain |\n|---|---|---|---|---|---|\n";
  for (const RunResult& run : runs) {
    for (int band = 0; band < kDepthBands; ++band) {
      std::size_t first = 0, last = 0;
      if (!bandSamples(run, band, first, last)) continue;
      const Sample& a = run.samples[first];
      const Sample& b = run.samples[last];
      const Stall wait = longestStall(run, Measure::PickPower, first, last);
      const double entered = band == 0 ? 0 : run.depthBands[band - 1].hours;  // as the milestone table
      out << "| " << run.policy << " | " << bandName(band) << " | " << hours(entered) << " | "
          << fixed(b.hoursInApp - a.hoursInApp, "%.2f") << " | " << fixed(a.pickPower) << " to " << fixed(b.pickPower)
          << " | " << fixed(wait.hoursInApp, "%.2f") << " h" << (wait.untilEnd ? " (to the band's last sample)" : "")
          << " |\n";
    }
  }
}

}  // namespace

Stall longestStall(const RunResult& run, Measure measure, std::size_t first, std::size_t last) {
  Stall best;
  if (run.samples.empty() || first >= run.samples.size()) return best;
  last = std::min(last, run.samples.size() - 1);
  std::size_t start = first;
  auto consider = [&](std::size_t from, double toHours, double toInApp, bool untilEnd) {
    if (valueOf(run.samples[from], measure) >= topOf(measure)) return;
    const double inApp = toInApp - run.samples[from].hoursInApp;
    if (inApp > best.hoursInApp) best = {run.samples[from].hours, toHours, inApp, untilEnd, run.samples[from]};
  };
  for (std::size_t i = first + 1; i <= last; ++i) {
    if (valueOf(run.samples[i], measure) > valueOf(run.samples[start], measure)) {
      consider(start, run.samples[i].hours, run.samples[i].hoursInApp, false);
      start = i;
    }
  }
  consider(start, run.samples[last].hours, run.samples[last].hoursInApp, true);
  return best;
}

bool bandSamples(const RunResult& run, int band, std::size_t& first, std::size_t& last) {
  bool found = false;
  for (std::size_t i = 0; i < run.samples.size(); ++i) {
    if (wholeMetreBandOf(run.samples[i].depth) != band) continue;
    if (!found) first = i;
    last = i;
    found = true;
  }
  return found;
}

void writeReport(std::ostream& out, const std::vector<RunResult>& runs, const RunOptions& options) {
  out << "# Deep Ore balance run\n\n";
  out << fixed(options.hours, "%g") << " game hours per policy, seed " << options.seed << ", "
      << fixed(options.awayHoursPerDay, "%g") << " hours away each day (the last hours of each day), frames of "
      << fixed(options.frameSeconds, "%g") << " s while in the app, rewarded videos of " << fixed(Bot::kVideoSeconds)
      << " s. Auto-miners dig for the time away only: on each return they catch up on it at once (auto-miner "
         "ore: all they dug), and the bot closes the welcome-back summary (welcome-backs), then the reward panel.\n\n";
  summaryTable(out, runs);
  out << "\n## Times to reach (game hours from a new game)\n";
  milestoneTable(out, "Depth bands", runs, &RunResult::depthBands);
  milestoneTable(out, "Smelter levels", runs, &RunResult::smelterLevels);
  milestoneTable(out, "Levels", runs, &RunResult::levels);
  pickTables(out, runs);
  stallTable(out, runs);
  bandTable(out, runs);
  writePaybackSection(out, runs);
  out << "\nPlots: depth.svg, level.svg, tap_power.svg; every sample is in sim.csv.\n";
}

}  // namespace deepore::sim
