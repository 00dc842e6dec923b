// Levels 1 to 93: where each starts in experience, and the perk points it
// grants when first reached. Level L runs from its start to the start of
// level L + 1 (both inclusive); level 93 to 10^19.
#pragma once

#include <array>
#include <cstdint>

namespace deepore {

inline constexpr int kLevels = 93;
inline constexpr double kLastLevelEnd = 1e19;

inline constexpr std::array<double, kLevels> kLevelStart = {
    0,      100,    350,    600,    850,    1100,   1400,   1700,   2000,   2300,   2700,   3100,   3500,   3900,
    4300,   4900,   5500,   6100,   6700,   7300,   8200,   9100,   10000,  10900,  11800,  13100,  14400,  15700,
    17000,  18300,  20000,  21700,  23400,  25100,  26800,  29100,  31400,  33700,  36000,  38300,  41200,  44100,
    47000,  49900,  52800,  56400,  60000,  63600,  67200,  70800,  75200,  79600,  84000,  88400,  92800,  98000,
    103200, 108400, 113600, 118800, 124900, 131000, 137100, 143200, 149300, 156400, 163500, 170600, 177700, 184800,
    193000, 201200, 209400, 217600, 225800, 235200, 244600, 254000, 263400, 272800, 283500, 294200, 304900, 315600,
    326300, 338400, 350500, 362600, 374700, 386800, 400400, 414000, 450000};

// Level `level` (1..93) ends where the next one starts.
inline constexpr double levelEnd(int level) { return level == kLevels ? kLastLevelEnd : kLevelStart[level]; }

// Points granted on first reaching `level`: none for level 1, 6 for every tenth
// level up to 70, 7 for levels 80 and 90, else 1.
inline constexpr int32_t perkPointsFor(int level) {
  if (level <= 1) return 0;
  if (level % 10 == 0) return level <= 70 ? 6 : 7;
  return 1;
}

}  // namespace deepore
