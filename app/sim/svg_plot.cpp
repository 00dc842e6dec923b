/*
 * Draws a chart as one SVG document in a string. The axes come first: the data's range is widened
 * to round ticks, linear or logarithmic, or replaced by one row per lane. Each value then becomes
 * a fraction of its axis and from that a position in the plot area. Elements are appended from
 * back to front, since SVG paints later ones over earlier ones: shading, grid, marks, bands, lines
 * or dots, axes.
 */
#include "app/sim/svg_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace deepore::sim {
namespace {

constexpr double kWidth = 900, kHeight = 500;
constexpr double kLeft = 120, kRight = 190, kTop = 50, kBottom = 60;  // margins; the legend sits right
constexpr const char* kColours[] = {"#1f77b4", "#d62728", "#2ca02c", "#9467bd", "#ff7f0e", "#8c564b"};
constexpr std::size_t kMostPoints = 1500;  // per line: more would not show

std::string num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  return text;
}

// Quotes stay as they are, which suits text between tags; text put inside an attribute would need
// them escaped too.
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

// Adding 1 gives zero a place on a log axis: 0 maps to 0, 9 to 1 and 99 to 2. Negative values
// count as 0.
double logOf(double y) { return std::log10(1 + std::max(0.0, y)); }

// A round step giving about `count` ticks over span.
double niceStep(double span, int count) {
  // A span of 900 with 8 ticks gives 112.5, whose power of ten is 100; 100 is too small, so the
  // step is 200. The span must be above 0, or the logarithm has no finite value.
  const double raw = span / count;
  const double power = std::pow(10, std::floor(std::log10(raw)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (raw <= m * power) return m * power;
  return 10 * power;
}

Axis linearAxis(double lo, double hi, int count) {
  Axis axis;
  // When all values are equal the span comes from their size, and is at least 1, so that the step
  // is never zero.
  const double span = hi > lo ? hi - lo : std::max(std::fabs(hi), 1.0);
  const double step = niceStep(span, count);
  // Adding 0.0 turns a negative zero into a plain one, which would otherwise be labelled "-0".
  axis.low = std::floor(lo / step) * step + 0.0;
  axis.high = std::ceil(hi / step) * step;
  // Equal values on a multiple of the step leave no height, and Axis::unit would divide by zero.
  if (axis.high <= axis.low) axis.high = axis.low + step;
  for (int i = 0;; ++i) {
    // Each tick is computed from its index and snapped to a multiple of the step, so rounding
    // errors do not add up along the axis.
    const double v = std::round((axis.low + i * step) / step) * step + 0.0;
    // The small tolerance keeps the last tick when rounding puts it just above the end.
    if (v > axis.high + step * 1e-9) break;
    axis.ticks.push_back(v);
  }
  return axis;
}

// Ticks of a log axis: 0, then 1, 10, 100, ... (every few decades over many
// decades; with 2 and 5 between them over a decade and a half or less).
std::vector<double> logCandidates(double lo, double hi) {
  // Counted on the 1 + y scale. At 20 decades the step is 3, giving 0, 1, 1000, 1000000 and so on.
  const double decades = logOf(hi) - logOf(lo);
  const int decadeStep = decades > 8 ? static_cast<int>(std::ceil(decades / 8)) : 1;
  const bool fine = decades <= 1.5;
  std::vector<double> out = {0};
  for (int k = 0; k < 400; k += decadeStep) {
    for (double m : {1.0, 2.0, 5.0}) {
      if (m > 1 && !fine) continue;
      out.push_back(m * std::pow(10.0, k));
      // The first candidate at or above hi ends the list, so logAxis can take the last one as the
      // top.
      if (out.back() >= hi) return out;
    }
  }
  return out;
}

Axis logAxis(double lo, double hi) {
  Axis axis;
  axis.log = true;
  lo = std::max(0.0, lo);
  hi = std::max(lo, hi);
  // For 5 to 30 the candidates are 0, 1, 2, 5, 10, 20, 50: the axis runs from 5, the greatest not
  // above lo, to 50, with ticks at 5, 10, 20 and 50.
  const std::vector<double> candidates = logCandidates(lo, hi);
  axis.low = 0;
  for (double c : candidates)
    if (c <= lo) axis.low = c;
  axis.high = candidates.back();
  // Equal values on a candidate, such as 10 and 10, would give an empty axis, so it is stretched
  // to 100. That end is not among the candidates and gets its tick below.
  if (axis.high <= axis.low) axis.high = axis.low > 0 ? axis.low * 10 : 1;
  for (double c : candidates)
    if (c >= axis.low) axis.ticks.push_back(c);
  if (axis.ticks.back() < axis.high) axis.ticks.push_back(axis.high);
  return axis;
}

// The least and greatest values a chart draws on y: lines and bands.
std::pair<double, double> yRange(const Chart& chart) {
  double lo = INFINITY, hi = -INFINITY;
  for (const Series& s : chart.series) {
    for (const auto& point : s.points) lo = std::min(lo, point.second), hi = std::max(hi, point.second);
    for (double v : s.low) lo = std::min(lo, v);
    for (double v : s.high) hi = std::max(hi, v);
  }
  // Still inverted: there was nothing to draw, and the axis falls back to 0 to 1.
  if (lo > hi) return {0, 1};
  return {lo, hi};
}

std::string colourOf(const Series& s, std::size_t index) {
  // A colour set on the series wins over its position, and the palette wraps: the seventh series
  // looks like the first.
  return kColours[(s.colour >= 0 ? static_cast<std::size_t>(s.colour) : index) % std::size(kColours)];
}

// Dots of a dashed series are hollow: the second run of a comparison.
std::string dotStyle(const Series& s, std::size_t index) {
  // The group is left open; the caller adds the circles and closes it.
  return s.dashed ? "<g fill=\"white\" stroke=\"" + colourOf(s, index) + "\">" : "<g fill=\"" + colourOf(s, index) + "\">";
}

}  // namespace

// Gives 0 at the low end and 1 at the high end; on a log axis from 0 to 99, 9 lies at 0.5. Values
// outside the axis are not clamped, so callers clip or skip them. High must be above low.
double Axis::unit(double v) const {
  if (log) return (logOf(v) - logOf(low)) / (logOf(high) - logOf(low));
  return (v - low) / (high - low);
}

Axis xAxisOf(const Chart& chart) {
  double lo = INFINITY, hi = -INFINITY;
  for (const Series& s : chart.series)
    for (const auto& point : s.points) lo = std::min(lo, point.first), hi = std::max(hi, point.first);
  if (lo > hi) lo = 0, hi = 1;
  return linearAxis(lo, hi, 8);
}

Axis yAxisOf(const Chart& chart) {
  if (!chart.lanes.empty()) {
    // Lane i sits at y = i, the first at the bottom. Half a unit on either side keeps the outer
    // lanes off the frame: three lanes span -0.5 to 2.5.
    Axis lanes{-0.5, static_cast<double>(chart.lanes.size()) - 0.5, false, {}};
    for (std::size_t i = 0; i < chart.lanes.size(); ++i) lanes.ticks.push_back(static_cast<double>(i));
    return lanes;
  }
  const auto [lo, hi] = yRange(chart);
  return chart.logY ? logAxis(lo, hi) : linearAxis(lo, hi, 5);
}

PlotArea plotArea() { return {kLeft, kTop, kWidth - kLeft - kRight, kHeight - kTop - kBottom}; }

std::string tickText(double v) {
  static const char* const kSuffixes[] = {"", "k", "M", "G", "T", "P"};
  int thousands = 0;
  double scaled = v;
  // The limit is 999.5 because three digits would round it to 1e+03; this way 999.6 becomes "1k".
  while (std::fabs(scaled) >= 999.5 && thousands + 1 < static_cast<int>(std::size(kSuffixes))) {
    scaled /= 1000;
    ++thousands;
  }
  char text[32];
  // Past the last suffix the original value is printed with an exponent: 5e18 gives "5e+18".
  if (std::fabs(scaled) >= 999.5) std::snprintf(text, sizeof text, "%.0e", v);
  else std::snprintf(text, sizeof text, "%.3g%s", scaled, kSuffixes[thousands]);
  return text;
}

std::string svgChart(const Chart& chart) {
  const Axis xAxis = xAxisOf(chart), yAxis = yAxisOf(chart);
  const PlotArea area = plotArea();
  auto px = [&](double x) { return area.left + xAxis.unit(x) * area.width; };
  // SVG's y grows downwards, so the fraction is taken up from the bottom edge.
  auto py = [&](double y) { return area.top + area.height - yAxis.unit(y) * area.height; };
  const double right = area.left + area.width, bottom = area.top + area.height;

  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    num(kWidth) + "\" height=\"" + num(kHeight) + "\" viewBox=\"0 0 " + num(kWidth) + " " + num(kHeight) +
                    "\" font-family=\"sans-serif\" font-size=\"12\">\n";
  svg += "<rect x=\"0\" y=\"0\" width=\"" + num(kWidth) + "\" height=\"" + num(kHeight) + "\" fill=\"white\"/>\n";
  svg += "<text x=\"" + num(kWidth / 2) + "\" y=\"28\" text-anchor=\"middle\" font-size=\"16\">" + escaped(chart.title) +
         "</text>\n";
  for (const auto& [from, to] : chart.shaded) {
    // The x axis is fitted to the series alone, so a shaded span may stick out. One wholly outside
    // collapses to no width and is dropped.
    const double a = std::clamp(px(from), area.left, right), b = std::clamp(px(to), area.left, right);
    if (b > a)
      svg += "<rect class=\"shaded\" x=\"" + num(a) + "\" y=\"" + num(area.top) + "\" width=\"" + num(b - a) +
             "\" height=\"" + num(area.height) + "\" fill=\"#eeeeee\"/>\n";
  }
  // Grid and ticks: each tick's line and its label in one group.
  for (double x : xAxis.ticks)
    svg += "<g class=\"x-tick\"><line x1=\"" + num(px(x)) + "\" y1=\"" + num(area.top) + "\" x2=\"" + num(px(x)) +
           "\" y2=\"" + num(bottom) + "\" stroke=\"#d8d8d8\"/><text x=\"" + num(px(x)) + "\" y=\"" + num(bottom + 18) +
           "\" text-anchor=\"middle\">" + tickText(x) + "</text></g>\n";
  for (std::size_t i = 0; i < yAxis.ticks.size(); ++i) {
    const double y = yAxis.ticks[i];
    svg += "<g class=\"y-tick\"><line x1=\"" + num(area.left) + "\" y1=\"" + num(py(y)) + "\" x2=\"" + num(right) +
           "\" y2=\"" + num(py(y)) + "\" stroke=\"#d8d8d8\"/><text x=\"" + num(area.left - 8) + "\" y=\"" +
           num(py(y) + 4) + "\" text-anchor=\"end\">" + (chart.lanes.empty() ? tickText(y) : escaped(chart.lanes[i])) +
           "</text></g>\n";
  }
  for (const Mark& mark : chart.marks) {
    // Marks do not widen the y axis either; one outside it would be drawn over the margins.
    if (mark.y < yAxis.low || mark.y > yAxis.high) continue;
    svg += "<line class=\"mark\" x1=\"" + num(area.left) + "\" y1=\"" + num(py(mark.y)) + "\" x2=\"" + num(right) +
           "\" y2=\"" + num(py(mark.y)) + "\" stroke=\"#999999\" stroke-dasharray=\"2 4\"/>\n";
    svg += "<text x=\"" + num(right - 4) + "\" y=\"" + num(py(mark.y) - 3) +
           "\" text-anchor=\"end\" font-size=\"10\" fill=\"#666666\">" + escaped(mark.label) + "</text>\n";
  }
  // Bands, then the lines over them.
  std::vector<std::vector<std::size_t>> shown(chart.series.size());
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    const Series& s = chart.series[i];
    // Rounded up, so that 3200 points keep one in 3. The last point is kept as well, so the line
    // still reaches its end.
    const std::size_t every = std::max<std::size_t>(1, (s.points.size() + kMostPoints - 1) / kMostPoints);
    for (std::size_t p = 0; p < s.points.size(); ++p)
      if (p % every == 0 || p + 1 == s.points.size()) shown[i].push_back(p);
    // A band needs both bounds for every point. The check comes after the thinning because the
    // line pass below uses those indices even without a band.
    if (s.low.size() != s.points.size() || s.high.size() != s.points.size()) continue;
    std::string outline;
    // The outline runs forward along the upper bounds and back along the lower ones, closing into
    // one shape.
    for (std::size_t p : shown[i]) outline += num(px(s.points[p].first)) + "," + num(py(s.high[p])) + " ";
    for (auto p = shown[i].rbegin(); p != shown[i].rend(); ++p)
      outline += num(px(s.points[*p].first)) + "," + num(py(s.low[*p])) + " ";
    svg += "<polygon class=\"band\" fill=\"" + colourOf(s, i) + "\" fill-opacity=\"0.18\" stroke=\"none\" points=\"" +
           outline + "\"/>\n";
  }
  // A second pass over the series, so that no band covers another series' line.
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    const Series& s = chart.series[i];
    if (s.dots) {
      // Every point, but one dot per whole pixel: many events in a pixel look as one.
      svg += dotStyle(s, i);
      std::string last;
      for (const auto& [x, y] : s.points) {
        const std::string at = "cx=\"" + num(std::round(px(x))) + "\" cy=\"" + num(std::round(py(y))) + "\"";
        // Only the dot just before is compared, so points sharing a pixel merge when they follow
        // one another.
        if (at != last) svg += "<circle " + at + " r=\"2.5\"/>";
        last = at;
      }
      svg += "</g>\n";
      continue;
    }
    std::string points;
    for (std::size_t p : shown[i]) points += num(px(s.points[p].first)) + "," + num(py(s.points[p].second)) + " ";
    svg += "<polyline fill=\"none\" stroke=\"" + colourOf(s, i) + "\" stroke-width=\"2\"" +
           (s.dashed ? " stroke-dasharray=\"6 4\"" : "") + " points=\"" + points + "\"/>\n";
  }
  // Axes and their labels.
  svg += "<line x1=\"" + num(area.left) + "\" y1=\"" + num(bottom) + "\" x2=\"" + num(right) + "\" y2=\"" + num(bottom) +
         "\" stroke=\"black\"/>\n";
  svg += "<line x1=\"" + num(area.left) + "\" y1=\"" + num(area.top) + "\" x2=\"" + num(area.left) + "\" y2=\"" +
         num(bottom) + "\" stroke=\"black\"/>\n";
  svg += "<text x=\"" + num(area.left + area.width / 2) + "\" y=\"" + num(kHeight - 15) + "\" text-anchor=\"middle\">" +
         escaped(chart.xLabel) + "</text>\n";
  // The origin moves to the label's place first, so that the text turns about itself and not about
  // the page corner.
  svg += "<text transform=\"translate(20 " + num(area.top + area.height / 2) + ") rotate(-90)\" text-anchor=\"middle\">" +
         escaped(chart.yLabel + (chart.logY ? " (log scale)" : "")) + "</text>\n";
  // Legend.
  double ly = area.top + 10;
  for (std::size_t i = 0; i < chart.series.size(); ++i) {
    const Series& s = chart.series[i];
    // A nameless series is drawn but takes no legend row, and leaves no gap.
    if (s.name.empty()) continue;
    if (s.dots)
      svg += dotStyle(s, i) + "<circle cx=\"" + num(right + 30) + "\" cy=\"" + num(ly) + "\" r=\"4\"/></g>\n";
    else
      svg += "<line x1=\"" + num(right + 15) + "\" y1=\"" + num(ly) + "\" x2=\"" + num(right + 45) + "\" y2=\"" +
             num(ly) + "\" stroke=\"" + colourOf(s, i) + "\" stroke-width=\"3\"" +
             (s.dashed ? " stroke-dasharray=\"6 4\"" : "") + "/>\n";
    svg += "<text x=\"" + num(right + 52) + "\" y=\"" + num(ly + 4) + "\">" + escaped(s.name) + "</text>\n";
    ly += 22;
  }
  if (!chart.shaded.empty())
    svg += "<rect x=\"" + num(right + 15) + "\" y=\"" + num(ly - 6) + "\" width=\"30\" height=\"12\" fill=\"#eeeeee\"/>" +
           "<text x=\"" + num(right + 52) + "\" y=\"" + num(ly + 4) + "\">" + escaped(chart.shadedName) + "</text>\n";
  svg += "</svg>\n";
  return svg;
}

}  // namespace deepore::sim
