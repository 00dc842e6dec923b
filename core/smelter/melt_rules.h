// The smelter's numbers: what a smelt of n batches costs and how long it
// takes, the smelter levels with their batch caps and upgrade prices, and the
// entries of the MeltSample table each level shows.
#pragma once

#include <cstdint>
#include <optional>

#include "core/economy/perk_factor.h"
#include "platform/saturating.h"

namespace deepore::melt_rules {

inline constexpr int32_t kBatchCost = 30;     // raw units one batch takes
inline constexpr float kBatchSeconds = 60;    // base seconds of one batch, before the speed factor
inline constexpr double kUpgradePrice = 100;  // raw units of the level's ore one upgrade takes

// Levels run from 1 to 22. Level L caps a smelt at L batches, except the last,
// which allows 30; the upgrade from level L is paid with ore number L. The
// last level has no upgrade: the smelter is then complete.
inline constexpr int32_t kFirstLevel = 1;
inline constexpr int32_t kLastLevel = 22;
inline constexpr int32_t kLastLevelCap = 30;

// The level whose row applies to a stored level: a level past the last (kept
// by a save of a build that let the last upgrade go on) counts as the last;
// below the first there is no row.
constexpr std::optional<int32_t> levelRow(int32_t level) {
  if (level < kFirstLevel) return std::nullopt;
  return level > kLastLevel ? kLastLevel : level;
}

constexpr int32_t batchCap(int32_t row) { return row == kLastLevel ? kLastLevelCap : row; }

// Raw units of a smelt of `count` batches, 30 a batch, kept within 32 bits.
constexpr int32_t meltCost(int32_t count) { return saturatingCast<int32_t>(int64_t{count} * kBatchCost); }

// Base seconds of a smelt of `count` batches: the first batch takes 60, each
// further one 60 divided by the speed factor, in single precision. Starting
// the smelt divides the whole by the factor once more. The count is widened
// first: a loaded count at its lowest has no 32-bit count before it.
inline float meltBaseSeconds(int32_t count, double bonusForge) {
  return kBatchSeconds + static_cast<float>(int64_t{count} - 1) * (kBatchSeconds / perkDivisor(bonusForge));
}

// Entries of the table MeltSample.
namespace text {
inline constexpr int kOreNames = 0;             // 0..21: the ore names of the choice panel
// 22..30: the captions of the choice panel, the smelt dialog and the error notice
inline constexpr int kBackChoiced = 22;
inline constexpr int kChoiceChoiced = 23;
inline constexpr int kChoiceOreMelt = 24;
inline constexpr int kForgeOre = 25;
inline constexpr int kCount1 = 26;
inline constexpr int kCount2 = 27;
inline constexpr int kBackMelt = 28;
inline constexpr int kErrorText = 29;
inline constexpr int kBackError = 30;
inline constexpr int kNameOre = 30;             // + ore number: the raw ore
inline constexpr int kNameProcessed = 52;       // + ore number: its smelted product
inline constexpr int kMeltComplete = 75;
inline constexpr int kBackCompleteMelt = 76;
inline constexpr int kLevel = 76;               // + level: the level's text
inline constexpr int kCountMelteng = 99;
inline constexpr int kNamedButtonMelteng = 100;
inline constexpr int kIncome = 101;             // followed by the raw units the next smelt takes
inline constexpr int kUpgradeSale = 102;
inline constexpr int kNamedButton = 103;
inline constexpr int kGradeUp = 103;            // + level: the level's upgrade; at the last level, that it is complete
inline constexpr int kBuyText = 126;
inline constexpr int kUpgradeTexts = 127;
}  // namespace text

}  // namespace deepore::melt_rules
