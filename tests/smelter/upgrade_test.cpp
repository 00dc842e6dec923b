// The upgrade panel: each level paid with 100 raw units of its own ore, the
// refusal, and the last level, where nothing more is for sale.
#include <gtest/gtest.h>

#include "smelter_world.h"

namespace deepore::testing {
namespace {

TEST(SmelterUpgrade, ThePanelShowsTheLevelAndTheOreItCosts) {
  const struct {
    int32_t level;
    int picture;
  } cases[] = {{1, 0}, {7, 6}, {21, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    SmelterWorld w;
    MeltDown& m = w.melt();
    w.resource().LvMelt = c.level;
    w.act("UpgradeOn");
    EXPECT_TRUE(m.Upgrade.isActive());
    EXPECT_TRUE(m.MaskMelteng.isActive());
    EXPECT_EQ(m.UpgradeSale.text(), SmelterWorld::meltText(102));
    EXPECT_EQ(m.NamedButton.text(), SmelterWorld::meltText(103));
    EXPECT_EQ(m.NamedStone.text(), SmelterWorld::meltText(76 + c.level));
    EXPECT_EQ(m.NamedGradeUp.text(), SmelterWorld::meltText(103 + c.level));
    EXPECT_EQ(shown(m.ImgSaleOre), std::vector<int>{c.picture});
    EXPECT_FALSE(m.LevelComplete.isActive());
  }
}

// Two presses in a row buy two levels: the second pays with the next level's
// ore, though the panel still shows the level it was opened at.
TEST(SmelterUpgrade, EachLevelIsPaidWithItsOwnOre) {
  SmelterWorld w;
  MeltDown& m = w.melt();
  for (int n = 1; n <= kOreCount; ++n) w.raw(n) = 150;
  w.raw(1) = 100;
  w.act("UpgradeOn");
  w.act("BuyUpgrade");
  EXPECT_EQ(w.resource().LvMelt, 2);
  EXPECT_EQ(w.raw(1), 0) << "exactly 100 buys the level and leaves 0";
  EXPECT_TRUE(m.BuyComplete.isActive());
  EXPECT_EQ(m.BuyText.text(), SmelterWorld::meltText(126));
  w.act("BuyUpgrade");
  EXPECT_EQ(w.resource().LvMelt, 3);
  EXPECT_EQ(w.raw(2), 50);
  for (int n = 3; n <= kOreCount; ++n) EXPECT_EQ(w.raw(n), 150) << n;
  EXPECT_EQ(m.NamedStone.text(), SmelterWorld::meltText(77)) << "the texts are those of the level it opened at";
  EXPECT_EQ(shown(m.ImgSaleOre), std::vector<int>{0});
  EXPECT_FALSE(m.BuyError.isActive());

  for (int i = 0; i < 5; ++i) w.act("PlusCount");
  EXPECT_EQ(w.resource().CountMelt, 3) << "the new cap";

  w.act("BackUpgrade");
  w.frame(0.6);
  EXPECT_FALSE(m.Upgrade.isActive());
  EXPECT_FALSE(m.BuyComplete.isActive());
  EXPECT_TRUE(shown(m.ImgSaleOre).empty());
}

TEST(SmelterUpgrade, TooLittleOreShowsTheStockAndBuysNothing) {
  SmelterWorld w;
  MeltDown& m = w.melt();
  w.resource().LvMelt = 3;
  w.raw(3) = 99.5;
  w.raw(1) = 1000;
  w.act("UpgradeOn");
  w.act("BuyUpgrade");
  EXPECT_EQ(w.resource().LvMelt, 3);
  EXPECT_EQ(w.raw(3), 99.5);
  EXPECT_TRUE(m.BuyError.isActive());
  EXPECT_TRUE(m.MaskMelteng.isActive());
  EXPECT_FALSE(m.BuyComplete.isActive());
  EXPECT_EQ(m.YouHave.text(), "SampleText 3199.5");
}

// From level 21 the upgrade reaches the last level, cap 30.
TEST(SmelterUpgrade, TheLastUpgradeRaisesTheCapToThirty) {
  SmelterWorld w;
  w.resource().LvMelt = 21;
  w.raw(21) = 100;
  w.act("BuyUpgrade");
  EXPECT_EQ(w.resource().LvMelt, 22);
  for (int i = 0; i < 40; ++i) w.act("PlusCount");
  EXPECT_EQ(w.resource().CountMelt, 30);
}

// Level 22 is the last: the panel shows the smelter complete, with no price,
// and buying takes nothing and never reaches a level 23. A level past the
// last, kept by an older save, is shown the same way.
TEST(SmelterUpgrade, AtTheLastLevelNothingIsForSale) {
  for (int32_t level : {22, 23}) {
    SCOPED_TRACE(level);
    SmelterWorld w;
    MeltDown& m = w.melt();
    w.resource().LvMelt = level;
    for (int n = 1; n <= kOreCount; ++n) w.raw(n) = 1000;
    w.act("UpgradeOn");
    EXPECT_EQ(m.NamedStone.text(), SmelterWorld::meltText(98));
    EXPECT_EQ(m.NamedGradeUp.text(), SmelterWorld::meltText(125));
    EXPECT_TRUE(shown(m.ImgSaleOre).empty());
    EXPECT_TRUE(m.LevelComplete.isActive());

    w.act("BuyUpgrade");
    w.act("BuyUpgrade");
    EXPECT_EQ(w.resource().LvMelt, level);
    for (int n = 1; n <= kOreCount; ++n) EXPECT_EQ(w.raw(n), 1000) << n;
    EXPECT_FALSE(m.BuyComplete.isActive());
    EXPECT_FALSE(m.BuyError.isActive());
    EXPECT_TRUE(m.LevelComplete.isActive()) << "the one thing buying shows";

    w.act("GoMeltChoice");
    w.frame(0.6);
    EXPECT_EQ(m.NamedMelteng.text(), SmelterWorld::meltText(98));
  }
}

TEST(SmelterUpgrade, BuyingDuringASmeltLeavesTheSmeltAlone) {
  SmelterWorld w;
  w.startSmelt(2, 2);
  w.raw(2) = 100;
  const float seconds = w.run().Seconds;
  w.act("BuyUpgrade");
  EXPECT_EQ(w.resource().LvMelt, 3);
  EXPECT_EQ(w.run().Seconds, seconds);
  EXPECT_EQ(w.run().RunCount, 2);
  EXPECT_TRUE(w.has("StartMelt"));
}

}  // namespace
}  // namespace deepore::testing
