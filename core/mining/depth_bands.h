// The depth bands: eight ranges of depth, each from its first metre up to the
// next band's first (the deepest has no end). A band decides the depth bar's
// span and marker, the odds of the next stone (spawn_bands.h, by band) and
// which auto-miner is for sale, at what price.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <optional>

namespace deepore {

inline constexpr int kDepthBands = 8;
inline constexpr int kBandMarkers = 7;  // the depth bar's: the deepest band keeps the one above's shown
inline constexpr int kNoMarker = -1;

struct DepthBand {
  double firstMetre;
  // The depth bar's markers on entering the band: the one shown and the one
  // hidden. Markers further up are left as they are.
  int markerShown, markerHidden;
  int32_t minerPrice;  // auto-miner band + 1, for sale only in this band: twice the one above's
};

inline constexpr std::array<DepthBand, kDepthBands> kDepthBandTable = {{
    {0, 0, 1, 2500},
    {100, 1, 0, 5000},
    {1000, 2, 1, 10000},
    {10000, 3, 2, 20000},
    {50000, 4, 3, 40000},
    {150000, 5, 4, 80000},
    {300000, 6, 5, 160000},
    {1000000, 6, kNoMarker, 320000},
}};
static_assert([] {
  for (const DepthBand& band : kDepthBandTable)
    if (band.markerShown < 0 || band.markerShown >= kBandMarkers || band.markerHidden >= kBandMarkers) return false;
  return true;
}(), "every marker a band names is one of the bar's");

// Where the band ends: the next band's first metre; the deepest band's end is
// endless.
constexpr double bandEnd(int band) {
  return band + 1 < kDepthBands ? kDepthBandTable[band + 1].firstMetre : std::numeric_limits<double>::infinity();
}

// The band that holds the depth, from its first metre to just below its end:
// the auto-miners' bands. None holds a depth below 0, an endless one or one
// that is not a number.
constexpr std::optional<int> bandOf(double depth) {
  for (int band = 0; band < kDepthBands; ++band)
    if (kDepthBandTable[band].firstMetre <= depth && depth < bandEnd(band)) return band;
  return std::nullopt;
}

// The last whole metre of a band: the one before its end (the deepest
// band's is endless).
constexpr double lastMetre(int band) { return bandEnd(band) - 1; }

// The band whose whole metres, from its first to its last, hold the depth:
// the bands of the depth bar and of the spawner. A depth between a band's
// last whole metre and the next band's first is in neither; the deepest band
// holds an endless depth too.
constexpr std::optional<int> wholeMetreBandOf(double depth) {
  for (int band = 0; band < kDepthBands; ++band)
    if (kDepthBandTable[band].firstMetre <= depth && depth <= lastMetre(band)) return band;
  return std::nullopt;
}

}  // namespace deepore
