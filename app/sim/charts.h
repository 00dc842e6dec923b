// The plots of a run's outputs, or of two runs' overlaid: depth, level, tap
// power, money and smelter level over time, each policy's median line with
// its seeds' 10th to 90th percentile band, the milestones as reference lines
// (and a dot where each line reaches one, at its median time),
// and the time every line spent away from the app shaded; and, from the
// events of each policy's first seed, a timeline of the events and the wait
// from each purchase to the next.
#pragma once

#include <string>
#include <vector>

#include "app/sim/event_table.h"
#include "app/sim/milestones.h"
#include "app/sim/sample_table.h"
#include "app/sim/svg_plot.h"

namespace deepore::sim {

// The outputs of one run: `name` is empty for a run alone; "A" and "B" name
// the two sides of a comparison (B's lines dashed).
struct Tuning {
  std::string name;
  std::vector<SampleRun> runs;
  std::vector<MilestoneRow> milestones;
  std::vector<EventRow> events;  // empty: no event plots
};

struct ChartFile {
  std::string file;
  Chart chart;
};

std::vector<ChartFile> chartsOf(const std::vector<Tuning>& tunings);
// Every chart of chartsOf into `folder`; false when one could not be written.
bool writeCharts(const std::string& folder, const std::vector<Tuning>& tunings);
// "depth.svg, level.svg, ...": what chartsOf writes (the last two, the event plots, when there are events).
std::string chartFileNames();

// The spans of game hours in which a run's time in the app did not grow.
std::vector<std::pair<double, double>> awaySpans(const SampleRun& run);

}  // namespace deepore::sim
