/*
 * Turns finished runs into a Markdown report. writeReport groups the runs by policy and passes the
 * groups to one function per section; a table cell comes from taking one figure per seed, reducing
 * the figures to a Spread and printing that with hoursCell or numberCell. A figure of -1 marks a
 * seed in which the event never happened, so it has to stay apart from a real 0. The stall and
 * band sections work on a run's samples instead: bandSamples finds the range of samples in a band,
 * and longestStall searches that range or the whole run.
 */
#include "app/sim/report.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "app/sim/charts.h"
#include "app/sim/milestones.h"
#include "app/sim/payback.h"
#include "app/sim/spread.h"
#include "core/economy/shop_helper.h"

namespace deepore::sim {
namespace {

// Index: [policies] the seeds of each policy; [summary]; [milestones];
// [picks]; [stalls]; [bands]; then the public functions.

// ------------------------------------------------------------ [policies]

struct PolicyRuns {
  std::string policy;
  // Borrowed pointers into the vector given to byPolicy, which must outlive the groups and must
  // not be resized while they are in use.
  std::vector<const RunResult*> seeds;
};

// Keeps the order of the runs, so the tables list the policies as they were played. A group is
// made only together with its first run, which is why the tables may call seeds.front() without a
// check.
std::vector<PolicyRuns> byPolicy(const std::vector<RunResult>& runs) {
  std::vector<PolicyRuns> out;
  for (const RunResult& run : runs) {
    // Only the last group is compared, so the runs of one policy must be adjacent: A, A, B gives
    // two groups, but A, B, A would give three, with A listed twice.
    if (out.empty() || out.back().policy != run.policy) out.push_back({run.policy, {}});
    out.back().seeds.push_back(&run);
  }
  return out;
}

// One figure per seed (below 0: never), as one cell.
using Figure = std::function<double(const RunResult&)>;
// The seeds that never got there are passed on as negative values rather than dropped, so that
// spreadOf sees one value for every seed.
Spread over(const PolicyRuns& p, const Figure& figure) {
  std::vector<double> values;
  for (const RunResult* run : p.seeds) values.push_back(figure(*run));
  return spreadOf(values);
}

// Puts the three measures on one numeric scale, so that longestStall can compare samples without
// knowing which measure it follows.
double valueOf(const Sample& s, Measure m) {
  switch (m) {
    case Measure::Depth: return s.depth;
    case Measure::PickPower: return s.pickPower;
    case Measure::Level: return s.level;
  }
  // Reached only by a value outside the enum; the cases above cover every measure.
  return 0;
}

// A measure at its top cannot grow: the time spent there is no stall.
double topOf(Measure m) { return m == Measure::Level ? kLevels : INFINITY; }

// The format must take exactly one double. Text longer than 47 characters is cut to fit the
// buffer, not written past it.
std::string fixed(double v, const char* format = "%.0f") {
  char text[48];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

// A run without samples gives a default Sample, so the "final" columns need no special case for
// it.
Sample lastOf(const RunResult& run) { return run.samples.empty() ? Sample{} : run.samples.back(); }

// ------------------------------------------------------------ [summary]

void summaryTable(std::ostream& out, const std::vector<PolicyRuns>& policies) {
  // The header row, the separator row and the cells all walk this one array, so a column added
  // here shows up in all three in the same place.
  const std::pair<const char*, Figure> columns[] = {
      {"hours in app", [](const RunResult& r) { return r.hoursInApp; }},
      {"frames", [](const RunResult& r) { return double(r.counts.frames); }},
      {"taps", [](const RunResult& r) { return double(r.counts.taps); }},
      {"picks", [](const RunResult& r) { return double(r.counts.picksBought); }},
      {"smelts", [](const RunResult& r) { return double(r.counts.smeltsStarted); }},
      {"smelter upgrades", [](const RunResult& r) { return double(r.counts.smelterUpgrades); }},
      {"perks", [](const RunResult& r) { return double(r.counts.perksBought); }},
      {"boosts", [](const RunResult& r) { return double(r.counts.perkBoosts); }},
      {"auto-miners", [](const RunResult& r) { return double(r.counts.autoMinersBought); }},
      {"auto-miner ore", [](const RunResult& r) { return r.autoMinerOre; }},
      {"money videos", [](const RunResult& r) { return double(r.counts.moneyVideos); }},
      {"smelter videos", [](const RunResult& r) { return double(r.counts.smelterVideos); }},
      {"tap videos", [](const RunResult& r) { return double(r.counts.tapVideos); }},
      {"welcome-backs", [](const RunResult& r) { return double(r.counts.awayReportsClosed); }},
      {"final depth (m)", [](const RunResult& r) { return lastOf(r).depth; }},
      {"final level", [](const RunResult& r) { return double(lastOf(r).level); }},
      {"final tap power from picks", [](const RunResult& r) { return lastOf(r).pickPower; }},
  };
  out << "| policy | how it plays | taps/s |";
  for (const auto& column : columns) out << " " << column.first << " |";
  out << "\n|---|---|---|";
  for (std::size_t i = 0; i < std::size(columns); ++i) out << "---|";
  out << "\n";
  for (const PolicyRuns& p : policies) {
    // The description and the tap rate are read from the first seed only, as a policy's seeds are
    // expected to share them; the other columns are spreads over all its seeds.
    out << "| " << p.policy << " | " << p.seeds.front()->summary << " | "
        << fixed(p.seeds.front()->tapsPerSecond, "%g") << " |";
    // The number format is picked by the column's title, so renaming "hours in app" in the array
    // alone would lose its decimal. The std::string makes this a comparison of text, not of
    // pointers.
    for (const auto& column : columns)
      out << " " << numberCell(over(p, column.second), column.first == std::string("hours in app") ? "%.1f" : "%.0f")
          << " |";
    out << "\n";
  }
}

// ------------------------------------------------------------ [milestones]

void milestoneTables(std::ostream& out, const std::vector<RunResult>& runs, const std::vector<PolicyRuns>& policies) {
  // Worked out once for all policies; hoursTo then picks out the rows of one policy and one
  // milestone for each cell.
  const std::vector<MilestoneRow> rows = milestoneRows(runs);
  // Matched to kMilestoneGroups by position, so a group added or moved there needs the same change
  // here, or a table gets the wrong title or reads past the end.
  const char* const titles[] = {"Depth bands", "Smelter levels", "Levels"};
  for (std::size_t g = 0; g < std::size(kMilestoneGroups); ++g) {
    out << "\n### " << titles[g] << "\n\n| |";
    for (const PolicyRuns& p : policies) out << " " << p.policy << " |";
    out << "\n|---|";
    for (std::size_t i = 0; i < policies.size(); ++i) out << "---|";
    out << "\n";
    // Each milestone is a row and each policy a column, in the order of the header row above.
    for (const MilestoneRow& m : milestonesOf(rows, kMilestoneGroups[g])) {
      out << "| " << m.what << " |";
      for (const PolicyRuns& p : policies) out << " " << hoursCell(spreadOf(hoursTo(rows, p.policy, m.what))) << " |";
      out << "\n";
    }
  }
}

// ------------------------------------------------------------ [picks]

// A pick is worth buying when it first becomes affordable if what it adds is
// a noticeable part of the tap power the player already has.
void pickTables(std::ostream& out, const std::vector<PolicyRuns>& policies) {
  out << "\n## Each pick's debut\n\nWhen the smelted stock of a pick's ore first reached the pick's starting price, "
         "the tap power the picks bought so far gave, and what the pick adds to it.\n";
  for (const PolicyRuns& p : policies) {
    out << "\n### " << p.policy << "\n\n| pick | ore | adds | first affordable | tap power from picks then | gain "
           "| first bought |\n|---|---|---|---|---|---|---|\n";
    bool any = false;
    // The same index picks the pick's record in each run, its power and the ore in kOres, so these
    // must stay in the same order.
    for (int pick = 0; pick < kOreCount; ++pick) {
      const Spread affordable = over(p, [pick](const RunResult& r) { return r.picks[pick].affordableHours; });
      const Spread bought = over(p, [pick](const RunResult& r) { return r.picks[pick].boughtHours; });
      // Picks that no seed could afford or bought get no row. One of the two is enough to keep the
      // row, and the other cell then shows that it was not reached.
      if (affordable.reached == 0 && bought.reached == 0) continue;
      any = true;
      // The power is meaningful only once the pick was affordable. Passing -1 for the other seeds
      // keeps their unset figure from pulling the median down.
      const Spread then = over(p, [pick](const RunResult& r) {
        return r.picks[pick].affordableHours < 0 ? -1 : r.picks[pick].pickPowerThen;
      });
      const double adds = pickPower(pick);
      // The gain is the pick's own power as a share of the median power at that time: a pick that
      // adds 30 to a median of 120 shows 25 %. With a median of 0 there is nothing to compare
      // with, so the cell is a dash and the division is skipped.
      out << "| " << pick << " | " << kOres[pick].name << " | " << fixed(adds) << " | " << hoursCell(affordable)
          << " | " << numberCell(then) << " | "
          << (then.median > 0 ? fixed(100 * adds / then.median, "%.0f %%") : std::string("-")) << " | "
          << hoursCell(bought) << " |\n";
    }
    // Keeps the table from standing with a header and no rows.
    if (!any) out << "| - | no pick became affordable | | | | | |\n";
  }
}

// ------------------------------------------------------------ [stalls]

void stallTable(std::ostream& out, const std::vector<PolicyRuns>& policies) {
  out << "\n## Where progress stalls\n\nFor each measure, the stretch of the run with the most time in the app in"
         " which it did not grow (time away cannot grow it and is not counted, nor does time at the last level); tap power "
         "without the timed boosts.\n\n"
         "| policy | measure | from | to | hours in app | depth | level | tap power from picks | smelter level |\n"
         "|---|---|---|---|---|---|---|---|---|\n";
  const std::pair<Measure, const char*> measures[] = {
      {Measure::Depth, "depth"}, {Measure::PickPower, "tap power"}, {Measure::Level, "level"}};
  for (const PolicyRuns& p : policies) {
    for (const auto& [measure, name] : measures) {
      // One stall per seed, each the longest of its own run, so the row's medians may combine
      // stretches from different times of the game.
      std::vector<Stall> stalls;
      for (const RunResult* run : p.seeds) stalls.push_back(longestStall(*run, measure));
      // Does for stalls what over does for runs: one figure from each, reduced to a spread. It
      // refers to this round's vector and must not be kept beyond it.
      auto of = [&stalls](const std::function<double(const Stall&)>& figure) {
        std::vector<double> values;
        for (const Stall& s : stalls) values.push_back(figure(s));
        return spreadOf(values);
      };
      // "end of run" is printed only if every seed was still stalled at its last sample. If just
      // one seed grew again, the median end time is shown, in which the last sample's hour counts
      // as the end for the others.
      const bool allUntilEnd = std::all_of(stalls.begin(), stalls.end(), [](const Stall& s) { return s.untilEnd; });
      out << "| " << p.policy << " | " << name << " | " << hoursCell(of([](const Stall& s) { return s.fromHours; }))
          << " | " << (allUntilEnd ? "end of run" : hoursCell(of([](const Stall& s) { return s.toHours; }))) << " | "
          << hoursCell(of([](const Stall& s) { return s.hoursInApp; })) << " | "
          << numberCell(of([](const Stall& s) { return s.at.depth; })) << " m | "
          << numberCell(of([](const Stall& s) { return double(s.at.level); })) << " | "
          << numberCell(of([](const Stall& s) { return s.at.pickPower; })) << " | "
          << numberCell(of([](const Stall& s) { return double(s.at.smelterLevel); })) << " |\n";
    }
  }
}

// ------------------------------------------------------------ [bands]

std::string bandName(const DepthBandTable& bands, int band) {
  // The deepest band has an infinite end and so no last metre to print; it is named "m and deeper"
  // instead of by a range.
  const double first = bands.bands[band].firstMetre;
  return fixed(first) +
         (std::isinf(bands.bandEnd(band)) ? " m and deeper" : " to " + fixed(bands.lastMetre(band)) + " m");
}

// Within each depth band: how long the player was in it, and the longest
// wait for the next gain of tap power there. Over the seeds that were in it.
void bandTable(std::ostream& out, const std::vector<PolicyRuns>& policies) {
  out << "\n## Depth bands\n\nThe time in the app spent in each band, the tap power from picks on entering and on "
         "leaving it (or at the end of the run), and the longest wait in the app for the next gain of tap power "
         "while in it.\n\n| policy | band | entered | hours in app in it | tap power from picks | longest wait for "
         "a gain |\n|---|---|---|---|---|---|\n";
  for (const PolicyRuns& p : policies) {
    for (int band = 0; band < kDepthBands; ++band) {
      // `entered` gets a value from every seed, -1 included, while the other four hold only the
      // seeds that were in the band. Their lengths can differ, so they must not be paired by
      // index.
      std::vector<double> entered, inIt, powerIn, powerOut, wait;
      bool waitUntilEnd = true;
      for (const RunResult* run : p.seeds) {
        std::size_t first = 0, last = 0;
        if (!bandSamples(*run, band, first, last)) {
          // Keeps the seed in the "entered" cell as one that never arrived, and leaves it out of
          // the averages of time and power.
          entered.push_back(-1);
          continue;
        }
        const Sample& a = run->samples[first];
        const Sample& b = run->samples[last];
        // Limited to this band's samples, so a wait that began higher up counts only from the
        // first sample in the band.
        const Stall stall = longestStall(*run, Measure::PickPower, first, last);
        // Every run starts in band 0 at hour 0, so depthBands has no entry for it and the entry
        // for band n is at n - 1.
        entered.push_back(band == 0 ? 0 : run->depthBands[band - 1].hours);  // as the milestone table
        // Measured from sample to sample, so a band seen in a single sample counts as 0 hours.
        inIt.push_back(b.hoursInApp - a.hoursInApp);
        powerIn.push_back(a.pickPower);
        powerOut.push_back(b.pickPower);
        wait.push_back(stall.hoursInApp);
        waitUntilEnd = waitUntilEnd && stall.untilEnd;
      }
      // No seed was in the band, so there is no row; `entered` cannot tell this, as it is filled
      // either way.
      if (inIt.empty()) continue;
      out << "| " << p.policy << " | " << bandName(p.seeds.front()->bands, band) << " | " << hoursCell(spreadOf(entered)) << " | "
          << numberCell(spreadOf(inIt), "%.2f") << " | " << numberCell(spreadOf(powerIn)) << " to "
          << numberCell(spreadOf(powerOut)) << " | " << hoursCell(spreadOf(wait))
          << (waitUntilEnd ? " (to the band's last sample)" : "") << " |\n";
    }
  }
}

}  // namespace

// Cuts the samples into stretches, each running from one gain to the next, and keeps the one with
// the most hours in the app. An empty run or a `first` beyond the samples gives a default Stall
// with 0 hours.
Stall longestStall(const RunResult& run, Measure measure, std::size_t first, std::size_t last) {
  Stall best;
  if (run.samples.empty() || first >= run.samples.size()) return best;
  // Brings the default of SIZE_MAX down to the last sample. The test above must come first, since
  // size() - 1 would wrap round on an empty run.
  last = std::min(last, run.samples.size() - 1);
  std::size_t start = first;
  auto consider = [&](std::size_t from, double toHours, double toInApp, bool untilEnd) {
    // Only Level has a finite top, so this drops the stretch after the last level and never one of
    // depth or pick power.
    if (valueOf(run.samples[from], measure) >= topOf(measure)) return;
    const double inApp = toInApp - run.samples[from].hoursInApp;
    // Strictly greater, so of two equal stretches the earlier one is kept, and a stretch spent
    // wholly away, with 0 hours in the app, is never recorded.
    if (inApp > best.hoursInApp) best = {run.samples[from].hours, toHours, inApp, untilEnd, run.samples[from]};
  };
  for (std::size_t i = first + 1; i <= last; ++i) {
    // Compared with the start of the stretch, not with the sample before, so a dip and a return to
    // the old value are no gain. With depths 5, 5, 8, 8, 9 at 0, 1, 2, 4, 7 hours in the app, the
    // stretches last 2 and 5 hours, and the second is returned.
    if (valueOf(run.samples[i], measure) > valueOf(run.samples[start], measure)) {
      consider(start, run.samples[i].hours, run.samples[i].hoursInApp, false);
      start = i;
    }
  }
  // The last stretch has no gain to close it, so it is closed by hand here. If the last sample was
  // itself a gain, its length is 0 and it changes nothing.
  consider(start, run.samples[last].hours, run.samples[last].hoursInApp, true);
  return best;
}

// Leaves `first` and `last` as they were when it returns false, so callers must check the result
// before using them.
bool bandSamples(const RunResult& run, int band, std::size_t& first, std::size_t& last) {
  bool found = false;
  for (std::size_t i = 0; i < run.samples.size(); ++i) {
    if (run.bands.wholeMetreBandOf(run.samples[i].depth) != band) continue;
    if (!found) first = i;
    // Moves on with every match, so the range covers the samples in between even if the run left
    // the band and came back.
    last = i;
    found = true;
  }
  return found;
}

// The header goes straight after the title, since readHeader looks for it there and stops at the
// first line after it that is not a list item.
void writeReport(std::ostream& out, const std::vector<RunResult>& runs, const RunOptions& options,
                 const RunHeader& header) {
  const std::vector<PolicyRuns> policies = byPolicy(runs);
  // Taken from the first policy and stated for all, so every policy must have been played with the
  // same seeds.
  const std::size_t seeds = policies.empty() ? 0 : policies.front().seeds.size();
  out << "# Deep Ore balance run\n\n";
  writeHeader(out, header);
  // %g drops needless zeros, so 24 hours prints as 24 and a frame of a tenth of a second as 0.1.
  out << "\n" << fixed(options.hours, "%g") << " game hours per policy, ";
  if (seeds == 1) out << "seed " << runs.front().seed;
  else if (seeds > 1)
    out << seeds << " seeds (" << runs.front().seed << " to " << policies.front().seeds.back()->seed
        << "): each figure is the seeds' median, with their 10th to 90th percentile in brackets";
  out << ", " << fixed(options.awayHoursPerDay, "%g") << " hours away each day (the last hours of each day), frames of "
      << fixed(options.frameSeconds, "%g") << " s while in the app, rewarded videos of " << fixed(Bot::kVideoSeconds)
      << " s. Auto-miners dig for the time away only: on each return they catch up on it at once (auto-miner "
         "ore: all they dug), and the bot closes the welcome-back summary (welcome-backs), then the reward panel.\n\n";
  // Without runs the report ends after its header and settings, which readHeader can still read
  // back.
  if (policies.empty()) return;
  summaryTable(out, policies);
  out << "\n## Times to reach (game hours from a new game)\n";
  milestoneTables(out, runs, policies);
  pickTables(out, policies);
  stallTable(out, policies);
  bandTable(out, policies);
  writePaybackSection(out, runs);
  out << "\nPlots: " << chartFileNames() << "; every sample is in sim.csv, every milestone in milestones.csv.\n";
}

}  // namespace deepore::sim
