// The depth bands as their three users see them, at and around every band's
// first metre: the depth bar with its markers, the stone spawner's odds and
// the auto-miner that can be bought. Depths in play are whole metres; the
// others show where the users part: the bar and the spawner take a band's
// whole metres from its first to its last, so a depth between two whole
// metres at an edge lies in neither of their bands, while an auto-miner's
// band runs up to the next band's first metre and no band holds an endless
// depth. A depth that is not a number is in no band, but the spawner gives
// it a plain stone.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "core/state/keys.h"
#include "mining_world.h"

namespace deepore::testing {
namespace {

constexpr int kNone = -1;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// What the bar shows in each band: its ends, the band top kept, and the one
// marker shown. The band from 1000000 metres on has no end: its bar reads
// full with the band top of the band above it.
struct BarLook {
  float min, max;
  int32_t top;
  int marker;
};
constexpr BarLook kBarLook[] = {
    {0, 99, 99, 0},
    {100, 999, 999, 1},
    {1000, 9999, 9999, 2},
    {10000, 49999, 49999, 3},
    {50000, 149999, 149999, 4},
    {150000, 299999, 299999, 5},
    {300000, 999999, 999999, 6},
    {1000000, 999999, 999999, 6},
};

// The ore a band's highest roll gives: the rarest ore it can spawn.
constexpr int kRarestOre[] = {ore::Stone,    ore::Gold,    ore::Pomegrant, ore::Taffeite,
                              ore::Emeralde, ore::Paraiba, ore::Jade,      ore::RDiamond};

// Before each case the bar is left in a state that no band gives, so a case
// whose depth no band holds shows it unchanged.
constexpr float kUntouchedMin = -7;
constexpr int32_t kUntouchedTop = 4242;

struct Case {
  double depth;
  int bar;     // the band the bar shows, or kNone
  int spawn;   // the band the next stone is drawn from, or kNone
  int miner;   // the one auto-miner (1..8) that can be bought, or kNone
};
constexpr Case kCases[] = {
    {-1, kNone, kNone, kNone},        {-0.5, kNone, kNone, kNone},      {0, 0, 0, 1},
    {0.5, 0, 0, 1},                   {99, 0, 0, 1},                    {99.5, kNone, kNone, 1},
    {100, 1, 1, 2},                   {100.5, 1, 1, 2},                 {999, 1, 1, 2},
    {999.5, kNone, kNone, 2},         {1000, 2, 2, 3},                  {1000.5, 2, 2, 3},
    {9999, 2, 2, 3},                  {9999.5, kNone, kNone, 3},        {10000, 3, 3, 4},
    {10000.5, 3, 3, 4},               {49999, 3, 3, 4},                 {49999.5, kNone, kNone, 4},
    {50000, 4, 4, 5},                 {50000.5, 4, 4, 5},               {149999, 4, 4, 5},
    {149999.5, kNone, kNone, 5},      {150000, 5, 5, 6},                {150000.5, 5, 5, 6},
    {299999, 5, 5, 6},                {299999.5, kNone, kNone, 6},      {300000, 6, 6, 7},
    {300000.5, 6, 6, 7},              {999999, 6, 6, 7},                {999999.5, kNone, kNone, 7},
    {1000000, 7, 7, 8},               {1000000.5, 7, 7, 8},             {4e9, 7, 7, 8},
    {1e300, 7, 7, 8},                 {kInfinity, 7, 7, kNone},         {kNaN, kNone, 0, kNone},
};

void expectBar(MiningWorld& w, int band) {
  const Game& game = w.game();
  if (band == kNone) {
    EXPECT_EQ(game.Mbar.minValue(), kUntouchedMin);
    EXPECT_EQ(game.SaverSlider, kUntouchedTop);
    EXPECT_EQ(shown(game.BlockBar), std::vector<int>{});
    return;
  }
  const BarLook& look = kBarLook[band];
  EXPECT_EQ(game.Mbar.minValue(), look.min);
  EXPECT_EQ(game.Mbar.maxValue(), look.max);
  EXPECT_EQ(game.SaverSlider, look.top);
  EXPECT_EQ(shown(game.BlockBar), std::vector<int>{look.marker});
}

// The roll is forced to 9999, the top of the widest roll range, which a band
// of 1000 rolls takes as its own top, 999.
void expectSpawn(MiningWorld& w, int band) {
  if (band == kNone) {
    EXPECT_EQ(w.presentOres(), std::vector<int>{}) << "no stone spawned";
    EXPECT_EQ(w.rollsLeft(), 1u) << "nothing drawn";
    return;
  }
  EXPECT_EQ(w.presentOres(), std::vector<int>{kRarestOre[band]});
  EXPECT_EQ(w.rollsLeft(), band == 0 ? 1u : 0u);
}

void expectMiner(MiningWorld& w, int miner) {
  for (int n = 1; n <= kAutoMinerKeys; ++n) EXPECT_EQ(w.hasKey(autoMinerKey(n)), n == miner) << "auto-miner " << n;
}

TEST(DepthBandEdges, BarSpawnerAndAutoMinersAtAndAroundEveryEdge) {
  for (const Case& c : kCases) {
    SCOPED_TRACE("depth " + std::to_string(c.depth));
    MiningWorld w;
    Game& game = w.game();
    for (Widget& marker : game.BlockBar) marker.setActive(false);
    game.Mbar.setMin(kUntouchedMin);
    game.SaverSlider = kUntouchedTop;
    for (int ore = 0; ore < kOreCount; ++ore) w.store.deleteKey(presenceKey(ore).encoded());
    w.values().Money = 1e9;  // enough for any auto-miner
    w.resource().Metr = c.depth;
    w.stone().Hp = 0;
    w.rolls({9999});
    std::string error;
    for (int n = 1; n <= kAutoMinerKeys; ++n) ASSERT_TRUE(w.engine->queuePress("AutoCaveng", "BuyAuto", n, &error));
    w.frame();
    expectBar(w, c.bar);
    expectSpawn(w, c.spawn);
    expectMiner(w, c.miner);
  }
}

}  // namespace
}  // namespace deepore::testing
