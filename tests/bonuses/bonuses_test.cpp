// The three rewarded bonuses: the press and its one retry, the money and
// smelter grants applied once, and the tap bonus's doubling for 60 seconds,
// also across grants that overlap and processes that are killed.
#include <limits>

#include <gtest/gtest.h>

#include "bonuses/bonuses_world.h"
#include "core/services/ads_orbex.h"

namespace deepore::testing {
namespace {

struct PressCase {
  const char* component;
  const char* operation;
  const char* request;
  const char* requestValue;
  const char* retry;
  const char* retryValue;
};

const PressCase kPresses[] = {
    {"AdsPurchase", "OnBonus", "RewardedPurchaces", "Purchaces", "Cache1", "Caches1"},
    {"BonusMelt", "OnBonus", "RewardedMelt", "MeltBonusRewarded", "Cache2", "Caches2"},
    {"Bonuses", "GetBonus", "RewardedBonuses", "ClickBonusRewarded", "Cache3", "Caches3"},
};

class BonusPress : public ::testing::TestWithParam<PressCase> {};

TEST_P(BonusPress, ShowsAReadyVideoAndLeavesTheRequest) {
  const PressCase& c = GetParam();
  BonusesWorld w;
  w.smeltRuns();  // the smelter bonus needs one
  w.videoReady();
  w.press(c.operation, c.component);
  w.frame();
  EXPECT_EQ(w.ads().shown(), 1);
  EXPECT_EQ(w.text(c.request), c.requestValue);
  EXPECT_FALSE(w.has(c.retry));
}

TEST_P(BonusPress, WithoutAVideoAsksForOneAndRetriesOnceOnTheNextFrame) {
  const PressCase& c = GetParam();
  BonusesWorld w;
  w.smeltRuns();
  w.press(c.operation, c.component);
  w.frame();
  EXPECT_EQ(w.ads().loadsAsked(), 1);
  EXPECT_EQ(w.text(c.retry), c.retryValue);
  EXPECT_FALSE(w.has(c.request));

  w.frame();  // the retry: still no video, so only a second load request
  EXPECT_EQ(w.ads().loadsAsked(), 2);
  EXPECT_FALSE(w.has(c.retry));
  EXPECT_FALSE(w.has(c.request));
  w.frame();
  EXPECT_EQ(w.ads().loadsAsked(), 2) << "the retry happens once";
  EXPECT_EQ(w.ads().shown(), 0);
}

TEST_P(BonusPress, ARetryThatFindsAVideoShowsIt) {
  const PressCase& c = GetParam();
  BonusesWorld w;
  w.smeltRuns();
  w.press(c.operation, c.component);
  w.frame();
  ASSERT_TRUE(w.ads().answerLoad(true));
  w.frame();
  EXPECT_EQ(w.ads().shown(), 1);
  EXPECT_EQ(w.text(c.request), c.requestValue);
  EXPECT_FALSE(w.has(c.retry));
}

INSTANTIATE_TEST_SUITE_P(Bonuses, BonusPress, ::testing::ValuesIn(kPresses),
                         [](const auto& info) { return std::string(info.param.component); });

TEST(BonusPress, TheSmelterBonusDoesNothingWhileNoSmeltRuns) {
  BonusesWorld w;
  w.videoReady();
  w.press("OnBonus", "BonusMelt");
  w.frame();
  EXPECT_EQ(w.ads().shown(), 0);
  EXPECT_FALSE(w.has("RewardedMelt"));
  EXPECT_FALSE(w.has("Cache2"));
}

TEST(MoneyBonus, EachGrantPaysOnceAndTwoGrantsBeforeAFramePayOnce) {
  BonusesWorld w;
  w.values().Money = 5;
  w.grantMoney();
  w.grantMoney();  // a second video before the screen's next frame
  w.frame();
  EXPECT_EQ(w.values().Money, 105);
  EXPECT_TRUE(w.money().Purchase.isActive());
  EXPECT_TRUE(w.money().Mask.isActive());
  EXPECT_TRUE(w.has("ViewAds"));
  EXPECT_FALSE(w.has("ViewAdsFlag"));
  w.frame();
  EXPECT_EQ(w.values().Money, 105);

  w.press("Close", "MoneyBonusCloser");
  w.frame();
  EXPECT_FALSE(w.money().Purchase.isActive());
  EXPECT_FALSE(w.money().Mask.isActive());

  w.store.setInt(keys::ViewAdsFlag().encoded(), 777);  // a later grant
  w.frame();
  EXPECT_EQ(w.values().Money, 205);
}

// The one-shot key is gone once paid: the money must be stored with it, or
// a killed process would lose the grant.
TEST(MoneyBonus, APaidGrantSurvivesAKilledProcess) {
  BonusesWorld w;
  w.grantMoney();
  w.frame();
  w.killAndStart();
  EXPECT_EQ(w.values().Money, 100);
}

// Press, the video watched to the end, the grant on the next frame: through
// the process-wide video adapter as the game runs it.
TEST(MoneyBonus, AVideoWatchedToTheEndGivesTheMoneyOnTheNextFrame) {
  BonusesWorld w;
  static_cast<AdsOrbex&>(*w.engine->find("AdsOrbex")).initWithConsent(false);
  w.videoReady();
  w.press("OnBonus", "AdsPurchase");
  w.frame();
  ASSERT_TRUE(w.ads().answerShown(LocalAdService::ShownEnd::Finished));
  EXPECT_FALSE(w.has("RewardedPurchaces"));
  EXPECT_EQ(w.values().Money, 0);
  w.frame();
  EXPECT_EQ(w.values().Money, 100);
}

TEST(SmelterBonus, HalvesTheSecondsLeftAndDoublesTheSecondsDoneOnce) {
  BonusesWorld w;
  SampleData& run = w.sample();
  run.Seconds = 80;
  run.Effect = 20;
  w.store.setString(keys::TimerBonusMelt().encoded(), "BonusMelt");
  w.store.setString(keys::TimerBonusFlagMelt().encoded(), "BonusMeltFlag");
  EXPECT_EQ(run.Seconds, 80) << "the grant waits in the store until the bonus's frame";
  w.frame();
  EXPECT_EQ(run.Seconds, 40);
  EXPECT_EQ(run.Effect, 40);
  EXPECT_TRUE(w.has("TimerBonusMelt"));
  EXPECT_FALSE(w.has("TimerBonusFlagMelt"));
  w.frame();
  EXPECT_EQ(run.Seconds, 40);
  EXPECT_EQ(run.Effect, 40);
}

TEST(TapBonus, DoublesTapPowerForTheRunAndGivesItBackAfter) {
  BonusesWorld w;
  w.resource().Power = 7;
  w.frame();
  EXPECT_EQ(w.tap().TimerText.text(), "00") << "no bonus: the countdown shows 00";

  w.grantTapBonus();
  w.frame();
  EXPECT_EQ(w.resource().Power, 14);
  EXPECT_TRUE(w.tap().TimerBonuses.isActive());
  EXPECT_FALSE(w.tap().BonusButton.isActive());
  EXPECT_FALSE(w.has("StartTimerBonus"));
  EXPECT_TRUE(w.has("StartBonus"));
  w.frame();
  EXPECT_EQ(w.tap().TimerText.text(), "59");

  w.seconds(58);
  EXPECT_EQ(w.resource().Power, 14) << "still running at 1 second left";
  w.seconds(2);
  EXPECT_EQ(w.resource().Power, 7);
  EXPECT_FALSE(w.has("StartBonus"));
  EXPECT_FALSE(w.tap().TimerBonuses.isActive());
  EXPECT_TRUE(w.tap().BonusButton.isActive());
  w.seconds(70);
  EXPECT_EQ(w.resource().Power, 7);
}

// The countdown shows the timer form every other countdown shows, not-a-number
// and the infinities included.
TEST(TapBonus, TheCountdownShowsTheTimerForm) {
  const struct {
    float timer;
    const char* shown;
  } cases[] = {{59, "59"}, {9.5f, "10"}, {std::numeric_limits<float>::quiet_NaN(), "NaN"},
               {std::numeric_limits<float>::infinity(), "Infinity"}};
  BonusesWorld w;
  for (const auto& c : cases) {
    w.tap().Timer = c.timer;
    w.frame();
    EXPECT_EQ(w.tap().TimerText.text(), c.shown);
  }
}

// An old request granted with a later video can bring a second grant while
// the bonus runs: the 60 seconds start again, tap power is doubled once.
TEST(TapBonus, AGrantDuringARunningBonusRestartsItWithoutDoublingAgain) {
  BonusesWorld w;
  w.resource().Power = 7;
  w.grantTapBonus();
  w.frame();
  w.seconds(30);
  w.grantTapBonus();
  w.frame();
  EXPECT_EQ(w.resource().Power, 14);
  w.frame();
  EXPECT_EQ(w.tap().TimerText.text(), "59");
  w.seconds(50);
  EXPECT_EQ(w.resource().Power, 14) << "the first run's end has passed; the second still runs";
  w.seconds(20);
  EXPECT_EQ(w.resource().Power, 7);
}

// A process killed with no suspension notice writes nothing at its end. The
// bonus's start and end write the state themselves, so the next start finds
// tap power and the bonus's keys in step.
TEST(TapBonus, AKilledProcessComesBackWithItsOwnTapPower) {
  struct Case {
    const char* name;
    int secondsBeforeKill;
    bool grantOnRestart;
    double powerOnRestart;
    double powerAfterIt;
  };
  const Case cases[] = {
      {"killed mid-bonus: the bonus ends at once", 10, false, 7, 7},
      {"killed after the end", 70, false, 7, 7},
      {"killed mid-bonus, a new grant waiting", 10, true, 14, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BonusesWorld w;
    w.resource().Power = 7;
    w.frame();
    w.grantTapBonus();
    w.frame();
    w.seconds(c.secondsBeforeKill);
    if (c.grantOnRestart) w.grantTapBonus();
    w.killAndStart();
    EXPECT_EQ(w.resource().Power, c.powerOnRestart);
    w.seconds(70);
    EXPECT_EQ(w.resource().Power, c.powerAfterIt);
    EXPECT_FALSE(w.has("StartBonus"));
  }
}

TEST(TapBonus, AGrantWaitingAtStartIsAFreshOne) {
  BonusesWorld w;
  w.resource().Power = 7;
  w.resource().SetParams();
  w.press("GetBonus", "Bonuses");  // no video: the record holds the idle timer
  w.frame();
  w.grantTapBonus();
  w.killAndStart();
  EXPECT_EQ(w.resource().Power, 14);
  w.seconds(70);
  EXPECT_EQ(w.resource().Power, 7);
}

// "ValueBonus" holds the timer enciphered: 0 while idle, above 0 while a
// bonus runs.
TEST(TapBonus, TheRecordHoldsTheTimerWhileIdleAndRunning) {
  BonusesWorld w;
  w.press("GetBonus", "Bonuses");
  w.frame();
  EXPECT_EQ(plain(w.record("ValueBonus"), "SetTimer", -1, cipher_keys::kBonusTimer), "0");
  w.grantTapBonus();
  w.frame();
  EXPECT_EQ(plain(w.record("ValueBonus"), "SetTimer", -1, cipher_keys::kBonusTimer), "60");
  w.seconds(70);
  EXPECT_EQ(plain(w.record("ValueBonus"), "SetTimer", -1, cipher_keys::kBonusTimer), "0");
}

TEST(TapBonus, ASuspensionLeavesARunningBonusAlone) {
  BonusesWorld w;
  w.resource().Power = 7;
  w.grantTapBonus();
  w.frame();
  w.seconds(10);
  w.engine->pause(true);
  w.engine->pause(false);
  w.seconds(10);
  EXPECT_EQ(w.resource().Power, 14);
  EXPECT_NE(w.tap().Timer, 0);
  w.seconds(50);
  EXPECT_EQ(w.resource().Power, 7);
}

}  // namespace
}  // namespace deepore::testing
