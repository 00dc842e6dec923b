#include "app/sim/svg_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace deepore::sim {
namespace {

constexpr double kWidth = 900, kHeight = 500;
constexpr double kLeft = 90, kRight = 170, kTop = 50, kBottom = 60;  // margins; the legend sits right
constexpr const char* kColours[] = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e", "#8c564b"};
constexpr std::size_t kMostPoints = 1500;  // per line: more would not show

std::string num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

std::string escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else out += c;
  }
  return out;
}

std::string tickText(double v) {
  char text[32];
  if (std::fabs(v) >= 1e6) std::snprintf(text, sizeof text, "%.0e", v);
  else std::snprintf(text, sizeof text, "%g", v);
  return text;
}

// A round step giving about `count` ticks over span.
double niceStep(double span, int count) {
  const double raw = span / count;
  const double power = std::pow(10, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (raw <= m * power) return m * power;
  return 10 * power;
}

}  // namespace

std::string svgChart(const Chart& chart) {
  auto yOf = [&](double y) { return chart.logY ? std::log10(1 + std::max(0.0, y)) : y; };
  double xMax = 0, yMax = 0;
  for (const Series& s : chart.series)
    for (const auto& [x, y] : s.points) {
      xMax = std::max(xMax, x);
      yMax = std::max(yMax, yOf(y));
    }
  if (xMax <= 0) xMax = 1;
  if (chart.logY) yMax = std::max(1.0, std::ceil(yMax));
  else yMax = yMax <= 0 ? 1 : std::ceil(yMax / niceStep(yMax, 5)) * niceStep(yMax, 5);
  const double plotW = kWidth - kLeft - kRight, plotH = kHeight - kTop - kBottom;
  auto px = [&](double x) { return kLeft + x / xMax * plotW; };
  auto py = [&](double y) { return kTop + plotH - y / yMax * plotH; };

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    num(kWidth) + "\" height=\"" + num(kHeight) + "\" viewBox=\"0 0 " + num(kWidth) + " " + num(kHeight) +
                    "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  svg += "<rect x=\"0\" y=\"0\" width=\"" + num(kWidth) + "\" height=\"" + num(kHeight) + "\" fill=\"white\"/>\n";
  svg += "<text x=\"" + num(kWidth / 2) + "\" y=\"28\" text-anchor=\"middle\" font-size=\"16\">" + escaped(chart.title) +
         "</text>\n";
  // Grid and ticks.
  const double xStep = niceStep(xMax, 8);
  for (double x = 0; x <= xMax + 1e-9; x += xStep) {
    svg += "<line x1=\"" + num(px(x)) + "\" y1=\"" + num(kTop) + "\" x2=\"" + num(px(x)) + "\" y2=\"" + num(kTop + plotH) +
           "\" stroke=\"#e0e0e0\"/>\n";
    svg += "<text x=\"" + num(px(x)) + "\" y=\"" + num(kTop + plotH + 18) + "\" text-anchor=\"middle\">" + tickText(x) +
           "</text>\n";
  }
  const double yStep = chart.logY ? 1 : niceStep(yMax, 5);
  for (double y = 0; y <= yMax + 1e-9; y += yStep) {
    svg += "<line x1=\"" + num(kLeft) + "\" y1=\"" + num(py(y)) + "\" x2=\"" + num(kLeft + plotW) + "\" y2=\"" + num(py(y)) +
           "\" stroke=\"#e0e0e0\"/>\n";
    const double shown = chart.logY ? std::pow(10, y) : y;
    svg += "<text x=\"" + num(kLeft - 8) + "\" y=\"" + num(py(y) + 4) + "\" text-anchor=\"end\">" + tickText(shown) +
           "</text>\n";
  }
  // Axes and their labels.
  svg += "<line x1=\"" + num(kLeft) + "\" y1=\"" + num(kTop + plotH) + "\" x2=\"" + num(kLeft + plotW) + "\" y2=\"" +
         num(kTop + plotH) + "\" stroke=\"black\"/>\n";
  svg += "<line x1=\"" + num(kLeft) + "\" y1=\"" + num(kTop) + "\" x2=\"" + num(kLeft) + "\" y2=\"" + num(kTop + plotH) +
         "\" stroke=\"black\"/>\n";
  svg += "<text x=\"" + num(kLeft + plotW / 2) + "\" y=\"" + num(kHeight - 15) + "\" text-anchor=\"middle\">" +
         escaped(chart.xLabel) + "</text>\n";
  svg += "<text transform=\"translate(20 " + num(kTop + plotH / 2) + ") rotate(-90)\" text-anchor=\"middle\">" +
         escaped(chart.yLabel + (chart.logY ? " (log scale)" : "")) + "</text>\n";
  // Lines and legend.
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    const Series& s = chart.series[i];
    const char* colour = kColours[i % std::size(kColours)];
    const std::size_t every = std::max<std::size_t>(1, (s.points.size() + kMostPoints - 1) / kMostPoints);
    std::string points;
    for (std::size_t p = 0; p < s.points.size(); ++p) {
      if (p % every != 0 && p + 1 != s.points.size()) continue;
      points += num(px(s.points[p].first)) + "," + num(py(yOf(s.points[p].second))) + " ";
    }
    svg += "<polyline fill=\"none\" stroke=\"" + std::string(colour) + "\" stroke-width=\"2\" points=\"" + points +
           "\"/>\n";
    const double ly = kTop + 10 + static_cast<double>(i) * 22;
    svg += "<line x1=\"" + num(kLeft + plotW + 15) + "\" y1=\"" + num(ly) + "\" x2=\"" + num(kLeft + plotW + 45) +
           "\" y2=\"" + num(ly) + "\" stroke=\"" + colour + "\" stroke-width=\"3\"/>\n";
    svg += "<text x=\"" + num(kLeft + plotW + 52) + "\" y=\"" + num(ly + 4) + "\">" + escaped(s.name) + "</text>\n";
  }
  svg += "</svg>\n";
  return svg;
}

}  // namespace deepore::sim
