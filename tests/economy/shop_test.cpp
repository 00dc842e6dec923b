// The pick shop: opening, purchases, refusals, the price limit and the
// captions, seen through Resource and the labels the player reads.
#include <limits>

#include <gtest/gtest.h>

#include "core/state/text_form.h"
#include "economy_world.h"

namespace deepore::testing {
namespace {

constexpr int32_t kMostPrice = std::numeric_limits<int32_t>::max();

// Smelted stock of ore k: a distinct amount per ore, so a purchase that pays
// from the wrong ore shows.
double smelted(int k) { return 1000.5 + k; }

void fillSmelted(Resource& r) {
  for (int k = 0; k < kShopItems; ++k) r.stock(k)[1] = smelted(k);
}

std::string row(const char* field, int k) { return indexed(std::string("ShopHelper.") + field, k); }

TEST(PickShop, OpeningWritesEveryRowsPriceAndCountAndMarksThePicksSeen) {
  EconomyWorld w;
  w.resource().BuyCount[5] = 4;  // as restored from a save
  w.resource().Costs[5] = 160;
  w.start();
  Resource& r = w.resource();
  for (int k = 0; k < kShopItems; ++k) {
    const std::string price = k == 5 ? "160" : std::to_string(startPrice(k));
    const std::string count = k == 5 ? "+4" : "+0";
    EXPECT_EQ(r.PriceText[k], price) << k;
    EXPECT_EQ(r.UpgradeText[k], count) << k;
    EXPECT_EQ(w.shownText(row("PriceText", k)), price) << k;
    EXPECT_EQ(w.shownText(row("UpgradeText", k)), count) << k;
    EXPECT_TRUE(r._flag[k]) << k;
  }
  EXPECT_FALSE(r.OnFlag);
}

// Each pick pays from its own ore and adds its own gain, 2^k.
TEST(PickShop, StockEqualToThePriceBuysThePickAndLeavesZero) {
  const struct {
    int k;
    double gain;
  } cases[] = {{0, 1}, {1, 2}, {7, 128}, {13, 8192}, {21, 2097152}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k);
    EconomyWorld w;
    fillSmelted(w.resource());
    w.resource().stock(c.k)[1] = startPrice(c.k);
    w.start();
    w.press("ShopHelper", "Buy", int32_t{c.k});
    Resource& r = w.resource();
    EXPECT_EQ(r.stock(c.k)[1], 0);
    for (int other = 0; other < kShopItems; ++other) {
      if (other == c.k) continue;
      EXPECT_EQ(r.stock(other)[1], smelted(other)) << "ore " << other;
    }
    EXPECT_EQ(r.BuyCount[c.k], 1);
    EXPECT_EQ(r.Power, 1 + c.gain);
    EXPECT_EQ(r.Costs[c.k], 2 * startPrice(c.k));
    EXPECT_EQ(w.shownText(row("PriceText", c.k)), std::to_string(2 * startPrice(c.k)));
    EXPECT_EQ(w.shownText(row("UpgradeText", c.k)), "+1");
    EXPECT_EQ(w.ui("ShopSounds.Sounds").plays, 1);
    EXPECT_TRUE(w.shown("ShopHelper.BuyingPanel"));
    EXPECT_TRUE(w.shown("ShopHelper.MaskError"));
    EXPECT_FALSE(w.shown("ShopHelper.ErrorBuy"));
  }
}

TEST(PickShop, BuyingPickZeroThreeTimesDoublesItsPriceEachTime) {
  EconomyWorld w;
  const int32_t price = startPrice(0);
  w.resource().stock(0)[1] = price * (1 + 2 + 4);
  w.start();
  for (int i = 0; i < 3; ++i) w.press("ShopHelper", "Buy", int32_t{0});
  Resource& r = w.resource();
  EXPECT_EQ(r.stock(0)[1], 0);
  EXPECT_EQ(r.Power, 4);
  EXPECT_EQ(r.Costs[0], 8 * price);
  EXPECT_EQ(w.shownText(row("UpgradeText", 0)), "+3");
  EXPECT_EQ(w.shownText(row("PriceText", 0)), std::to_string(8 * price));
  EXPECT_EQ(w.ui("ShopSounds.Sounds").plays, 3);
}

// The error panel shows what the player has in the stored number form.
TEST(PickShop, TooLittleStockChangesNothingAndShowsTheStock) {
  const struct {
    int k;
    double stock;
    const char* shown;
  } cases[] = {
      {0, 2.5, "2.5"},
      {3, 39, "39"},  // one short of the price, 40; whole: no point
      {21, 0, "0"},
      {10, 109.999, "109.999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k);
    EconomyWorld w;
    w.resource().stock(c.k)[1] = c.stock;
    w.start();
    w.press("ShopHelper", "Buy", int32_t{c.k});
    Resource& r = w.resource();
    EXPECT_EQ(r.stock(c.k)[1], c.stock);
    EXPECT_EQ(r.BuyCount[c.k], 0);
    EXPECT_EQ(r.Costs[c.k], startPrice(c.k));
    EXPECT_EQ(r.Power, 1);
    EXPECT_EQ(r.UpgradeText[c.k], "+0");
    EXPECT_EQ(w.shownText("ShopHelper.YouHave"), std::string("SampleText 31") + c.shown);
    EXPECT_TRUE(w.shown("ShopHelper.ErrorBuy"));
    EXPECT_TRUE(w.shown("ShopHelper.MaskError"));
    EXPECT_FALSE(w.shown("ShopHelper.BuyingPanel"));
    EXPECT_EQ(w.ui("ShopSounds.Sounds").plays, 0);
  }
}

// The price is a 32-bit number; a doubling that would pass its largest value
// stops there and the pick stays buyable at that price.
TEST(PickShop, ADoubledPriceStopsAtTheLargest32BitNumber) {
  const struct {
    int32_t price, next;
  } cases[] = {
      {(1 << 30) - 1, kMostPrice - 1},  // just fits
      {1 << 30, kMostPrice},
      {kMostPrice, kMostPrice},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.price);
    EconomyWorld w;
    w.resource().Costs[4] = c.price;
    w.resource().stock(4)[1] = static_cast<double>(c.price) + c.next;
    w.start();
    w.press("ShopHelper", "Buy", int32_t{4});
    EXPECT_EQ(w.resource().Costs[4], c.next);
    EXPECT_EQ(w.resource().PriceText[4], std::to_string(c.next));
    w.press("ShopHelper", "Buy", int32_t{4});  // still buyable at that price
    EXPECT_EQ(w.resource().BuyCount[4], 2);
    EXPECT_EQ(w.resource().stock(4)[1], 0);
    EXPECT_EQ(w.resource().Costs[4], kMostPrice);
  }
}

// The purchase count is a 32-bit number as well: a purchase at its largest
// value keeps it there (and the purchase still goes through), where it would
// wrap round to a negative count.
TEST(PickShop, APurchaseCountStopsAtTheLargest32BitNumber) {
  constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
  const struct {
    int32_t count, next;
    const char* shown;
  } cases[] = {
      {kMostPrice - 1, kMostPrice, "+2147483647"},
      {kMostPrice, kMostPrice, "+2147483647"},
      {kLeast, kLeast + 1, "+-2147483647"},  // a loaded count at the other end counts up as any
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    EconomyWorld w;
    w.resource().BuyCount[4] = c.count;
    w.resource().stock(4)[1] = startPrice(4);
    w.start();
    w.press("ShopHelper", "Buy", int32_t{4});
    EXPECT_EQ(w.resource().BuyCount[4], c.next);
    EXPECT_EQ(w.shownText(row("UpgradeText", 4)), c.shown);
    EXPECT_EQ(w.resource().stock(4)[1], 0);
    EXPECT_EQ(w.resource().Power, 1 + 16);
  }
}

TEST(PickShop, AChoiceOutsideTheTwentyTwoPicksDoesNothing) {
  for (int32_t choice : {-1, 22, std::numeric_limits<int32_t>::min(), kMostPrice}) {
    SCOPED_TRACE(choice);
    EconomyWorld w;
    fillSmelted(w.resource());
    w.start();
    w.press("ShopHelper", "Buy", choice);
    Resource& r = w.resource();
    EXPECT_EQ(r.Power, 1);
    for (int k = 0; k < kShopItems; ++k) {
      EXPECT_EQ(r.stock(k)[1], smelted(k));
      EXPECT_EQ(r.BuyCount[k], 0);
      EXPECT_EQ(r.Costs[k], startPrice(k));
    }
    for (const char* panel : {"ShopHelper.BuyingPanel", "ShopHelper.ErrorBuy", "ShopHelper.MaskError"})
      EXPECT_FALSE(w.shown(panel)) << panel;
  }
}

TEST(PickShop, CaptionsComeFromTheLanguageEveryFrame) {
  EconomyWorld w;
  w.start();
  for (const std::string mark : {"", "new "}) {
    SCOPED_TRACE(mark);
    nameEveryEntry(w.texts(), mark);
    w.engine->frame(kFrame);
    const std::string shop = mark + "ShopSample ";
    EXPECT_EQ(w.shownText("ShopHelper.BackText"), shop + "24");
    EXPECT_EQ(w.shownText("ShopHelper.ErrorText"), shop + "25");
    EXPECT_EQ(w.shownText("ShopHelper.BackCompleteText"), shop + "26");
    EXPECT_EQ(w.shownText("ShopHelper.BuyingText"), shop + "27");
    for (int k = 0; k < kShopItems; ++k) {
      EXPECT_EQ(w.shownText(row("NamedPick", k)), shop + std::to_string(k));
      EXPECT_EQ(w.shownText(row("BuyText", k)), shop + "22");
      EXPECT_EQ(w.resource().BuyText[k], shop + "22");
    }
  }
}

}  // namespace
}  // namespace deepore::testing
