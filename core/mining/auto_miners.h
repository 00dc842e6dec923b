// The eight auto-miners: what one mining cycle (60 seconds of owed time) adds
// and to which ore. Miner 1 always feeds ore 0; the others draw in [0, draw)
// and feed ore k for draws from bound k-1 + 1 to bound k (ore 0 from 0).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace deepore {

inline constexpr int kAutoMiners = 8;
inline constexpr double kCycleSeconds = 60;

struct AutoMiner {
  double amount;  // added to the fed ore's reward counter per cycle
  int32_t draw;   // 0: no draw
  std::vector<int32_t> bounds;
};

inline const std::array<AutoMiner, kAutoMiners>& autoMiners() {
  static const std::array<AutoMiner, kAutoMiners> miners = {{
      {0.25, 0, {}},
      {0.75, 1000, {790, 940, 1000}},
      {1.25, 1000, {500, 670, 820, 950, 1000}},
      {2.08, 1000, {400, 560, 690, 790, 870, 930, 980, 1000}},
      {3.25, 10000, {3100, 4400, 5400, 6200, 7000, 7700, 8300, 8800, 9200, 9500, 9750, 9900, 10000}},
      {4, 10000, {2850, 3950, 4950, 5650, 6350, 7000, 7600, 8200, 8600, 8950, 9250, 9500, 9700, 9850, 9950, 10000}},
      {4.75, 10000,
       {2850, 3950, 4950, 5650, 6350, 7000, 7600, 8200, 8600, 8950, 9250, 9500, 9700, 9820, 9900, 9940, 9970, 9990,
        10000}},
      {5.5, 10000,
       {2450, 3550, 4550, 5250, 5950, 6600, 7200, 7800, 8200, 8550, 8850, 9100, 9300, 9470, 9620, 9710, 9770, 9840,
        9906, 9967, 9990, 10000}},
  }};
  return miners;
}

// Whether a draw falls in ore k's range of a miner.
inline bool feeds(const AutoMiner& miner, std::size_t ore, int32_t draw) {
  const int32_t from = ore == 0 ? 0 : miner.bounds[ore - 1] + 1;
  return draw >= from && draw <= miner.bounds[ore];
}

}  // namespace deepore
