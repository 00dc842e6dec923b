// A line chart as a stand-alone SVG document, written by hand: axes with
// ticks and labels, a title, and a legend naming each line.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace deepore::sim {

struct Series {
  std::string name;
  std::vector<std::pair<double, double>> points;  // (x, y), x ascending
};

struct Chart {
  std::string title;
  std::string xLabel;
  std::string yLabel;
  bool logY = false;  // y drawn as log10(1 + y), ticks at powers of ten
  std::vector<Series> series;
};

std::string svgChart(const Chart& chart);

}  // namespace deepore::sim
