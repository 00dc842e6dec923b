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
};

constexpr ChartKind kCharts[] = {
    {"depth.svg", "Depth over time", "depth", "depth (m)", true, "depth band"},
    {"level.svg", "Level over time", "level", "level", false, "level"},
    {"tap_power.svg", "Tap power from picks over time (timed boosts left out)", "pick_power", "tap power", true, nullptr},
    {"money.svg", "Money held over time", "money", "money", true, nullptr},
    {"smelter.svg", "Smelter level over time", "smelter_level", "smelter level", false, nullptr},
};

using Spans = std::vector<std::pair<double, double>>;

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
  std::size_t samples = SIZE_MAX;
  for (const SampleRun* run : seeds)
    samples = std::min({samples, run->column("hours").size(), run->column(column).size()});
  if (seeds.empty() || samples == SIZE_MAX) return s;
  for (std::size_t i = 0; i < samples; ++i) {
    std::vector<double> values;
    for (const SampleRun* run : seeds) values.push_back(run->column(column)[i]);
    std::sort(values.begin(), values.end());
    s.points.emplace_back(seeds.front()->column("hours")[i], percentile(values, 0.5));
    if (seeds.size() > 1) {
      s.low.push_back(percentile(values, 0.1));
      s.high.push_back(percentile(values, 0.9));
    }
  }
  return s;
}

}  // namespace

Spans awaySpans(const SampleRun& run) {
  const std::vector<double>& hours = run.column("hours");
  const std::vector<double>& inApp = run.column("hours_in_app");
  Spans out;
  for (std::size_t i = 0; i + 1 < std::min(hours.size(), inApp.size()); ++i) {
    if (inApp[i + 1] > inApp[i]) continue;
    if (!out.empty() && out.back().second == hours[i]) out.back().second = hours[i + 1];
    else out.emplace_back(hours[i], hours[i + 1]);
  }
  return out;
}

std::vector<ChartFile> chartsOf(const std::vector<Tuning>& tunings) {
  std::vector<std::string> policyOrder;
  for (const Tuning& t : tunings)
    for (const SampleRun& run : t.runs)
      if (std::find(policyOrder.begin(), policyOrder.end(), run.policy) == policyOrder.end())
        policyOrder.push_back(run.policy);
  std::vector<ChartFile> files;
  for (const ChartKind& kind : kCharts) {
    Chart chart{kind.title, "game hours", kind.yLabel, kind.logY, {}, {}, {}};
    bool firstSpans = true;
    for (std::size_t t = 0; t < tunings.size(); ++t) {
      const Tuning& tuning = tunings[t];
      for (std::size_t p = 0; p < policyOrder.size(); ++p) {
        std::vector<const SampleRun*> seeds;
        for (const SampleRun& run : tuning.runs)
          if (run.policy == policyOrder[p]) seeds.push_back(&run);
        if (seeds.empty()) continue;
        Series s = seriesOf(seeds, kind.column);
        s.name = (tuning.name.empty() ? "" : tuning.name + ": ") + policyOrder[p] +
                 (seeds.size() > 1 ? ", median of " + std::to_string(seeds.size()) + " seeds" : "");
        s.colour = static_cast<int>(p);
        s.dashed = t > 0;
        chart.series.push_back(std::move(s));
        const Spans away = awaySpans(*seeds.front());
        chart.shaded = firstSpans ? away : intersect(chart.shaded, away);
        firstSpans = false;
      }
      if (kind.markGroup)
        for (const MilestoneRow& m : milestonesOf(tuning.milestones, kind.markGroup))
          if (std::none_of(chart.marks.begin(), chart.marks.end(), [&m](const Mark& k) { return k.y == m.threshold; }))
            chart.marks.push_back({m.threshold, m.what});
    }
    if (std::any_of(chart.series.begin(), chart.series.end(), [](const Series& s) { return !s.low.empty(); }))
      chart.title += "; bands: 10th to 90th percentile of the seeds";
    files.push_back({kind.file, std::move(chart)});
  }
  return files;
}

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
  for (const ChartKind& kind : kCharts) names += (names.empty() ? "" : ", ") + std::string(kind.file);
  return names;
}

}  // namespace deepore::sim
