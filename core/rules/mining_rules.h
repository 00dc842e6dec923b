// The mining screen's rule tables: what each ore's stone is, the depth bands
// with their stone odds, the auto-miners, and the levels. Each is read from
// its file of data/rules/ (rule_files.cpp); the counts the layout is built
// for (22 ores, 8 bands, 8 auto-miners, 93 levels) stay in code.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/state/keys.h"
#include "core/state/ores.h"

namespace deepore {

namespace rules {
class TableReader;
}

inline constexpr int kDepthBands = 8;
inline constexpr int kAutoMiners = kAutoMinerKeys;  // one for sale in each band
inline constexpr int kLevels = 93;

// ores.json
struct OreRule {
  int32_t fullHp = 0;
  std::array<int32_t, 4> crackFrom{};  // stage 1 (lightest) to stage 4 shown at or below these
  double experience = 0;               // times ResourceValue.BonusExp per break
  void describe(rules::TableReader& t);
};

struct OreTable {
  double stoneReward = 0;  // raw units of the broken stone's ore credited per break
  std::array<OreRule, kOreCount> ores{};
  void describe(rules::TableReader& t);
};

// The hit points at or below which the last crack stage hides: the stone is broken.
inline constexpr int32_t kBrokenAt = 0;

// depth_bands.json: eight ranges of depth, each from its first metre up to
// the next band's first (the deepest has no end). A band decides the depth
// bar's span, the odds of the next stone and which auto-miner is for sale.
struct DepthBand {
  double firstMetre = 0;
  // The next stone: 0, no roll, always ore 0; else one roll in [0, spawnRoll)
  // gives the first ore whose upper bound in spawnUpTo holds it.
  int32_t spawnRoll = 0;
  std::vector<int32_t> spawnUpTo;
  void describe(rules::TableReader& t);
};

struct DepthBandTable {
  std::array<DepthBand, kDepthBands> bands{};
  void describe(rules::TableReader& t);

  // Where the band ends: the next band's first metre; the deepest band's
  // end is endless.
  double bandEnd(int band) const;
  // The band that holds the depth, from its first metre to just below its
  // end: the auto-miners' bands. None holds a depth below 0, an endless one
  // or one that is not a number.
  std::optional<int> bandOf(double depth) const;
  // The last whole metre of a band: the one before its end (the deepest
  // band's is endless).
  double lastMetre(int band) const { return bandEnd(band) - 1; }
  // The band whose whole metres, from its first to its last, hold the depth:
  // the bands of the depth bar and of the spawner. A depth between a band's
  // last whole metre and the next band's first is in neither; the deepest
  // band holds an endless depth too.
  std::optional<int> wholeMetreBandOf(double depth) const;
  // The ore a roll gives in a band that rolls.
  int oreForRoll(int band, int32_t roll) const;
};

// auto_miners.json: what one mining cycle (cycleSeconds of owed time) adds
// and to which ore. A miner with no draw feeds ore 0; the others draw in
// [0, draw) and feed ore k for draws from bound k-1 + 1 to bound k (ore 0
// from 0). Miner n is for sale only in depth band n - 1.
struct AutoMiner {
  int32_t price = 0;  // money
  double amount = 0;  // added to the fed ore's reward counter per cycle
  int32_t draw = 0;   // 0: no draw
  std::vector<int32_t> bounds;
  void describe(rules::TableReader& t);

  // Whether a draw falls in ore k's range.
  bool feeds(std::size_t ore, int32_t drawn) const {
    const int32_t from = ore == 0 ? 0 : bounds[ore - 1] + 1;
    return drawn >= from && drawn <= bounds[ore];
  }
};

struct AutoMinerTable {
  double cycleSeconds = 0;
  std::array<AutoMiner, kAutoMiners> miners{};
  void describe(rules::TableReader& t);
};

// levels.json: levels 1 to 93, where each starts in experience and the perk
// points it grants when first reached. Level L runs from its start to the
// start of level L + 1 (both inclusive); level 93 to lastLevelEnd.
struct Level {
  double start = 0;
  int32_t perkPoints = 0;  // level 1's are never granted: the game starts there
  void describe(rules::TableReader& t);
};

struct LevelTable {
  double lastLevelEnd = 0;
  std::array<Level, kLevels> levels{};
  void describe(rules::TableReader& t);

  // Level `level` (1..93) ends where the next one starts.
  double levelEnd(int level) const { return level == kLevels ? lastLevelEnd : levels[level].start; }
};

}  // namespace deepore
