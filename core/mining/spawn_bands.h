// Which ore the next stone is, by depth band (depth_bands.h): band 0 always
// gives a plain stone; the deeper bands draw one roll in [0, roll) and give
// the first ore whose upper bound holds it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/mining/depth_bands.h"

namespace deepore {

struct SpawnOdds {
  int32_t roll;               // 0: no roll, always ore 0
  std::vector<int32_t> upTo;  // per ore in ore order: the highest roll that gives it
};

inline const std::array<SpawnOdds, kDepthBands>& spawnOdds() {
  static const std::array<SpawnOdds, kDepthBands> odds = {{
      {0, {}},
      {1000, {790, 940, 999}},
      {1000, {500, 670, 820, 950, 999}},
      {1000, {400, 560, 690, 790, 870, 930, 970, 999}},
      {10000, {3100, 4400, 5400, 6200, 7000, 7700, 8300, 8800, 9200, 9500, 9750, 9800, 9999}},
      {10000, {2850, 3950, 4950, 5650, 6350, 7000, 7600, 8200, 8600, 8950, 9250, 9500, 9700, 9850, 9950, 9999}},
      {10000,
       {2850, 3950, 4950, 5650, 6350, 7000, 7600, 8200, 8600, 8950, 9250, 9500, 9700, 9820, 9900, 9930, 9960, 9980,
        9999}},
      // The deepest band, the only one that gives the rarest ores.
      {10000,
       {2450, 3550, 4550, 5250, 5950, 6600, 7200, 7800, 8200, 8550, 8850, 9100, 9300, 9470, 9620, 9710, 9770, 9840,
        9906, 9967, 9990, 9999}},
  }};
  return odds;
}

// The ore a roll gives with odds that have a roll.
inline int oreForRoll(const SpawnOdds& odds, int32_t roll) {
  for (std::size_t ore = 0; ore < odds.upTo.size(); ++ore)
    if (roll <= odds.upTo[ore]) return static_cast<int>(ore);
  return static_cast<int>(odds.upTo.size()) - 1;
}

}  // namespace deepore
