// The perk panel: each level's price, multiplier, key and refusal; the
// confirm panel's texts; the tree's look rebuilt from the keys every frame;
// the captions; closing the panels after their delay.
#include <array>
#include <limits>
#include <set>

#include "perks_world.h"

namespace deepore::testing {
namespace {

struct Level {
  int32_t price;
  double multiplier;
};
constexpr std::array<Level, kPerkLevels> kLevels = {{{1, 1.05}, {3, 1.1}, {6, 1.15}, {9, 1.2}, {12, 1.25}, {15, 1.3}}};

double multiplierOf(ResourceValue& v, int line) {
  const double* m[kPerkLines] = {&v.BonusPick, &v.BonusForge, &v.BonusExp};
  return *m[line];
}

// Perk points exactly the price buy the level and leave none; the line's
// multiplier takes the level's value, the other lines keep theirs, the key
// holds "Perk" + (s + 1), the next level is offered and the panel closes.
TEST(PerkPurchase, EveryLevelOfEveryLineAtExactlyItsPrice) {
  for (int line = 0; line < kPerkLines; ++line) {
    for (int level = 1; level <= kPerkLevels; ++level) {
      SCOPED_TRACE(perkKeyName(line, level));
      PerksWorld w;
      const int slot = slotOf(line, level);
      w.values().Perk = kLevels[level - 1].price;
      w.choose(line, level);
      EXPECT_TRUE(w.shown("PerkControler.ConfirnPanel"));
      EXPECT_TRUE(w.shown("PerkControler.Mask"));
      w.pressWith("PerkControler", "Buy");

      EXPECT_EQ(w.values().Perk, 0);
      for (int other = 0; other < kPerkLines; ++other)
        EXPECT_EQ(multiplierOf(w.values(), other), other == line ? kLevels[level - 1].multiplier : 1.0) << other;
      for (int l = 0; l < kPerkLines; ++l)
        for (int n = 1; n <= kPerkLevels; ++n)
          EXPECT_EQ(w.hasKey(perkKeyName(l, n)), l == line && n == level) << perkKeyName(l, n);
      EXPECT_EQ(w.stored(perkKeyName(line, level)), "Perk" + std::to_string(slot + 1));
      EXPECT_FALSE(w.ui("PerkPanelAnimation.Animator").bools.at("IsOpen"));
      EXPECT_FALSE(w.shown(indexed("PerkControler.BuyButton", slot)));
      EXPECT_TRUE(w.shown(indexed("PerkControler.BuyingPanel", slot)));
      if (level < kPerkLevels) {
        EXPECT_TRUE(w.shown(indexed("PerkControler.BuyButton", slot + 1)));
        EXPECT_FALSE(w.shown(indexed("PerkControler.BuyingPanel", slot + 1)));
      }
      EXPECT_FALSE(w.shown("PerkControler.Error"));
      w.seconds(0.3);
      EXPECT_FALSE(w.shown("PerkControler.ConfirnPanel"));
      EXPECT_FALSE(w.shown("PerkControler.Mask"));
    }
  }
}

// One point short: the error panel over the still open confirm panel, and
// nothing spent, set or stored.
TEST(PerkPurchase, EveryLevelRefusedOnePointShort) {
  for (int line = 0; line < kPerkLines; ++line) {
    for (int level = 1; level <= kPerkLevels; ++level) {
      SCOPED_TRACE(perkKeyName(line, level));
      PerksWorld w;
      w.values().Perk = kLevels[level - 1].price - 1;
      w.buyPerk(line, level);
      EXPECT_EQ(w.values().Perk, kLevels[level - 1].price - 1);
      EXPECT_EQ(multiplierOf(w.values(), line), 1.0);
      EXPECT_FALSE(w.hasKey(perkKeyName(line, level)));
      EXPECT_TRUE(w.shown("PerkControler.Error"));
      EXPECT_EQ(w.shownText("PerkControler.ErrorText"), "PerkText 12");
      w.seconds(1);
      EXPECT_TRUE(w.shown("PerkControler.ConfirnPanel"));
      EXPECT_TRUE(w.shown("PerkControler.Mask"));
      EXPECT_FALSE(w.shown(indexed("PerkControler.BuyingPanel", slotOf(line, level))));
    }
  }
}

TEST(PerkPurchase, ConfirmPanelShowsTheLevelsNamePriceAndBonus) {
  const struct {
    int line, level;
    int32_t costs, choice;
    const char *name, *price, *bonus;
  } cases[] = {
      {2, 4, 9, 16, "PerkText 2", "PerkText 39 PerkText 4", "PerkText 8 20% PerkText 11"},
      {0, 1, 1, 1, "PerkText 0", "PerkText 31 PerkText 4", "PerkText 8 5% PerkText 9"},
      {1, 6, 15, 12, "PerkText 1", "PerkText 315 PerkText 4", "PerkText 8 30% PerkText 10"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(perkKeyName(c.line, c.level));
    PerksWorld w;
    w.choose(c.line, c.level);
    EXPECT_EQ(w.fieldOf("PerkControler", "Costs"), c.costs);
    EXPECT_EQ(w.fieldOf("PerkControler", "ChoicePerk"), c.choice);
    EXPECT_EQ(w.shownText("PerkControler.NamePerk"), c.name);
    EXPECT_EQ(w.shownText("PerkControler.CostsPerk"), c.price);
    EXPECT_EQ(w.shownText("PerkControler.BonusPerk"), c.bonus);
  }
}

TEST(PerkPurchase, AChoiceOutsideOneToSixOnlyShowsThePanel) {
  for (int32_t choice : {0, 7, -1}) {
    SCOPED_TRACE(choice);
    PerksWorld w;
    w.values().Perk = 100;
    w.choose(0, 2);  // a level chosen before
    w.pressWith("PerkControler", "AnimationConfirn");
    w.pressWith("PerkControler", "PerkForge", choice);
    EXPECT_TRUE(w.shown("PerkControler.ConfirnPanel"));
    EXPECT_TRUE(w.shown("PerkControler.Mask"));
    EXPECT_EQ(w.fieldOf("PerkControler", "ChoicePerk"), 2);
    EXPECT_EQ(w.fieldOf("PerkControler", "Costs"), 3);
    EXPECT_EQ(w.shownText("PerkControler.NamePerk"), "PerkText 0");
  }
}

TEST(PerkPurchase, BuyBeforeAnyChoiceDoesNothing) {
  PerksWorld w;
  w.values().Perk = 100;
  w.pressWith("PerkControler", "Buy");
  EXPECT_EQ(w.values().Perk, 100);
  EXPECT_FALSE(w.shown("PerkControler.Error"));
  for (int slot = 0; slot < kPerkSlots; ++slot) EXPECT_FALSE(w.store.hasKey(perkKey(slot).encoded())) << slot;
}

TEST(PerkPurchase, PickOneThenTwoLeavesTheLinesIndependent) {
  PerksWorld w;
  w.values().Perk = 10;
  w.buyPerk(0, 1);
  w.buyPerk(0, 2);
  EXPECT_EQ(w.values().Perk, 6);
  EXPECT_EQ(w.values().BonusPick, 1.1);
  EXPECT_EQ(w.values().BonusForge, 1.0);
  EXPECT_TRUE(w.shown(indexed("PerkControler.BuyButton", slotOf(1, 1))));
  EXPECT_TRUE(w.shown(indexed("PerkControler.BuyButton", slotOf(2, 1))));
  w.buyPerk(1, 1);
  EXPECT_EQ(w.values().BonusForge, 1.05);
  EXPECT_EQ(w.values().Perk, 5);
}

// The panel offers only the next level; a level bought below an owned one
// still sets its own value.
TEST(PerkPurchase, ALowerLevelBoughtAgainSetsItsOwnValue) {
  PerksWorld w;
  w.putKey("PerkPick3", "Perk3");
  w.values().BonusPick = 1.15;
  w.values().Perk = 1;
  w.buyPerk(0, 1);
  EXPECT_EQ(w.values().BonusPick, 1.05);
  EXPECT_EQ(w.values().Perk, 0);
}

// The purchase button saves at once: a process killed right after the
// purchase keeps the points spent with the key written.
TEST(PerkPurchase, APurchaseOutlivesAKilledProcess) {
  PerksWorld w;
  w.values().Perk = 7;
  w.buyPerk(2, 1);
  w.restart();
  EXPECT_EQ(w.values().Perk, 6);
  EXPECT_EQ(w.values().BonusExp, 1.05);
  EXPECT_TRUE(w.hasKey("PerkExp1"));
}

// The tree as the first frame of a fresh start draws it from the keys.
TEST(PerkTree, EachFrameDrawsOwnedLevelsFromTheirKeys) {
  const struct {
    const char* what;
    std::vector<std::pair<int, int>> owned;  // line, level
    std::vector<int> markers, buttons, tinted;
  } cases[] = {
      {"nothing owned", {}, {}, {0, 6, 12}, {}},
      {"pick 1 and 2", {{0, 1}, {0, 2}}, {0, 1}, {2, 6, 12}, {0, 1}},
      {"pick 6 alone: a marker, no connector", {{0, 6}}, {5}, {0, 6, 12}, {}},
      {"the whole forge line", {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}, {6, 7, 8, 9, 10, 11}, {0, 12},
       {5, 6, 7, 8, 9}},
      {"experience 1 and 3: both offer the next", {{2, 1}, {2, 3}}, {12, 14}, {0, 6, 13, 15}, {10, 12}},
      {"pick 5 and experience 2", {{0, 5}, {2, 2}}, {4, 13}, {0, 5, 6, 12, 14}, {4, 11}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PerksWorld w;
    w.load();
    for (const auto& [line, level] : c.owned) w.putKey(perkKeyName(line, level), "Perk");
    w.frame();
    EXPECT_EQ(w.shownOf("PerkControler.BuyingPanel", kPerkSlots), c.markers);
    EXPECT_EQ(w.shownOf("PerkControler.BuyButton", kPerkSlots), c.buttons);
    const std::set<int> tinted(c.tinted.begin(), c.tinted.end());
    for (int i = 0; i < kPerkConnectors; ++i) {
      const auto color = w.ui(indexed("PerkControler.Line", i)).color;
      const std::array<uint8_t, 4> expected =
          tinted.count(i) ? std::array<uint8_t, 4>{0, 255, 6, 255} : std::array<uint8_t, 4>{255, 255, 255, 255};
      EXPECT_EQ(color, expected) << "connector " << i;
    }
  }
}

// Captions and the perk points line follow the language and the points
// every frame.
TEST(PerkTree, CaptionsAndPointsFollowEveryFrame) {
  PerksWorld w;
  w.values().Perk = 17;
  w.frame();
  EXPECT_EQ(w.shownText("PerkControler.PerkPointsText"), "PerkText 717");
  EXPECT_EQ(w.shownText("PerkControler.BackConfirn"), "PerkText 5");
  EXPECT_EQ(w.shownText("PerkControler.BackPerk"), "PerkText 5");
  EXPECT_EQ(w.shownText("PerkControler.BuyPerk"), "PerkText 6");
  w.texts().PerkText[6] = "Kaufen";
  w.texts().PerkText[7] = "Punkte: ";
  w.values().Perk = 3;
  w.frame();
  EXPECT_EQ(w.shownText("PerkControler.BuyPerk"), "Kaufen");
  EXPECT_EQ(w.shownText("PerkControler.PerkPointsText"), "Punkte: 3");
}

// Each closing hides its panel 0.3 s later, not before.
TEST(PerkPanels, CloseAfterTheirDelay) {
  const struct {
    const char* close;
    std::vector<const char*> hidden;
  } cases[] = {
      {"BackConfirnPanel", {"PerkControler.ConfirnPanel", "PerkControler.Mask"}},
      {"BackError", {"PerkControler.Error"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.close);
    PerksWorld w;
    w.buyPerk(0, 3);  // no points: the confirm panel, its mask and the error panel are up
    for (const char* panel : c.hidden) ASSERT_TRUE(w.shown(panel)) << panel;
    w.pressWith("PerkControler", c.close);
    for (const char* panel : c.hidden) EXPECT_TRUE(w.shown(panel)) << panel << " at once";
    w.frame(0.3 - kFrame / 2);
    for (const char* panel : c.hidden) EXPECT_TRUE(w.shown(panel)) << panel << " before its delay";
    w.frame(kFrame);
    for (const char* panel : c.hidden) EXPECT_FALSE(w.shown(panel)) << panel << " after its delay";
  }
}

// A purchase closes the perk panel as its close button does: the stone's
// screen is back at once and the panel goes after its close animation, so the
// player is never left on an empty screen.
TEST(PerkPanels, APurchaseClosesThePerkPanelBackToTheStone) {
  PerksWorld w;
  w.values().Perk = 1;
  w.pressWith("Game", "PerkOn");
  ASSERT_TRUE(w.shown("Game.PerkPanel"));
  ASSERT_FALSE(w.shown("Transition.SamplePanel"));
  w.buyPerk(0, 1);
  EXPECT_TRUE(w.shown("Transition.SamplePanel"));
  EXPECT_TRUE(w.shown("Game.PerkPanel")) << "closing, not gone";
  w.seconds(1);
  EXPECT_FALSE(w.shown("Game.PerkPanel"));
  EXPECT_TRUE(w.shown("Transition.SamplePanel"));
}


// Perk points are a 32-bit count. A level gained near the largest count stops
// there instead of wrapping to a negative count the player could never spend,
// and the points left still buy a perk (the level-1 pick perk, 1 point).
TEST(PerkPoints, ALevelGainedAtTheLargestCountStopsThere) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
  const struct {
    const char* what;
    int32_t before;
    double xp;  // 100 reaches level 2 (1 point), 2300 levels 9 and 10 (7 points)
    int32_t gained, bought;
  } cases[] = {
      {"level 2 at the largest count", kMost, 100, kMost, kMost - 1},
      {"level 2 one short of it", kMost - 1, 100, kMost, kMost - 1},
      {"levels 9 and 10 five short of it", kMost - 5, 2300, kMost, kMost - 1},
      {"levels 9 and 10 just fitting", kMost - 7, 2300, kMost, kMost - 1},
      {"the lowest count gains as any", kLeast, 100, kLeast + 1, kLeast + 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PerksWorld w;
    w.values().Perk = c.before;
    w.values().Xp = c.xp;
    w.frame();
    EXPECT_EQ(w.values().Perk, c.gained);
    EXPECT_EQ(w.shownText("PerkControler.PerkPointsText"), "PerkText 7" + std::to_string(c.gained));
    w.buyPerk(0, 1);
    EXPECT_EQ(w.values().Perk, c.bought);
    EXPECT_EQ(w.hasKey(perkKeyName(0, 1)), c.bought != c.gained) << "bought only with the points for it";
  }
}

}  // namespace
}  // namespace deepore::testing
