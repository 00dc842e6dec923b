/*
 * Turns the values one measure took over several seeds into three percentiles, and those into a
 * table cell. A negative input becomes infinity for sorting and interpolation, goes back to -1 in
 * the summary, and is printed as words.
 */
#include "app/sim/spread.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace deepore::sim {
namespace {

std::string formatted(double v, const char* format, const char* never) {
  if (v < 0) return never;
  char text[48];
  std::snprintf(text, sizeof text, format, v);
  return text;
}

std::string cell(const Spread& s, const char* format, const char* never) {
  if (s.count == 0) return "-";
  if (s.reached == 0) return never;
  std::string text = formatted(s.median, format, never);
  const std::string reached = std::to_string(s.reached) + " of " + std::to_string(s.count) + " reached";
  const std::string low = formatted(s.low, format, never), high = formatted(s.high, format, never);
  // The printed texts are compared, not the numbers: 2.501 and 2.504 both print as 2.50, so no
  // range is shown.
  if (low == high) return s.reached < s.count ? text + " (" + reached + ")" : text;
  text += " (" + low + " to " + high;
  return (s.reached < s.count ? text + "; " + reached : text) + ")";
}

}  // namespace

double percentile(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return INFINITY;
  // With 4 values and p 0.5 the rank is 1.5, halfway between the second and third values.
  const double rank = p * static_cast<double>(sorted.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(rank));
  // At p 1 the rank is the last index, so the upper neighbour has to stay on it.
  const std::size_t above = std::min(below + 1, sorted.size() - 1);
  const double a = sorted[below], b = sorted[above];
  if (std::isinf(a) || (std::isinf(b) && rank > below)) return INFINITY;
  return a + (b - a) * (rank - static_cast<double>(below));
}

Spread spreadOf(std::vector<double> values) {
  Spread s;
  s.count = values.size();
  for (double& v : values) {
    // Left negative, an unreached time would sort first and pull the low percentile down.
    if (v < 0) v = INFINITY;
    else ++s.reached;
  }
  std::sort(values.begin(), values.end());
  auto at = [&values](double p) {
    const double v = percentile(values, p);
    return std::isinf(v) ? -1.0 : v;
  };
  s.low = at(0.1);
  s.median = at(0.5);
  s.high = at(0.9);
  return s;
}

std::string hoursCell(const Spread& s) { return cell(s, "%.2f h", "not reached"); }

std::string numberCell(const Spread& s, const char* format) { return cell(s, format, "never"); }

}  // namespace deepore::sim
