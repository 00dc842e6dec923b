// smelter.json: what a smelt of n batches costs and how long it takes, the
// smelter levels with their batch caps and the upgrade price (rule_files.cpp
// reads it).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/economy/perk_factor.h"
#include "core/state/ores.h"
#include "platform/saturating.h"

namespace deepore {

namespace rules {
class TableReader;
}

struct SmelterLevel {
  int32_t batchCap = 0;  // the most batches one smelt may take at this level
  void describe(rules::TableReader& t);
};

// Levels run from 1 to the count of rows (at most one per ore: the upgrade
// from level L is paid with ore number L). The last level has no upgrade:
// the smelter is then complete.
struct SmelterTable {
  static constexpr int32_t kFirstLevel = 1;

  int32_t batchCost = 0;    // raw units one batch takes
  float batchSeconds = 0;   // base seconds of one batch, before the speed factor
  double upgradePrice = 0;  // raw units of the level's ore one upgrade takes
  std::vector<SmelterLevel> levels;
  void describe(rules::TableReader& t);

  int32_t lastLevel() const { return static_cast<int32_t>(levels.size()); }

  // The level whose row applies to a stored level: a level past the last
  // (kept by a save of a build that let the last upgrade go on) counts as
  // the last; below the first there is no row.
  std::optional<int32_t> levelRow(int32_t level) const {
    if (level < kFirstLevel) return std::nullopt;
    return level > lastLevel() ? lastLevel() : level;
  }

  int32_t batchCap(int32_t row) const { return levels[static_cast<std::size_t>(row - 1)].batchCap; }

  // Raw units of a smelt of `count` batches, kept within 32 bits.
  int32_t meltCost(int32_t count) const { return saturatingCast<int32_t>(int64_t{count} * batchCost); }

  // Base seconds of a smelt of `count` batches: the first batch takes
  // batchSeconds, each further one batchSeconds divided by the speed factor,
  // in single precision. Starting the smelt divides the whole by the factor
  // once more. The count is widened first: a loaded count at its lowest has
  // no 32-bit count before it.
  float meltBaseSeconds(int32_t count, double bonusForge) const {
    return batchSeconds + static_cast<float>(int64_t{count} - 1) * (batchSeconds / perkDivisor(bonusForge));
  }
};

}  // namespace deepore
