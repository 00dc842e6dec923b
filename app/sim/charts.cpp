/*
 * Turns the sample, milestone and event tables of one or more runs into charts and writes them as
 * SVG files. chartsOf fixes one policy order over all the tunings and hands it to the chart
 * builders, which use a policy's index as its colour and dash the lines of a tuning after the
 * first. The sample charts follow the kCharts table and reduce a policy's seeds to a median and a
 * band. The two event charts use just a policy's first seed and are built only when some tuning
 * has events.
 */
#include "app/sim/charts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/sim/spread.h"

namespace deepore::sim {
namespace {

struct ChartKind {
  const char* file;
  const char* title;
  const char* column;  // of sim.csv
  const char* yLabel;
  bool logY;
  const char* markGroup;  // the milestones drawn as reference lines; null: none
  const char* markPrefix;
  const char* markSuffix;
};

constexpr ChartKind kCharts[] = {
    {"depth.svg", "Depth", "depth", "depth (m)", true, "depth band", "band from ", " m"},
    {"level.svg", "Level", "level", "level", false, "level", "level ", ""},
    {"tap_power.svg", "Tap power from picks (timed boosts left out)", "pick_power", "tap power", true, nullptr, "", ""},
    {"money.svg", "Money held", "money", "money", true, nullptr, "", ""},
    {"smelter.svg", "Smelter level", "smelter_level", "smelter level", false, nullptr, "", ""},
};

using Spans = std::vector<std::pair<double, double>>;

// Walks both lists once, moving past whichever span ends first, so each list has to be sorted and
// free of overlaps. With a = {0,5}, {8,10} and b = {3,9} the result is {3,5}, {8,9}.
Spans intersect(const Spans& a, const Spans& b) {
  Spans out;
  for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
    const double from = std::max(a[i].first, b[j].first), to = std::min(a[i].second, b[j].second);
    if (to > from) out.emplace_back(from, to);
    (a[i].second < b[j].second ? i : j)++;
  }
  return out;
}

// One policy of one tuning: the median of its seeds at each sample, and the
// 10th to 90th percentile band when there are several.
Series seriesOf(const std::vector<const SampleRun*>& seeds, const char* column) {
  Series s;
  // Starts above any real length, so the shortest column among the seeds sets how far the line
  // goes and the indexing below stays in range for every seed.
  std::size_t samples = SIZE_MAX;
  for (const SampleRun* run : seeds)
    samples = std::min({samples, run->column("hours").size(), run->column(column).size()});
  if (seeds.empty() || samples == SIZE_MAX) return s;
  for (std::size_t i = 0; i < samples; ++i) {
    std::vector<double> values;
    for (const SampleRun* run : seeds) values.push_back(run->column(column)[i]);
    std::sort(values.begin(), values.end());
    // The time comes from the first seed alone: sample i of the other seeds is taken to fall at
    // the same hour.
    s.points.emplace_back(seeds.front()->column("hours")[i], percentile(values, 0.5));
    if (seeds.size() > 1) {
      s.low.push_back(percentile(values, 0.1));
      s.high.push_back(percentile(values, 0.9));
    }
  }
  return s;
}

constexpr const char* kEventChart = "events.svg";
constexpr const char* kPurchaseGapChart = "time_to_next_purchase.svg";
// Sets the lane order from lane 0 on; eventChart appends kinds not listed here.
constexpr const char* kEventKinds[] = {"purchase", "smelt", "level", "rank", "video", "auto-miner payout"};

// The policies of all the tunings, in order of first appearance: a policy
// keeps its colour on every plot and on both sides of a comparison.
std::vector<std::string> policyOrderOf(const std::vector<Tuning>& tunings) {
  std::vector<std::string> order;
  for (const Tuning& t : tunings)
    for (const SampleRun& run : t.runs)
      if (std::find(order.begin(), order.end(), run.policy) == order.end()) order.push_back(run.policy);
  return order;
}

// The events of a policy's first seed in a tuning, in the order they happened.
std::vector<const Event*> firstSeedEvents(const Tuning& tuning, const std::string& policy, uint64_t& seed) {
  // Holds pointers into tuning.events, so they are good only while that vector lives and is not
  // resized.
  std::vector<const Event*> out;
  bool found = false;
  for (const EventRow& row : tuning.events) {
    if (row.policy != policy) continue;
    // The first row of the policy picks the seed; without one, the caller's seed keeps its value
    // and the list is empty.
    if (!found) seed = row.seed, found = true;
    if (row.seed == seed) out.push_back(&row.event);
  }
  return out;
}

std::string sideName(const Tuning& tuning, const std::string& policy) {
  return (tuning.name.empty() ? "" : tuning.name + ": ") + policy;
}

// Every event of each policy's first seed on the lane of its kind; the
// policies (and the two sides of a comparison) side by side within a lane.
Chart eventChart(const std::vector<Tuning>& tunings, const std::vector<std::string>& policyOrder) {
  Chart chart{"Events over time (each policy's first seed)", "game hours", "", false, {}, {}, {}, {}};
  chart.lanes.assign(std::begin(kEventKinds), std::end(kEventKinds));
  for (const Tuning& t : tunings)
    for (const EventRow& row : t.events)
      if (std::find(chart.lanes.begin(), chart.lanes.end(), row.event.kind) == chart.lanes.end())
        chart.lanes.push_back(row.event.kind);
  const double sides = static_cast<double>(tunings.size() * policyOrder.size());
  for (std::size_t t = 0; t < tunings.size(); ++t) {
    for (std::size_t p = 0; p < policyOrder.size(); ++p) {
      uint64_t seed = 0;
      const std::vector<const Event*> events = firstSeedEvents(tunings[t], policyOrder[p], seed);
      if (events.empty()) continue;
      // Spreads the sides evenly around the lane's centre, less than 0.35 away, so neighbouring
      // lanes never mix. Two tunings of two policies make four sides at -0.2625, -0.0875, 0.0875
      // and 0.2625. A side without events keeps its slot empty, so the others do not shift.
      const double offset = (static_cast<double>(t * policyOrder.size() + p) - (sides - 1) / 2) * 0.7 / sides;
      Series s{sideName(tunings[t], policyOrder[p]) + ", seed " + std::to_string(seed), {}, {}, {}};
      s.dots = true;
      s.colour = static_cast<int>(p);
      s.dashed = t > 0;
      for (std::size_t lane = 0; lane < chart.lanes.size(); ++lane)
        for (const Event* e : events)
          if (e->kind == chart.lanes[lane]) s.points.emplace_back(e->hours, static_cast<double>(lane) + offset);
      chart.series.push_back(std::move(s));
    }
  }
  return chart;
}

// At each purchase, the minutes of game time until the next one.
Chart purchaseGapChart(const std::vector<Tuning>& tunings, const std::vector<std::string>& policyOrder) {
  Chart chart{"Wait from each purchase to the next (each policy's first seed)", "game hours", "minutes to the next purchase",
              true, {}, {}, {}, {}};
  for (std::size_t t = 0; t < tunings.size(); ++t) {
    for (std::size_t p = 0; p < policyOrder.size(); ++p) {
      uint64_t seed = 0;
      std::vector<double> times;
      for (const Event* e : firstSeedEvents(tunings[t], policyOrder[p], seed))
        if (e->kind == "purchase") times.push_back(e->hours);
      if (times.size() < 2) continue;
      Series s{sideName(tunings[t], policyOrder[p]) + ", seed " + std::to_string(seed), {}, {}, {}};
      s.colour = static_cast<int>(p);
      s.dashed = t > 0;
      s.dots = true;  // a line between two waits would show waits that never were
      // The last purchase gets no dot. Purchases at 1.0 h and 1.5 h give one dot at 1.0 h, 30
      // minutes high.
      for (std::size_t i = 0; i + 1 < times.size(); ++i) s.points.emplace_back(times[i], 60 * (times[i + 1] - times[i]));
      chart.series.push_back(std::move(s));
    }
  }
  return chart;
}

// The median time each policy of a tuning took to each milestone of the
// chart's group, as a dot where its line meets the milestone (no legend entry).
Series milestonePins(const ChartKind& kind, const Tuning& tuning, const std::string& policy) {
  Series pins{"", {}, {}, {}};
  for (const MilestoneRow& m : milestonesOf(tuning.milestones, kind.markGroup)) {
    const Spread reached = spreadOf(hoursTo(tuning.milestones, policy, m.what));
    // A negative median marks a milestone not reached, which has no time to put a dot at.
    if (reached.median >= 0) pins.points.emplace_back(reached.median, m.threshold);
  }
  std::sort(pins.points.begin(), pins.points.end());
  pins.dots = true;
  return pins;
}

Chart sampleChart(const ChartKind& kind, const std::vector<Tuning>& tunings, const std::vector<std::string>& policyOrder) {
  Chart chart{kind.title, "game hours", kind.yLabel, kind.logY, {}, {}, {}, {}};
  // The first policy's spans have to be taken as they are: intersecting them with the empty
  // starting list would leave nothing shaded for good.
  bool firstSpans = true;
  std::size_t mostSeeds = 0;
  for (std::size_t t = 0; t < tunings.size(); ++t) {
    const Tuning& tuning = tunings[t];
    for (std::size_t p = 0; p < policyOrder.size(); ++p) {
      std::vector<const SampleRun*> seeds;
      for (const SampleRun& run : tuning.runs)
        if (run.policy == policyOrder[p]) seeds.push_back(&run);
      if (seeds.empty()) continue;
      mostSeeds = std::max(mostSeeds, seeds.size());
      Series line = seriesOf(seeds, kind.column);
      line.name = sideName(tuning, policyOrder[p]);
      Series pins = kind.markGroup ? milestonePins(kind, tuning, policyOrder[p]) : Series{};
      for (Series* s : {&line, &pins}) {
        s->colour = static_cast<int>(p);
        s->dashed = t > 0;
      }
      chart.series.push_back(std::move(line));
      if (!pins.points.empty()) chart.series.push_back(std::move(pins));
      // Only the first seed stands for its policy here. Each further policy, of any tuning, can
      // only shrink the shading, so what is left is the time away that all those seeds share.
      const Spans away = awaySpans(*seeds.front());
      chart.shaded = firstSpans ? away : intersect(chart.shaded, away);
      firstSpans = false;
    }
    // Tunings that share a threshold get one reference line. The doubles are compared exactly, so
    // thresholds that differ at all give two lines.
    if (kind.markGroup)
      for (const MilestoneRow& m : milestonesOf(tuning.milestones, kind.markGroup))
        if (std::none_of(chart.marks.begin(), chart.marks.end(), [&m](const Mark& k) { return k.y == m.threshold; }))
          chart.marks.push_back({m.threshold, kind.markPrefix + tickText(m.threshold) + kind.markSuffix});
  }
  if (mostSeeds > 1)
    chart.title += ": the median of " + std::to_string(mostSeeds) + " seeds, their 10th to 90th percentile shaded";
  return chart;
}

}  // namespace

