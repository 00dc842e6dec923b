// The stone spawner: which ore comes next at each depth, what it shows, and
// the presence keys it sets and clears.
#include <gtest/gtest.h>

#include "mining_world.h"

namespace deepore::testing {
namespace {

struct Band {
  double from, to;  // metres, both inclusive
  int32_t rolls;    // a roll is drawn from 0 to rolls - 1
  std::vector<std::pair<int32_t, int32_t>> ores;  // per ore in order: its first and last roll
};

// The bands that roll, with each ore's roll range as the game's odds give them.
const std::vector<Band>& rollingBands() {
  static const std::vector<Band> bands = {
      {100, 999, 1000, {{0, 790}, {791, 940}, {941, 999}}},
      {1000, 9999, 1000, {{0, 500}, {501, 670}, {671, 820}, {821, 950}, {951, 999}}},
      {10000, 49999, 1000,
       {{0, 400}, {401, 560}, {561, 690}, {691, 790}, {791, 870}, {871, 930}, {931, 970}, {971, 999}}},
      {50000, 149999, 10000,
       {{0, 3100}, {3101, 4400}, {4401, 5400}, {5401, 6200}, {6201, 7000}, {7001, 7700}, {7701, 8300},
        {8301, 8800}, {8801, 9200}, {9201, 9500}, {9501, 9750}, {9751, 9800}, {9801, 9999}}},
      {150000, 299999, 10000,
       {{0, 2850}, {2851, 3950}, {3951, 4950}, {4951, 5650}, {5651, 6350}, {6351, 7000}, {7001, 7600},
        {7601, 8200}, {8201, 8600}, {8601, 8950}, {8951, 9250}, {9251, 9500}, {9501, 9700}, {9701, 9850},
        {9851, 9950}, {9951, 9999}}},
      {300000, 999999, 10000,
       {{0, 2850}, {2851, 3950}, {3951, 4950}, {4951, 5650}, {5651, 6350}, {6351, 7000}, {7001, 7600},
        {7601, 8200}, {8201, 8600}, {8601, 8950}, {8951, 9250}, {9251, 9500}, {9501, 9700}, {9701, 9820},
        {9821, 9900}, {9901, 9930}, {9931, 9960}, {9961, 9980}, {9981, 9999}}},
      {1000000, 5000000, 10000,
       {{0, 2450}, {2451, 3550}, {3551, 4550}, {4551, 5250}, {5251, 5950}, {5951, 6600}, {6601, 7200},
        {7201, 7800}, {7801, 8200}, {8201, 8550}, {8551, 8850}, {8851, 9100}, {9101, 9300}, {9301, 9470},
        {9471, 9620}, {9621, 9710}, {9711, 9770}, {9771, 9840}, {9841, 9906}, {9907, 9967}, {9968, 9990},
        {9991, 9999}}},
  };
  return bands;
}

int32_t settingsMarker(int ore) { return shippedSettings().game["mining"]["presenceMarkers"][ore].get<int32_t>(); }

// Each ore's first roll at its band's top depth and its last roll at the
// band's first depth give that ore: its stone, background and name plate are
// the only ones shown, and its key, holding its marker, the only one set.
TEST(Spawner, EveryBandsRollRangesAtTheirEdges) {
  struct Row {
    double depth;
    int32_t roll;
    int ore;
  };
  std::vector<Row> rows;
  for (const Band& band : rollingBands())
    for (std::size_t ore = 0; ore < band.ores.size(); ++ore) {
      rows.push_back({band.to, band.ores[ore].first, static_cast<int>(ore)});
      rows.push_back({band.from, band.ores[ore].second, static_cast<int>(ore)});
    }
  MiningWorld w;
  RandomObject& spawner = w.spawner();
  for (const Row& r : rows) {
    SCOPED_TRACE("depth " + std::to_string(static_cast<long long>(r.depth)) + " roll " + std::to_string(r.roll));
    w.resource().Metr = r.depth;
    w.stone().Hp = 0;
    w.rolls({r.roll});
    w.frame();
    EXPECT_EQ(w.rollsLeft(), 0u);
    EXPECT_EQ(spawner.Rnd, r.roll);
    EXPECT_EQ(w.presentOres(), std::vector<int>{r.ore});
    EXPECT_EQ(w.store.getInt(presenceKey(r.ore).encoded()), settingsMarker(r.ore));
    EXPECT_EQ(shown(spawner.Stone), std::vector<int>{r.ore});
    EXPECT_EQ(shown(spawner.BacgroundStone), std::vector<int>{r.ore});
    EXPECT_EQ(shown(spawner.Named), std::vector<int>{r.ore});
    w.stone().Hp = 1;  // whole again: nothing more is spawned
  }
}

// A forced roll outside the band's range is reported with the range drawn.
TEST(Spawner, EachBandDrawsOverItsOwnRollRange) {
  MiningWorld w;
  for (const Band& band : rollingBands()) {
    SCOPED_TRACE("band from " + std::to_string(static_cast<long long>(band.from)));
    w.resource().Metr = band.from;
    w.stone().Hp = 0;
    w.log.take();
    w.rolls({band.rolls});
    w.frame();
    std::vector<std::string> lines;
    for (std::string& line : w.log.take())
      if (line.starts_with("rng RandomObject")) lines.push_back(std::move(line));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("outside [0, " + std::to_string(band.rolls) + ")"), std::string::npos) << lines[0];
    EXPECT_EQ(w.presentOres(), std::vector<int>{static_cast<int>(band.ores.size()) - 1});
    w.stone().Hp = 1;
  }
}

TEST(Spawner, TheFirstHundredMetresGiveStoneWithoutARoll) {
  MiningWorld w;
  w.spawner().Rnd = 1234;
  w.rolls({941});
  for (double depth : {0.0, 50.0, 99.0}) {
    SCOPED_TRACE(depth);
    w.resource().Metr = depth;
    w.store.setInt(presenceKey(2).encoded(), 1);
    w.stone().Hp = 0;
    w.frame();
    EXPECT_EQ(w.presentOres(), std::vector<int>{0});
    EXPECT_EQ(w.rollsLeft(), 1u) << "nothing drawn";
    EXPECT_EQ(w.spawner().Rnd, 1234);
    w.stone().Hp = 1;
  }
}

TEST(Spawner, AStoneWithHitPointsLeftBringsNoNewOne) {
  for (double depth : {0.0, 100.0, 1000000.0}) {
    SCOPED_TRACE(depth);
    MiningWorld w;
    w.resource().Metr = depth;
    w.store.setInt(presenceKey(1).encoded(), 1);
    w.spawner().Stone[5].setActive(true);
    w.stone().Hp = 1;
    w.rolls({941});
    w.frame();
    EXPECT_EQ(w.rollsLeft(), 1u);
    EXPECT_EQ(w.presentOres(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(w.spawner().Stone[5].isActive());
  }
}

// Every frame of a broken stone spawns again with a fresh roll; the last
// stays, with exactly one key set.
TEST(Spawner, RepeatedSpawnsLeaveOneKeyAndClearTheEventStone) {
  MiningWorld w;
  w.resource().Metr = 100;
  for (int ore : {1, 21}) w.store.setInt(presenceKey(ore).encoded(), 1);
  w.store.setInt(eventStoneKey().encoded(), 1);
  w.stone().Hp = 0;
  w.rolls({100, 200, 950});
  w.frame();
  w.frame();
  EXPECT_EQ(w.presentOres(), std::vector<int>{0});
  EXPECT_FALSE(w.hasKey(eventStoneKey()));
  EXPECT_EQ(shown(w.spawner().Stone), std::vector<int>{0});
  w.frame();
  EXPECT_EQ(w.presentOres(), std::vector<int>{2});
  w.physics();
  EXPECT_EQ(w.resource().Gold[0], 1) << "the last roll before the break step is the one credited";
  EXPECT_EQ(w.resource().Stone[0], 0);
}

TEST(Spawner, EveryNoticeClearsAllPresenceKeysAndTheEventStone) {
  struct Case {
    const char* notice;
    void (*send)(MiningWorld&, void (*mark)(MiningWorld&));
  } cases[] = {
      {"suspension", [](MiningWorld& w, void (*mark)(MiningWorld&)) { mark(w), w.engine->pause(true); }},
      {"resumption",
       [](MiningWorld& w, void (*mark)(MiningWorld&)) { w.engine->pause(true), mark(w), w.engine->pause(false); }},
      {"quit", [](MiningWorld& w, void (*mark)(MiningWorld&)) { mark(w), w.engine->quit(); }},
  };
  auto markAll = [](MiningWorld& w) {
    for (int ore = 0; ore < kOreCount; ++ore) w.store.setInt(presenceKey(ore).encoded(), 1);
    w.store.setInt(eventStoneKey().encoded(), 1);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    MiningWorld w;
    w.put("NotificationResouerce1", "NotificationRes1");
    c.send(w, markAll);
    EXPECT_TRUE(w.presentOres().empty());
    EXPECT_FALSE(w.hasKey(eventStoneKey()));
    EXPECT_TRUE(w.has("NotificationResouerce1")) << "only the presence keys go";
  }
}

TEST(Spawner, TheFirstFrameMarksAPlainStoneUnlessOneIsMarked) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int32_t>> before;  // ore, marker
    std::vector<int> after;
    int32_t stoneMarker;
  } cases[] = {
      {"nothing marked", {}, {0}, settingsMarker(0)},
      {"a plain stone marked", {{0, 7}}, {0}, 7},
      {"another ore left by a killed process", {{1, 5}}, {0, 1}, settingsMarker(0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MiningWorld w;
    for (int ore = 0; ore < kOreCount; ++ore) w.store.deleteKey(presenceKey(ore).encoded());
    for (auto [ore, marker] : c.before) w.store.setInt(presenceKey(ore).encoded(), marker);
    w.load();
    EXPECT_EQ(w.presentOres().size(), c.before.size()) << "onBegin comes with the first frame";
    w.frame();
    EXPECT_EQ(w.presentOres(), c.after);
    EXPECT_EQ(w.store.getInt(presenceKey(0).encoded()), c.stoneMarker);
  }
}

// After a resumption no stone is marked: the screen keeps the text and stages
// it had while taps go on; the stone that breaks is replaced by a marked one
// and that ore is credited.
TEST(Spawner, AfterResumingTheNextBreakMarksAndCreditsANewOre) {
  MiningWorld w;
  w.resource().Metr = 100;
  w.frame();
  ASSERT_EQ(w.game().Bar.text(), "100/100");
  w.engine->pause(true);
  w.engine->pause(false);
  ASSERT_TRUE(w.presentOres().empty());

  w.resource().Power = 30;
  w.tap();
  w.frame();
  w.tap();
  w.frame();
  EXPECT_EQ(w.stone().Hp, 40);
  EXPECT_EQ(w.game().Bar.text(), "100/100");
  EXPECT_EQ(stagesOf(w.stone(), 0), (std::vector<bool>{false, false, false, false}));
  EXPECT_EQ(w.game().Health.value(), 40) << "the bar still follows the taps";

  w.rolls({941});  // Gold
  w.tap();
  w.tap();
  w.frame();
  EXPECT_EQ(w.presentOres(), std::vector<int>{2});
  w.physics();
  w.frame();
  EXPECT_EQ(w.resource().Gold[0], 1);
  EXPECT_EQ(w.resource().Stone[0], 0);
  EXPECT_EQ(w.resource().Metr, 101);
  EXPECT_EQ(w.stone().Hp, 650);
  EXPECT_EQ(w.game().Bar.text(), "650/650");
}

}  // namespace
}  // namespace deepore::testing
