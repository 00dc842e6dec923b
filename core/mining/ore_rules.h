// What each ore's stone is on the mining screen: its full hit points, the hit
// points at which its crack stages show, and the experience a break gives.
#pragma once

#include <array>
#include <cstdint>

#include "core/state/ores.h"

namespace deepore {

struct OreRules {
  int32_t fullHp;
  std::array<int32_t, 4> crackFrom;  // stage 1 (lightest) to stage 4 shown at or below these
  double experience;                 // times ResourceValue.BonusExp per break
};

// Fixed integers: the crack thresholds are 80, 60, 40 and 20 per cent of the
// full hit points, written out rather than computed.
inline constexpr std::array<OreRules, kOreCount> kOreRules = {{
    {100, {80, 60, 40, 20}, 0.25},
    {300, {240, 180, 120, 60}, 0.5},
    {650, {520, 390, 260, 130}, 0.75},
    {1300, {1040, 780, 520, 260}, 1.25},
    {2600, {2080, 1560, 1040, 520}, 1.75},
    {5200, {4160, 3120, 2080, 1040}, 2.25},
    {10400, {8320, 6240, 4160, 2080}, 2.75},
    {20800, {16640, 12480, 8320, 4160}, 3.25},
    {41600, {33280, 24960, 16640, 8320}, 4},
    {83200, {66560, 49920, 33280, 16640}, 4.75},
    {166400, {133120, 99840, 66560, 33280}, 5.5},
    {332800, {266240, 199680, 133120, 66560}, 6.25},
    {665600, {532480, 399360, 266240, 133120}, 7},
    {1331200, {1064960, 798720, 532480, 266240}, 7.75},
    {2662400, {2129920, 1597440, 1064960, 532480}, 8.5},
    {5324800, {4259840, 3194880, 2129920, 1064960}, 9.5},
    {10649600, {8519680, 6389760, 4259840, 2129920}, 10.5},
    {21299200, {17039360, 12779520, 8519680, 4259840}, 11.5},
    {42598400, {34078720, 25559040, 17039360, 8519680}, 12.5},
    {1000000000, {800000000, 600000000, 400000000, 200000000}, 13.5},
    {1500000000, {1200000000, 900000000, 600000000, 300000000}, 14.75},
    {2000000000, {1600000000, 1200000000, 800000000, 400000000}, 20},
}};

// The hit points at or below which the last crack stage hides: the stone is broken.
inline constexpr int32_t kBrokenAt = 0;

}  // namespace deepore
