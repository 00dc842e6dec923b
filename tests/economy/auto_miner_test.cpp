// The auto-miner panel: depth bands, prices, the two refusals, the owned look
// and the stored ownership keys.
#include <gtest/gtest.h>

#include "core/state/text_form.h"
#include "economy_world.h"

namespace deepore::testing {
namespace {

// Auto-miner n costs kPrice[n - 1].
constexpr int32_t kPrice[kAutoMinerKeys] = {2500, 5000, 10000, 20000, 40000, 80000, 160000, 320000};
// Money that covers the 637500 the eight cost together, so a refusal in a test that uses it cannot
// come from the money.
constexpr double kRich = 1e9;  // more than all eight together

// The widgets of row i that its owned look hides, and those it shows.
const char* const kForSale[] = {"Off", "text", "BuyOff", "Image", "TextImage"};
// The two lists are checked as exact opposites: an owned row shows these and none of the widgets
// above, an unowned row the reverse.
const char* const kOwned[] = {"On", "TextBuying"};

// Rows count from 0 while miners count from 1, so miner 4 is row 3; callers holding a miner number
// pass n - 1.
std::string rowHandle(const char* field, int row) { return indexed(std::string("AutoCaveng.") + field, row); }

void expectOwnedLook(EconomyWorld& w, int row, bool owned) {
  for (const char* f : kForSale) EXPECT_EQ(w.shown(rowHandle(f, row)), !owned) << f << "[" << row << "]";
  for (const char* f : kOwned) EXPECT_EQ(w.shown(rowHandle(f, row)), owned) << f << "[" << row << "]";
}

// The plain key name, as has() and text() take it; a test that writes to the store directly must
// encode the name first.
std::string minerKey(int n) { return "Auto" + std::to_string(n); }

// Depth and money are set before start(), so the panel's first frames already run with them.
EconomyWorld& at(EconomyWorld& w, double depth, double money) {
  w.resource().Metr = depth;
  w.values().Money = money;
  w.start();
  return w;
}

// Every auto-miner's button pressed at each band's first and last metre: the
// one whose band holds the depth is bought, the others are refused.
TEST(AutoMiners, AtBothEdgesOfEveryBandExactlyOneCanBeBought) {
  // Each pair is a band's first and last metre. The last band has no upper edge, so 4e9, beyond a
  // signed 32-bit integer, stands for very deep.
  const struct {
    double depth;
    int buyable;
  } cases[] = {
      {0, 1},       {99, 1},      {100, 2},     {999, 2},     {1000, 3},     {9999, 3},
      {10000, 4},   {49999, 4},   {50000, 5},   {149999, 5},  {150000, 6},   {299999, 6},
      {300000, 7},  {999999, 7},  {1000000, 8}, {4e9, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    EconomyWorld w;
    at(w, c.depth, kRich);
    std::string error;
    // All eight presses are queued before the one frame that handles them, so a purchase and seven
    // refusals meet in the same frame and must not disturb each other.
    for (int n = 1; n <= kAutoMinerKeys; ++n) ASSERT_TRUE(w.engine->queuePress("AutoCaveng", "BuyAuto", n, &error));
    w.engine->frame(kFrame);
    for (int n = 1; n <= kAutoMinerKeys; ++n) {
      const bool bought = n == c.buyable;
      EXPECT_EQ(w.has(minerKey(n)), bought) << n;
      expectOwnedLook(w, n - 1, bought);
    }
    EXPECT_EQ(w.text(minerKey(c.buyable)), "AutoCaveng" + std::to_string(c.buyable));
    // Exactly one price is gone: at depth 100 miner 2 is bought and 1e9 - 5000 = 999995000 is
    // left.
    EXPECT_EQ(w.values().Money, kRich - kPrice[c.buyable - 1]);
  }
}

TEST(AutoMiners, MoneyEqualToThePriceBuysAndLeavesZero) {
  const struct {
    int n;
    double depth;
  } cases[] = {{1, 0}, {4, 10000}, {8, 1000000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    EconomyWorld w;
    at(w, c.depth, kPrice[c.n - 1]);
    w.press("AutoCaveng", "BuyAuto", c.n);
    EXPECT_EQ(w.values().Money, 0);
    EXPECT_EQ(w.text(minerKey(c.n)), "AutoCaveng" + std::to_string(c.n));
    expectOwnedLook(w, c.n - 1, true);
    EXPECT_TRUE(w.shown("AutoCaveng.Buying"));
    EXPECT_TRUE(w.shown("AutoCaveng.Mask"));
    EXPECT_FALSE(w.shown("AutoCaveng.Error"));
    EXPECT_EQ(w.shownText("AutoCaveng.VillageMoneyText"), "0");
  }
}

// A miner already owned shows as owned and costs nothing, wherever the
// player now digs.
TEST(AutoMiners, AnOwnedMinerIsNotSoldAgain) {
  // 50 lies in miner 1's band and 500 in miner 2's. At 500 a depth check made before the ownership
  // check would show a refusal.
  for (double depth : {50.0, 500.0}) {
    SCOPED_TRACE(depth);
    EconomyWorld w;
    // 10000 leaves 7500 after the first purchase, enough for a second, so unchanged money later
    // means no sale and not a lack of money.
    at(w, 50, 10000);
    w.press("AutoCaveng", "BuyAuto", 1);
    ASSERT_EQ(w.values().Money, 10000 - kPrice[0]);
    // The first purchase's result panel is closed here; otherwise the last check below would see
    // it and not the outcome of the second press.
    w.press("AutoCaveng", "ExitError");
    for (int i = 0; i < 30; ++i) w.start();  // past the 0.3 s the result panel waits
    w.resource().Metr = depth;
    w.press("AutoCaveng", "BuyAuto", 1);
    EXPECT_EQ(w.values().Money, 10000 - kPrice[0]);
    EXPECT_EQ(w.text(minerKey(1)), "AutoCaveng1");
    expectOwnedLook(w, 0, true);
    EXPECT_FALSE(w.shown("AutoCaveng.Error")) << "no refusal for what the player owns";
    EXPECT_FALSE(w.shown("AutoCaveng.Buying")) << "nothing was bought";
  }
}

// The count line puts the depth (with "m") or the money in red, rounded to
// a whole number with halves away from zero and no separators.
TEST(AutoMiners, ARefusalSaysWhyAndShowsTheDepthOrTheMoneyInRed) {
  // Message 21 refuses for depth and 16 for money. The count is rounded only for display: 2499.99
  // shows as 2500, miner 1's very price, and is still refused.
  const struct {
    int n;
    double depth, money;
    const char* message;
    const char* count;
  } cases[] = {
      {1, 250, kRich, "AutoSample 21", "<color=red>250m</color>"},
      {2, 1000, kRich, "AutoSample 21", "<color=red>1000m</color>"},  // its band passed
      {8, 999999, kRich, "AutoSample 21", "<color=red>999999m</color>"},
      {1, 150.5, kRich, "AutoSample 21", "<color=red>151m</color>"},
      {1, 0, 49.5, "AutoSample 16", "<color=red>50</color>"},
      {1, 0, 2498.5, "AutoSample 16", "<color=red>2499</color>"},  // not to the even 2498
      {1, 0, 2499.99, "AutoSample 16", "<color=red>2500</color>"},
      {8, 1000000, 319999.4, "AutoSample 16", "<color=red>319999</color>"},
      {3, 1000, 0, "AutoSample 16", "<color=red>0</color>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    EconomyWorld w;
    at(w, c.depth, c.money);
    // The game is saved and the store copied before the press, so a difference afterwards comes
    // from the press.
    w.saveGame();
    const auto saved = w.storeContents();
    w.press("AutoCaveng", "BuyAuto", c.n);
    EXPECT_EQ(w.shownText("AutoCaveng.ErrorText"), c.message);
    // The count follows caption 20 with no space between, as in "AutoSample
    // 20<color=red>250m</color>".
    EXPECT_EQ(w.shownText("AutoCaveng.Count"), std::string("AutoSample 20") + c.count);
    EXPECT_TRUE(w.shown("AutoCaveng.Error"));
    EXPECT_TRUE(w.shown("AutoCaveng.Mask"));
    EXPECT_FALSE(w.shown("AutoCaveng.Buying"));
    EXPECT_EQ(w.values().Money, c.money);
    EXPECT_EQ(w.storeContents(), saved) << "nothing stored on a refusal";
    expectOwnedLook(w, c.n - 1, false);
  }
}

TEST(AutoMiners, ANumberOutsideOneToEightDoesNothing) {
  // 0 and 9 lie just outside the valid numbers; as rows they would be -1 and 8, off both ends of
  // the eight. Even the refusal panel must stay hidden.
  for (int32_t n : {0, 9, -1}) {
    SCOPED_TRACE(n);
    EconomyWorld w;
    at(w, 0, kRich);
    w.saveGame();
    const auto saved = w.storeContents();
    w.press("AutoCaveng", "BuyAuto", n);
    EXPECT_EQ(w.values().Money, kRich);
    EXPECT_EQ(w.storeContents(), saved);
    for (const char* panel : {"AutoCaveng.Error", "AutoCaveng.Buying", "AutoCaveng.Mask"})
      EXPECT_FALSE(w.shown(panel)) << panel;
  }
}

TEST(AutoMiners, OpeningShowsTheRowsWhoseKeysAreStoredAsOwned) {
  EconomyWorld w;
  // Written straight to the store, with no purchase, so the owned look can only come from reading
  // the keys. Miners 2 and 5 are rows 1 and 4.
  w.store.setString(Base64::Encode("Auto2"), "AutoCaveng2");
  w.store.setString(Base64::Encode("Auto5"), "AutoCaveng5");
  w.start();
  for (int row = 0; row < kAutoMinerKeys; ++row) expectOwnedLook(w, row, false);  // not before opening
  w.press("AutoCaveng", "OpenAuto");
  EXPECT_TRUE(w.shown("AutoCaveng.AutoPanel"));
  for (int row = 0; row < kAutoMinerKeys; ++row) {
    SCOPED_TRACE(row);
    expectOwnedLook(w, row, row == 1 || row == 4);
  }
}

TEST(AutoMiners, CaptionsAndMoneyAreShownEveryFrame) {
  EconomyWorld w;
  at(w, 0, 1234.5);
  // The second round renames every text entry after the captions were drawn once; captions set
  // only at the start would keep the old names and fail.
  for (const std::string mark : {"", "new "}) {
    SCOPED_TRACE(mark);
    nameEveryEntry(w.texts(), mark);
    w.engine->frame(kFrame);
    const std::string texts = mark + "AutoSample ";
    for (int row = 0; row < kAutoMinerKeys; ++row) {
      EXPECT_EQ(w.shownText(rowHandle("Name1", row)), texts + std::to_string(row));
      // Entries 0 to 7 are the first names and 8 to 15 the second, so row 3 shows entries 3 and
      // 11.
      EXPECT_EQ(w.shownText(rowHandle("Name2", row)), texts + std::to_string(8 + row));
      EXPECT_EQ(w.shownText(rowHandle("Buy", row)), texts + "19");
    }
    EXPECT_EQ(w.shownText("AutoCaveng.BackText"), texts + "18");
    EXPECT_EQ(w.shownText("AutoCaveng.BackError[0]"), texts + "18");
    EXPECT_EQ(w.shownText("AutoCaveng.BackError[1]"), texts + "18");
    EXPECT_EQ(w.shownText("AutoCaveng.BuyingText"), texts + "17");
  }
  // Unlike the red count of a refusal, the money line keeps its fraction, and very large sums take
  // the exponent form.
  EXPECT_EQ(w.shownText("AutoCaveng.VillageMoneyText"), "1234.5");
  w.values().Money = 1e15;
  w.engine->frame(kFrame);
  EXPECT_EQ(w.shownText("AutoCaveng.VillageMoneyText"), "1E+15");
}

}  // namespace
}  // namespace deepore::testing
