// Which ore the next stone is, by depth: band 0 always gives a plain stone;
// the deeper bands draw one roll in [0, roll) and give the first ore whose
// upper bound holds it.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

namespace deepore {

struct SpawnBand {
  double fromMetr, toMetr;  // both inclusive
  int32_t roll;             // 0: no roll, always ore 0
  std::vector<int32_t> upTo;  // per ore in ore order: the highest roll that gives it
};

inline const std::array<SpawnBand, 8>& spawnBands() {
  static const std::array<SpawnBand, 8> bands = {{
      {0, 99, 0, {}},
      {100, 999, 1000, {790, 940, 999}},
      {1000, 9999, 1000, {500, 670, 820, 950, 999}},
      {10000, 49999, 1000, {400, 560, 690, 790, 870, 930, 970, 999}},
      {50000, 149999, 10000,
       {3100, 4400, 5400, 6200, 7000, 7700, 8300, 8800, 9200, 9500, 9750, 9800, 9999}},
      {150000, 299999, 10000,
       {2850, 3950, 4950, 5650, 6350, 7000, 7600, 8200, 8600, 8950, 9250, 9500, 9700, 9850, 9950, 9999}},
      {300000, 999999, 10000,
       {2850, 3950, 4950, 5650, 6350, 7000, 7600, 8200, 8600, 8950, 9250, 9500, 9700, 9820, 9900, 9930, 9960,
        9980, 9999}},
      {1000000, std::numeric_limits<double>::infinity(), 10000,
       {2450, 3550, 4550, 5250, 5950, 6600, 7200, 7800, 8200, 8550, 8850, 9100, 9300, 9470, 9620, 9710, 9770,
        9840, 9906, 9967, 9990, 9999}},
  }};
  return bands;
}

// The ore a roll gives in a band with a roll.
inline int oreForRoll(const SpawnBand& band, int32_t roll) {
  for (std::size_t ore = 0; ore < band.upTo.size(); ++ore)
    if (roll <= band.upTo[ore]) return static_cast<int>(ore);
  return static_cast<int>(band.upTo.size()) - 1;
}

}  // namespace deepore
