// The depth: its bar over the current band, the band markers, the depth text
// and the leaderboard score of every break.
#include <limits>

#include <gtest/gtest.h>

#include "mining_world.h"

namespace deepore::testing {
namespace {

// Walks down through the band edges in one screen: the bar spans the band,
// the band top is kept, and only the marker of the band reached is shown.
TEST(DepthBands, BarRangeBandTopAndMarkerAtEveryEdge) {
  struct Case {
    double depth;
    float min, max;
    int32_t top;
    int marker;
  } cases[] = {
      {0, 0, 99, 99, 0},
      {99, 0, 99, 99, 0},
      {100, 100, 999, 999, 1},
      {999, 100, 999, 999, 1},
      {1000, 1000, 9999, 9999, 2},
      {9999, 1000, 9999, 9999, 2},
      {10000, 10000, 49999, 49999, 3},
      {49999, 10000, 49999, 49999, 3},
      {50000, 50000, 149999, 149999, 4},
      {149999, 50000, 149999, 149999, 4},
      {150000, 150000, 299999, 299999, 5},
      {299999, 150000, 299999, 299999, 5},
      {300000, 300000, 999999, 999999, 6},
      {999999, 300000, 999999, 999999, 6},
      // Beyond the last band: minimum 1000000 above the band top 999999, so
      // the bar sits at its maximum and reads full.
      {1000000, 1000000, 999999, 999999, 6},
      {2500000, 1000000, 999999, 999999, 6},
  };
  MiningWorld w;
  for (const Case& c : cases) {
    SCOPED_TRACE("depth " + std::to_string(static_cast<long long>(c.depth)));
    w.resource().Metr = c.depth;
    w.frame();
    const ProgressBar& bar = w.game().Mbar;
    EXPECT_EQ(bar.minValue(), c.min);
    EXPECT_EQ(bar.maxValue(), c.max);
    EXPECT_EQ(bar.value(), c.depth > c.max ? c.max : static_cast<float>(c.depth));
    EXPECT_EQ(w.game().SaverSlider, c.top);
    EXPECT_EQ(shown(w.game().BlockBar), std::vector<int>{c.marker});
  }
}

// Entering band k hides only marker k - 1: the markers below are left as
// they were.
TEST(DepthBands, EnteringABandHidesOnlyThePreviousBandsMarker) {
  MiningWorld w;
  ASSERT_EQ(shown(w.game().BlockBar), std::vector<int>{0});
  w.resource().Metr = 1000;
  w.frame();
  EXPECT_EQ(shown(w.game().BlockBar), (std::vector<int>{0, 2}));

  w.resource().Metr = 200000;  // a screen that opens deep shows its band's marker alone
  w.engine->pause(true);
  w.open();
  EXPECT_EQ(shown(w.game().BlockBar), std::vector<int>{5});
}

TEST(DepthBands, TheBreakThatReachesOneHundredMetresMovesTheBar) {
  MiningWorld w;
  w.resource().Metr = 99;
  w.frame();
  EXPECT_EQ(w.game().Mbar.maxValue(), 99);
  w.breakStone();
  EXPECT_EQ(w.resource().Metr, 100);
  EXPECT_EQ(w.game().Mbar.minValue(), 100);
  EXPECT_EQ(w.game().Mbar.maxValue(), 999);
  EXPECT_EQ(w.game().Mbar.value(), 100);
  EXPECT_EQ(shown(w.game().BlockBar), std::vector<int>{1});
}

TEST(DepthText, IsTheDepthInMetres) {
  struct Case {
    double depth;
    const char* text;
  } cases[] = {{0, "0m"}, {57, "57m"}, {1234, "1234m"}, {1000000, "1000000m"}};
  MiningWorld w;
  for (const Case& c : cases) {
    w.resource().Metr = c.depth;
    w.frame();
    EXPECT_EQ(w.game().MetroText.text(), c.text);
  }
}

TEST(Leaderboard, EveryBreakReportsTheNewDepth) {
  MiningWorld w;
  const std::string board = MiningWorld::serviceId("leaderboard");
  w.breakStone();
  ASSERT_EQ(w.gameService.scores().size(), 1u);
  EXPECT_EQ(w.gameService.scores()[0].leaderboard, board);
  EXPECT_EQ(w.gameService.scores()[0].score, 1) << "a new player's first break";
  w.breakStone();
  ASSERT_EQ(w.gameService.scores().size(), 2u);
  EXPECT_EQ(w.gameService.scores()[1].score, 2);

  w.resource().Metr = 1234566;
  w.rolls({0});
  w.breakStone();
  EXPECT_EQ(w.gameService.scores().back().score, 1234567);
}


// The score is a 64-bit count: a depth beyond it reports the nearer end, and
// a depth that is not a number reports 0, where the cast was undefined.
TEST(Leaderboard, ADepthBeyondTheScoreReportsItsEnd) {
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  constexpr int64_t kLeast = std::numeric_limits<int64_t>::min();
  const struct {
    double depth;
    int64_t score;
  } cases[] = {
      {1e300, kMost},
      {9.3e18, kMost},
      {-1e300, kLeast},
      {-5.5, -4},  // -4.5 after the break, whole metres toward zero
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    MiningWorld w;
    w.resource().Metr = c.depth;
    w.rolls({0});
    w.breakStone();
    ASSERT_EQ(w.gameService.scores().size(), 1u);
    EXPECT_EQ(w.gameService.scores()[0].score, c.score);
  }
}

}  // namespace
}  // namespace deepore::testing
