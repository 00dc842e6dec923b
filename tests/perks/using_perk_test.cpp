// The pick perk button: the boost, its two countdowns and their keys, taking
// the boost off exactly (at the end, after a suspension, after a restart,
// with picks bought meanwhile), resuming a running phase in a new UsingPerk,
// and the icon of the highest owned level.
#include <cmath>

#include "perks_world.h"

namespace deepore::testing {
namespace {

// Tap power and pick multiplier pairs, among them ones where dividing the
// boost off would leave less than before (61 x 1.05 / 1.05 < 61).
struct Boost {
  double power, bonus;
};
constexpr Boost kBoosts[] = {{61, 1.05}, {61, 1.3}, {61, 1.2}, {121, 1.15}, {121, 1.1},
                             {4, 1.25},  {1, 1.05}, {1000001, 1.3}};

void activate(PerksWorld& w, double power, double bonus) {
  w.putKey("PerkPick1", "Perk1");
  w.resource().Power = power;
  w.values().BonusPick = bonus;
  w.getBonus();
}

float timer(PerksWorld& w) { return w.fieldOf("UsingPerk", "Timer").get<float>(); }
float timer2(PerksWorld& w) { return w.fieldOf("UsingPerk", "Timer2").get<float>(); }

// Runs the active phase out: its timer reaches 0 after 29 more seconds and
// the next frame starts the cooldown.
void endActivePhase(PerksWorld& w) {
  w.seconds(29);
  ASSERT_EQ(timer(w), 0);
  w.frame();
}

bool readyLook(PerksWorld& w) {
  return w.shown("UsingPerk.ButtonBonus") && !w.shown("UsingPerk.MaskTimer") && !w.shown("UsingPerk.TextTimer") &&
         !w.shown("UsingPerk.TextTimer2");
}

TEST(PickPerk, ActivationMultipliesTapPowerAndStoresThePhaseKeys) {
  PerksWorld w;
  const int32_t hp = w.stone().Hp;
  activate(w, 4, 1.25);
  EXPECT_EQ(w.resource().Power, 5);
  EXPECT_EQ(w.stored("UsePerk"), "Using");
  EXPECT_EQ(w.stored("UseDelay"), "Delay");
  EXPECT_FALSE(w.hasKey("TimerDelay"));
  EXPECT_EQ(timer(w), 29) << "the first step runs at once";
  EXPECT_EQ(timer2(w), 60);
  EXPECT_TRUE(w.shown("UsingPerk.MaskTimer"));
  EXPECT_TRUE(w.shown("UsingPerk.TextTimer"));
  EXPECT_FALSE(w.shown("UsingPerk.ButtonBonus"));
  EXPECT_FLOAT_EQ(w.ui("UsingPerk.Fill").fill, 29.0f / 30);
  w.frame();
  EXPECT_EQ(w.shownText("UsingPerk.TimerText"), "29");
  w.tap();
  w.frame();
  EXPECT_EQ(w.stone().Hp, hp - 5) << "taps use the boosted power";
  w.seconds(20);
  EXPECT_EQ(w.shownText("UsingPerk.TimerText"), "09");
}

// The end of the active phase gives back exactly the power before it; the
// cooldown follows and the button returns after it.
TEST(PickPerk, AFullCycleGivesBackExactlyThePowerItBoosted) {
  for (const Boost& b : kBoosts) {
    SCOPED_TRACE(::testing::Message() << b.power << " x " << b.bonus);
    PerksWorld w;
    activate(w, b.power, b.bonus);
    w.seconds(29);
    EXPECT_EQ(timer(w), 0);
    EXPECT_EQ(w.resource().Power, b.power * b.bonus) << "still boosted in the frame the timer reaches 0";
    EXPECT_FLOAT_EQ(w.ui("UsingPerk.Fill").fill, 0);
    w.frame();
    EXPECT_EQ(w.resource().Power, b.power);
    EXPECT_FALSE(w.hasKey("UsePerk"));
    EXPECT_EQ(w.stored("TimerDelay"), "Delay2");
    EXPECT_TRUE(w.hasKey("UseDelay"));
    EXPECT_TRUE(w.shown("UsingPerk.MaskTimer"));
    EXPECT_TRUE(w.shown("UsingPerk.TextTimer2"));
    EXPECT_FALSE(w.shown("UsingPerk.TextTimer")) << "only the running phase's text";
    EXPECT_FALSE(w.shown("UsingPerk.ButtonBonus"));
    EXPECT_EQ(timer2(w), 59);
    w.frame();
    EXPECT_EQ(w.shownText("UsingPerk.TimerText2"), "59");
    w.seconds(58);
    EXPECT_EQ(timer2(w), 1);
    EXPECT_FALSE(w.shown("UsingPerk.ButtonBonus"));
    w.seconds(1);
    EXPECT_TRUE(readyLook(w));
    EXPECT_FALSE(w.hasKey("UseDelay"));
    EXPECT_FALSE(w.hasKey("TimerDelay"));
    EXPECT_FALSE(w.hasKey("PerkBoost")) << "the cycle's record goes with it";
    EXPECT_EQ(w.resource().Power, b.power);
  }
}

// A pick bought during the boost adds its whole 2^k to what comes back,
// including when the boosted sum loses its last bit (121 x 1.05 + 2 passes 128).
TEST(PickPerk, PicksBoughtDuringTheBoostAddTheirWholeGain) {
  const struct {
    double power, bonus;
    std::vector<int> picks;
  } cases[] = {
      {61, 1.05, {1}}, {61, 1.3, {0}}, {121, 1.05, {1}}, {121, 1.15, {3, 0}}, {1000001, 1.3, {20, 21, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.power << " x " << c.bonus);
    PerksWorld w;
    activate(w, c.power, c.bonus);
    double gains = 0;
    for (int k : c.picks) {
      w.seconds(3);
      w.buyPick(k);
      gains += std::ldexp(1.0, k);
    }
    EXPECT_EQ(w.resource().BuyCount[c.picks[0]], 1) << "the shop sold the pick";
    w.seconds(29 - 3.0 * static_cast<double>(c.picks.size()));
    w.frame();
    EXPECT_FALSE(w.hasKey("UsePerk"));
    EXPECT_EQ(w.resource().Power, c.power + gains);
  }
}

TEST(PickPerk, AHigherPickLevelBoughtDuringTheBoostLeavesTheEarlierPower) {
  PerksWorld w;
  activate(w, 61, 1.05);
  w.values().Perk = 3;
  w.buyPerk(0, 2);
  ASSERT_EQ(w.values().BonusPick, 1.1);
  endActivePhase(w);
  EXPECT_EQ(w.resource().Power, 61);
}

// The timed bonus doubles tap power and halves it later, boost or not; the
// boost comes off the doubled power as a doubled boost.
TEST(PickPerk, ADoublingDuringTheBoostIsKept) {
  PerksWorld w;
  activate(w, 61, 1.05);
  w.seconds(2);
  w.resource().Power *= 2;
  endActivePhase(w);
  EXPECT_EQ(w.resource().Power, 122);
  w.resource().Power *= 0.5;
  w.frame();
  EXPECT_EQ(w.resource().Power, 61);
}

TEST(PickPerk, APressWhileACycleRunsIsIgnored) {
  PerksWorld w;
  activate(w, 61, 1.05);
  w.seconds(4);
  w.getBonus();
  EXPECT_EQ(w.resource().Power, 61 * 1.05);
  EXPECT_EQ(timer(w), 25);
  endActivePhase(w);
  w.getBonus();
  EXPECT_EQ(w.resource().Power, 61);
  EXPECT_FALSE(w.hasKey("UsePerk"));
}

// A suspension cancels the active phase; its boost stays on tap power (and
// in the saved record) until the first frame afterwards takes it off.
TEST(PickPerk, ASuspensionCutsTheActivePhase) {
  for (bool pick : {false, true}) {
    SCOPED_TRACE(pick ? "with a pick bought meanwhile" : "alone");
    PerksWorld w;
    activate(w, 61, 1.05);
    w.seconds(5);
    if (pick) w.buyPick(1);
    const double boosted = w.resource().Power;
    w.engine->pause(true);
    EXPECT_FALSE(w.hasKey("UsePerk"));
    EXPECT_FALSE(w.hasKey("UseDelay"));
    EXPECT_EQ(w.stored("AbortPerk"), "Abort");
    EXPECT_TRUE(readyLook(w));
    EXPECT_EQ(w.resource().Power, boosted);
    w.engine->pause(false);
    w.frame();
    EXPECT_EQ(w.resource().Power, pick ? 63 : 61);
    EXPECT_FALSE(w.hasKey("AbortPerk"));
    EXPECT_FALSE(w.hasKey("PerkBoost"));
    EXPECT_TRUE(readyLook(w));
    w.getBonus();
    EXPECT_EQ(w.resource().Power, (pick ? 63 : 61) * 1.05) << "a second activation at once";
  }
}

TEST(PickPerk, APressInTheFirstFrameAfterAResumptionBoostsTheUnboostedPower) {
  PerksWorld w;
  activate(w, 61, 1.05);
  w.engine->pause(true);
  w.engine->pause(false);
  w.getBonus();  // delivered before the frame step that would take the old boost off
  EXPECT_EQ(w.resource().Power, 61 * 1.05);
  EXPECT_FALSE(w.hasKey("AbortPerk"));
  EXPECT_TRUE(w.hasKey("UsePerk"));
  endActivePhase(w);
  EXPECT_EQ(w.resource().Power, 61);
}

TEST(PickPerk, ASuspensionDropsTheCooldown) {
  PerksWorld w;
  activate(w, 61, 1.05);
  endActivePhase(w);
  w.seconds(10);
  w.engine->pause(true);
  EXPECT_FALSE(w.hasKey("UseDelay"));
  EXPECT_FALSE(w.hasKey("TimerDelay"));
  EXPECT_FALSE(w.hasKey("AbortPerk"));
  EXPECT_FALSE(w.hasKey("PerkBoost"));
  w.engine->pause(false);
  w.frame();
  EXPECT_EQ(w.resource().Power, 61);
  EXPECT_TRUE(readyLook(w));
  w.getBonus();
  EXPECT_TRUE(w.hasKey("UsePerk"));
}

// Cut short by a suspension or a quit, then a new process: its first frame
// takes the boost off the loaded power exactly, picks bought before the cut
// (and in that first frame) included; the saved tap power follows at once.
TEST(PickPerk, ACutBoostComesOffExactlyAfterARestart) {
  const struct {
    const char* what;
    bool quit;
    int pickBefore, pickInFirstFrame;  // -1: none
    double expected;
  } cases[] = {
      {"suspended", false, -1, -1, 61},
      {"quit", true, -1, -1, 61},
      {"suspended with a pick bought before", false, 1, -1, 63},
      {"quit with picks before and after", true, 0, 2, 66},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PerksWorld w;
    activate(w, 61, 1.05);
    w.seconds(5);
    if (c.pickBefore >= 0) w.buyPick(c.pickBefore);
    const double boosted = w.resource().Power;
    if (c.quit)
      w.engine->quit();
    else
      w.engine->pause(true);

    w.load();
    EXPECT_NEAR(w.resource().Power, boosted, 1e-9) << "the saved power holds the boost";
    if (c.pickInFirstFrame >= 0) {
      w.resource().stock(c.pickInFirstFrame)[1] = w.resource().Costs[c.pickInFirstFrame];
      std::string error;
      ASSERT_TRUE(w.engine->queuePress("ShopHelper", "Buy", int32_t{c.pickInFirstFrame}, &error)) << error;
    }
    w.frame();
    EXPECT_EQ(w.resource().Power, c.expected);
    EXPECT_FALSE(w.hasKey("AbortPerk"));
    EXPECT_FALSE(w.hasKey("PerkBoost"));

    w.open();  // killed without a suspension: the saved power is the exact one
    EXPECT_EQ(w.resource().Power, c.expected);
  }
}

// A boost cut by a build that kept no record is divided off.
TEST(PickPerk, WithoutARecordTheBoostIsDividedOff) {
  PerksWorld w;
  w.resource().Power = 5;
  w.values().BonusPick = 1.25;
  w.putKey("AbortPerk", "Abort");
  w.frame();
  EXPECT_EQ(w.resource().Power, 4);
  EXPECT_FALSE(w.hasKey("AbortPerk"));
}

// A new UsingPerk finding a running phase (the screen left and entered
// again, or the process killed) shows it and counts on from where it was.
TEST(PickPerk, ANewUsingPerkResumesTheActivePhase) {
  for (bool killed : {false, true}) {
    SCOPED_TRACE(killed ? "process killed" : "screen left and entered again");
    PerksWorld w;
    activate(w, 61, 1.05);
    w.seconds(10);
    ASSERT_EQ(timer(w), 19);
    if (killed)
      w.restart();
    else
      w.leaveAndEnter();
    EXPECT_EQ(timer(w), 19);
    EXPECT_EQ(w.resource().Power, 61 * 1.05);
    EXPECT_TRUE(w.shown("UsingPerk.MaskTimer"));
    EXPECT_TRUE(w.shown("UsingPerk.TextTimer"));
    EXPECT_FALSE(w.shown("UsingPerk.ButtonBonus"));
    EXPECT_EQ(w.shownText("UsingPerk.TimerText"), "19");
    w.seconds(1);
    EXPECT_EQ(timer(w), 18) << "the countdown moves";
    w.seconds(18);
    EXPECT_EQ(timer(w), 0);
    w.frame();
    EXPECT_EQ(w.resource().Power, 61);
    EXPECT_EQ(w.stored("TimerDelay"), "Delay2");
    w.seconds(59);
    w.frame();
    EXPECT_TRUE(readyLook(w));
    EXPECT_FALSE(w.hasKey("UseDelay"));
  }
}

TEST(PickPerk, ANewUsingPerkResumesTheCooldown) {
  PerksWorld w;
  activate(w, 61, 1.05);
  endActivePhase(w);
  w.seconds(20);
  ASSERT_EQ(timer2(w), 39);
  w.leaveAndEnter();
  EXPECT_EQ(timer2(w), 39);
  EXPECT_TRUE(w.shown("UsingPerk.MaskTimer"));
  EXPECT_TRUE(w.shown("UsingPerk.TextTimer2"));
  EXPECT_FALSE(w.shown("UsingPerk.ButtonBonus"));
  w.seconds(38);
  EXPECT_EQ(timer2(w), 1);
  EXPECT_FALSE(w.shown("UsingPerk.ButtonBonus"));
  w.seconds(1);
  w.frame();
  EXPECT_TRUE(readyLook(w));
  EXPECT_EQ(w.resource().Power, 61);
}

// A boost with picks bought meanwhile, the screen left and entered again,
// still comes off exactly.
TEST(PickPerk, ResumedBoostWithAPickComesOffExactly) {
  PerksWorld w;
  activate(w, 121, 1.05);
  w.seconds(2);
  w.buyPick(1);
  w.leaveAndEnter();
  w.buyPick(0);
  w.seconds(28);
  ASSERT_EQ(timer(w), 0);
  w.frame();
  EXPECT_EQ(w.resource().Power, 124);
}

TEST(PickPerk, TheIconOfTheHighestOwnedPickLevelShows) {
  const struct {
    std::vector<int> owned;
    bool area;
    std::vector<int> icons;
  } cases[] = {
      {{}, false, {}}, {{1, 3}, true, {2}}, {{6}, true, {5}}, {{1, 2, 3, 4, 5, 6}, true, {5}}, {{2}, true, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.owned.size() << " owned");
    PerksWorld w;
    w.load();
    for (int level : c.owned) w.putKey("PerkPick" + std::to_string(level), "Perk");
    w.putKey("PerkForge6", "Perk12");  // other lines do not count
    w.frame();
    EXPECT_EQ(w.shown("UsingPerk.Perks"), c.area);
    EXPECT_EQ(w.shownOf("UsingPerk.Perk", kPerkLevels), c.icons);
  }
}

}  // namespace
}  // namespace deepore::testing
