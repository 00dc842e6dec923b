// A line chart as a stand-alone SVG document, written by hand: axes with
// ticks labelled by the values drawn there, a title, a legend naming each
// line, shaded bands around lines, reference lines and shaded time spans.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace deepore::sim {

struct Series {
  std::string name;  // empty: no legend entry
  std::vector<std::pair<double, double>> points;  // (x, y), x ascending
  // Empty, or one per point: the band shaded around the line (the 10th to
  // the 90th percentile of the seeds, when the line is their median).
  std::vector<double> low, high;
  bool dashed = false;  // of dots: hollow ones
  bool dots = false;    // each point a dot, with no line between them
  int colour = -1;  // an index into the palette; below 0: the series' own index
};

// A horizontal reference line: a depth band's first metre, a level to reach.
struct Mark {
  double y = 0;
  std::string label;
};

struct Chart {
  std::string title;
  std::string xLabel;
  std::string yLabel;
  // y drawn as log10(1 + y), so that 0 has a place; ticks at 0, 1, 10, 100,
  // ... (and 2 and 5 between them over short spans), each labelled with the
  // value drawn at its height.
  bool logY = false;
  // When given, y is a lane number: a tick at 0, 1, ... named by each of them.
  std::vector<std::string> lanes;
  std::vector<Series> series;
  std::vector<Mark> marks;
  std::vector<std::pair<double, double>> shaded;  // x spans, from and to: time away from the app
  std::string shadedName = "time away";
};

// How an axis maps values onto the plot: unit() is 0 at the axis's start and
// 1 at its end. An axis starts at the tick at or below the data's least value
// and ends at the tick at or above its greatest.
struct Axis {
  double low = 0, high = 1;
  bool log = false;
  std::vector<double> ticks;  // ascending, from low to high
  double unit(double v) const;
};
Axis xAxisOf(const Chart& chart);
Axis yAxisOf(const Chart& chart);

// Where the plot sits in the document: the axes' ends are its edges.
struct PlotArea {
  double left, top, width, height;
};
PlotArea plotArea();

// 950, 1.5k, 20M: three significant digits at most, a thousand's step per suffix.
std::string tickText(double v);

std::string svgChart(const Chart& chart);

}  // namespace deepore::sim
