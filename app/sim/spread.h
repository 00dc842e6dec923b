// How one measure spread over the seeds of a policy: its median and its 10th
// and 90th percentiles, for the report's tables and the plots' bands.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace deepore::sim {

// A time never reached is later than any time: it sorts last, and a
// percentile that falls on it (or between it and a time) is never either.
struct Spread {
  double low = 0, median = 0, high = 0;  // 10th, 50th, 90th percentiles; below 0: never
  std::size_t count = 0, reached = 0;
};

// The p-th fraction (0..1) of sorted values, interpolated between the two
// nearest ranks; nothing (INFINITY) past the values reached.
double percentile(const std::vector<double>& sorted, double p);

// Values below 0 are times never reached.
Spread spreadOf(std::vector<double> values);

// "2.50 h" with one value or when the seeds agree (to the digits shown);
// "2.50 h (2.10 h to 3.00 h)" when they do not and, when some seeds did not
// reach it, "…; 7 of 10 reached"; "not reached" when none did.
std::string hoursCell(const Spread& s);
std::string numberCell(const Spread& s, const char* format = "%.0f");

}  // namespace deepore::sim
