// Level and rank from experience: the level bands, the experience bar, the
// rank badges and names, and the perk points each level grants once.
#include <algorithm>
#include <array>

#include <gtest/gtest.h>

#include "mining_world.h"

namespace deepore::testing {
namespace {

// Level starts built from the band widths, which come in groups of levels.
std::array<double, 94> levelStarts() {
  struct Group {
    int first, last;
    double width;
  } groups[] = {{1, 1, 100},      {2, 5, 250},      {6, 9, 300},      {10, 14, 400},    {15, 19, 600},
                {20, 24, 900},    {25, 29, 1300},   {30, 34, 1700},   {35, 39, 2300},   {40, 44, 2900},
                {45, 49, 3600},   {50, 54, 4400},   {55, 59, 5200},   {60, 64, 6100},   {65, 69, 7100},
                {70, 74, 8200},   {75, 79, 9400},   {80, 84, 10700},  {85, 89, 12100},  {90, 91, 13600},
                {92, 92, 36000}};
  std::array<double, 94> start{};  // start[L] for L = 1..93
  start[1] = 0;
  for (const Group& g : groups)
    for (int level = g.first; level <= g.last; ++level) start[level + 1] = start[level] + g.width;
  return start;
}

int perkPoints(int level) {
  if (level == 80 || level == 90) return 7;
  if (level % 10 == 0) return 6;
  return 1;
}

// At a level's start, which is also the level before's end, both levels'
// blocks run: a player who had neither gets the points of both.
TEST(Levels, ExperienceDecidesLevelBarBadgesAndPointsOfANewPlayer) {
  const auto start = levelStarts();
  struct Case {
    double xp;
    int level;
    std::vector<int> granted;  // levels whose points a player who had none gets
  } cases[] = {
      {0, 1, {}},          {99.99, 1, {}},        {100, 2, {2}},         {349.5, 2, {2}},
      {350, 3, {2, 3}},    {2299, 9, {9}},        {2300, 10, {9, 10}},   {131050, 62, {62}},
      {272800, 80, {79, 80}}, {386800, 90, {89, 90}}, {449999, 92, {92}}, {450000, 93, {92, 93}},
      {500000, 93, {93}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("xp " + std::to_string(c.xp));
    MiningWorld w;
    Language& lang = w.texts();
    for (std::size_t i = 0; i < lang.PerkText.size(); ++i) lang.PerkText[i] = "rank" + std::to_string(i);
    w.values().Xp = c.xp;
    w.frame();
    Game& g = w.game();
    const ResourceValue& v = w.values();
    EXPECT_EQ(v.LvL, c.level);
    int32_t points = 0;
    for (int level : c.granted) points += perkPoints(level);
    EXPECT_EQ(v.Perk, points);
    for (int k = 0; k < 92; ++k) {
      const bool granted = std::find(c.granted.begin(), c.granted.end(), k + 2) != c.granted.end();
      EXPECT_EQ(v.LvlUp[k], granted) << "LvlUp[" << k << "]";
    }
    EXPECT_EQ(g.RanksUpPanel.isActive(), c.level > 1);

    const float max = c.level == 93 ? 1e19f : static_cast<float>(start[c.level + 1]);
    EXPECT_EQ(g.XpBar.minValue(), static_cast<float>(start[c.level]));
    EXPECT_EQ(g.XpBar.maxValue(), max);
    EXPECT_EQ(g.XpBar.value(), static_cast<float>(c.xp));

    EXPECT_EQ(shown(g.Ranks), std::vector<int>{c.level - 1});
    EXPECT_EQ(shown(g.RanksUp), c.level == 1 ? std::vector<int>{} : std::vector<int>{c.level - 1});
    EXPECT_EQ(g.NamedRanks.text(), "rank" + std::to_string(c.level + 13));
    if (c.level > 1) {
      EXPECT_EQ(g.NamedRanksUp.text(), "rank" + std::to_string(c.level + 13));
    }
  }
}

TEST(Levels, TheLevelTextShowsThePreviousFramesLevel) {
  MiningWorld w;
  w.texts().SampleText[33] = "Уровень ";
  w.values().Xp = 100;
  w.frame();
  EXPECT_EQ(w.values().LvL, 2);
  EXPECT_EQ(w.game().LvlText.text(), "Уровень 1");
  w.frame();
  EXPECT_EQ(w.game().LvlText.text(), "Уровень 2");
}

// Experience reaching every level start in turn, a few frames each: each level
// grants its points once, 139 in all.
TEST(Levels, EveryLevelGrantsItsPointsOnceAndAllTogether139) {
  const auto start = levelStarts();
  ASSERT_EQ(start[93], 450000) << "the widths as written add up to the last level's start";
  MiningWorld w;
  for (int level = 2; level <= 93; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const int32_t before = w.values().Perk;
    w.values().Xp = start[level];
    w.frame();
    w.frame();
    w.values().Xp = start[level] + 1;
    w.frame();
    EXPECT_EQ(w.values().LvL, level);
    EXPECT_EQ(w.values().Perk - before, perkPoints(level));
  }
  EXPECT_EQ(w.values().Perk, 139);
  for (bool granted : w.values().LvlUp) EXPECT_TRUE(granted);
}

TEST(Levels, APlayerWhoseLevelsWereAllGrantedGetsNothingMore) {
  for (double xp : {0.0, 100.0, 2300.0, 272800.0, 500000.0}) {
    SCOPED_TRACE("xp " + std::to_string(xp));
    MiningWorld w;
    w.values().LvlUp.fill(true);
    w.values().Perk = 5;
    w.values().Xp = xp;
    w.engine->pause(true);  // writes the player's record

    w.open();  // a new process loads it before the level check runs
    EXPECT_EQ(w.values().Perk, 5);
    EXPECT_FALSE(w.game().RanksUpPanel.isActive());
    w.frame();
    EXPECT_EQ(w.values().Perk, 5);
    EXPECT_FALSE(w.game().RanksUpPanel.isActive());
  }
}

}  // namespace
}  // namespace deepore::testing