Spans awaySpans(const SampleRun& run) {
  const std::vector<double>& hours = run.column("hours");
  const std::vector<double>& inApp = run.column("hours_in_app");
  Spans out;
  for (std::size_t i = 0; i + 1 < std::min(hours.size(), inApp.size()); ++i) {
    // Hours 0, 1, 2, 3 with 0, 1, 1, 1 in the app skip the first step, and the other two join into
    // one span from 1 to 3.
    if (inApp[i + 1] > inApp[i]) continue;
    // Exact equality works since both values are copied from the same element of hours. Joining
    // keeps the spans apart, as intersect needs.
    if (!out.empty() && out.back().second == hours[i]) out.back().second = hours[i + 1];
    else out.emplace_back(hours[i], hours[i + 1]);
  }
  return out;
}

std::vector<ChartFile> chartsOf(const std::vector<Tuning>& tunings) {
  const std::vector<std::string> policyOrder = policyOrderOf(tunings);
  std::vector<ChartFile> files;
  for (const ChartKind& kind : kCharts) files.push_back({kind.file, sampleChart(kind, tunings, policyOrder)});
  if (std::any_of(tunings.begin(), tunings.end(), [](const Tuning& t) { return !t.events.empty(); })) {
    files.push_back({kEventChart, eventChart(tunings, policyOrder)});
    files.push_back({kPurchaseGapChart, purchaseGapChart(tunings, policyOrder)});
  }
  return files;
}

// The folder has to exist, as opening a stream creates no directories. A file that fails does not
// stop the later ones, but the result stays false.
bool writeCharts(const std::string& folder, const std::vector<Tuning>& tunings) {
  bool written = true;
  for (const ChartFile& file : chartsOf(tunings)) {
    std::ofstream svg(std::filesystem::path(folder) / file.file, std::ios::binary);
    svg << svgChart(file.chart);
    written = written && static_cast<bool>(svg);
  }
  return written;
}

std::string chartFileNames() {
  std::string names;
  for (const ChartKind& kind : kCharts) names += std::string(kind.file) + ", ";
  return names + kEventChart + ", " + kPurchaseGapChart;
}

}  // namespace deepore::sim
