// The video adapter: which grants a finished video gives, what an early close
// leaves, the consent the ad service is initialised with, and the consent
// steps' log lines.
#include <optional>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "services_world.h"

namespace deepore::testing {
namespace {

using End = LocalAdService::ShownEnd;
using Value = std::variant<int32_t, std::string>;

struct Expected {
  const char* key;
  Value value;
};

std::optional<Value> stored(const MemoryStore& store, const char* name) {
  const std::string key = Base64::Encode(name);
  for (const auto& e : store.entries())
    if (e.key == key) {
      if (const int32_t* i = std::get_if<int32_t>(&e.value)) return Value(*i);
      return Value(std::get<std::string>(e.value));
    }
  return std::nullopt;
}

const char* const kRequests[] = {"RewardedPurchaces", "RewardedMelt", "RewardedBonuses"};
const std::vector<Expected> kGrants[] = {
    {{"ViewAds", 777}, {"ViewAdsFlag", 777}},
    {{"TimerBonusMelt", std::string("BonusMelt")}, {"TimerBonusFlagMelt", std::string("BonusMeltFlag")}},
    {{"StartBonus", 999}, {"StartTimerBonus", 666}},
};

struct RoutingCase {
  const char* name;
  std::vector<int> requests;  // rows of kRequests present before the video
};

class Routing : public ::testing::TestWithParam<RoutingCase> {};

// Every request key present is granted by one finished video and deleted;
// rows without a request write nothing.
TEST_P(Routing, AFinishedVideoGrantsEveryRequestPresent) {
  ServicesWorld w;
  w.start();
  w.adapter().ConsentLogic();
  for (int row : GetParam().requests) w.put(kRequests[row], "asked");
  w.watch(End::Finished);
  for (int row = 0; row < 3; ++row) {
    const bool asked = std::find(GetParam().requests.begin(), GetParam().requests.end(), row) !=
                       GetParam().requests.end();
    EXPECT_FALSE(w.has(kRequests[row])) << kRequests[row] << " is left after the video";
    for (const Expected& grant : kGrants[row]) {
      if (asked)
        EXPECT_EQ(stored(w.store, grant.key), std::optional<Value>(grant.value)) << grant.key;
      else
        EXPECT_FALSE(stored(w.store, grant.key)) << grant.key << " granted without a request";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Requests, Routing,
                         ::testing::Values(RoutingCase{"none", {}}, RoutingCase{"money", {0}},
                                           RoutingCase{"smelter", {1}}, RoutingCase{"tap", {2}},
                                           RoutingCase{"money_and_tap", {0, 2}},
                                           RoutingCase{"all_three", {0, 1, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A video closed early grants nothing and keeps its request; the next video
// watched to the end grants it together with a later request.
TEST(Video, ClosedEarlyLeavesItsRequestForTheNextFinishedOne) {
  ServicesWorld w;
  w.start();
  w.adapter().ConsentLogic();
  w.put("RewardedPurchaces", "Purchaces");
  w.watch(End::Closed);
  EXPECT_TRUE(w.has("RewardedPurchaces"));
  EXPECT_FALSE(w.has("ViewAdsFlag"));
  // A close that says the end was reached still only logs.
  w.adapter().onRewardedVideoClosed(true);
  EXPECT_FALSE(w.has("ViewAdsFlag"));

  w.put("RewardedBonuses", "ClickBonusRewarded");
  w.watch(End::Finished);
  EXPECT_FALSE(w.has("RewardedPurchaces"));
  EXPECT_FALSE(w.has("RewardedBonuses"));
  EXPECT_TRUE(w.has("ViewAdsFlag"));
  EXPECT_TRUE(w.has("StartTimerBonus"));
}

// The adapter lives for the process: a video set up on one screen grants on
// another; after a restart the dead adapter hears nothing, and the new one
// listens once a sign-in result runs its pass again.
TEST(Video, GrantsReachTheStoreWhateverSceneAndNeverTheDeadAdapter) {
  ServicesWorld w;
  w.start("signin");
  w.adapter().ConsentLogic();
  w.engine->load("mining");
  w.frame();
  w.put("RewardedMelt", "MeltBonusRewarded");
  w.watch(End::Finished);
  EXPECT_TRUE(w.has("TimerBonusFlagMelt"));

  w.adapter().cacheRewardedVideo();
  w.start();
  EXPECT_FALSE(w.ads.listening());
  EXPECT_FALSE(w.ads.answerLoad(true)) << "the load of the dead process is gone";
  w.adapter().ConsentLogic();
  w.put("RewardedPurchaces", "Purchaces");
  w.watch(End::Finished);
  EXPECT_TRUE(w.has("ViewAdsFlag"));
}

TEST(Video, EveryOtherCallbackOnlyLogs) {
  ServicesWorld w;
  w.start();
  w.adapter().ConsentLogic();
  w.log.take();
  w.put("RewardedBonuses", "ClickBonusRewarded");
  w.adapter().showRewardedVideo();  // nothing is loaded yet
  w.adapter().cacheRewardedVideo();
  w.ads.answerLoad(false);
  w.adapter().cacheRewardedVideo();
  w.ads.answerLoad(true);
  w.adapter().showRewardedVideo();
  w.adapter().onRewardedVideoClicked();
  w.adapter().onRewardedVideoExpired();
  w.ads.answerShown(End::Closed);
  EXPECT_EQ(w.log.take(), (std::vector<std::string>{"Video show failed", "Video failed", "Video loaded",
                                                    "Video shown", "Video clicked", "Video expired",
                                                    "Video closed"}));
  EXPECT_TRUE(w.has("RewardedBonuses"));
  EXPECT_FALSE(w.has("StartBonus"));
}

// ------------------------------------------------------------ consent

// What the ad service is initialised with, pass after pass: no consent is
// assumed until a record has arrived, and a record that arrives after a pass
// serves the next one.
TEST(Consent, TheAdServiceGetsTheRecordOnlyWhenOneArrived) {
  struct Case {
    const char* answer;  // to the first pass's request, before the second pass
    std::optional<ConsentStatus> second;  // empty: the second pass passes the flag
  };
  const Case cases[] = {{"none", std::nullopt}, {"fail", std::nullopt}, {"give", ConsentStatus::Personalized}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    ServicesWorld w;
    w.start();
    w.adapter().ConsentLogic();
    if (std::string(c.answer) != "none") {
      ASSERT_TRUE(w.consent.answer(std::string(c.answer) == "give"));
    }
    w.adapter().ConsentLogic();

    const auto& inits = w.ads.initializations();
    ASSERT_EQ(inits.size(), 2u);
    EXPECT_FALSE(inits[0].consent);
    EXPECT_EQ(inits[0].consentGiven, std::optional<bool>(false)) << "consent was assumed before any record";
    if (c.second) {
      ASSERT_TRUE(inits[1].consent);
      EXPECT_EQ(inits[1].consent->status, *c.second);
      EXPECT_FALSE(inits[1].consentGiven);
    } else {
      EXPECT_FALSE(inits[1].consent);
      EXPECT_EQ(inits[1].consentGiven, std::optional<bool>(false));
    }
    for (const auto& init : inits) {
      EXPECT_EQ(init.kinds, kRewardedVideoKind);
      EXPECT_EQ(init.appKey, shippedSettings().game["services"]["adAppKey"].get<std::string>());
    }
  }
}

// The dialog the player closes with an answer also gives the record, and a
// failed update leaves an earlier record in place.
TEST(Consent, AClosedDialogGivesTheRecordAndAFailureKeepsIt) {
  ServicesWorld w;
  w.start();
  w.adapter().ConsentLogic();
  ASSERT_TRUE(w.consent.answer(false));  // the information request fails
  EXPECT_FALSE(w.adapter().currentConsent);
  ASSERT_EQ(w.consent.dialogsOpen(), 1);
  ASSERT_TRUE(w.consent.answer(true));  // the player answers the dialog
  ASSERT_TRUE(w.adapter().currentConsent);
  w.adapter().ConsentLogic();
  ASSERT_TRUE(w.consent.answer(false));
  w.adapter().ConsentLogic();
  ASSERT_TRUE(w.ads.initializations().back().consent) << "a failed update dropped the earlier record";
}

// The steps of one pass and their log lines, in order; the ad service's
// set-up comes last: test mode off, automatic loading off, then initialise
// and listen.
TEST(Consent, OnePassRunsItsStepsInOrder) {
  ServicesWorld w;
  w.start();
  w.log.take();
  w.adapter().ConsentLogic();
  EXPECT_EQ(w.log.take(), (std::vector<std::string>{"getConsentStatus: UNKNOWN", "isLoadedConsentForm:  True"}));
  EXPECT_EQ(w.consent.requestsWaiting(), 1);
  EXPECT_EQ(w.consent.dialogsShown(), 1);
  ASSERT_EQ(w.ads.autoCache().size(), 4u);
  const int32_t kinds[] = {kRewardedVideoKind, 4, 3, kRewardedVideoKind};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(w.ads.autoCache()[i].kinds, kinds[i]);
    EXPECT_FALSE(w.ads.autoCache()[i].on);
  }
  EXPECT_FALSE(w.ads.testing());
  EXPECT_TRUE(w.ads.listening());

  w.consent.answer(true);
  w.adapter().ConsentLogic();
  EXPECT_EQ(w.log.take().front(), "getConsentStatus: PERSONALIZED");
}

// A consent service that builds no dialog: the pass says so and goes on.
struct NoDialogConsent final : ConsentService {
  int requests = 0;
  void requestConsentInfoUpdate(std::string_view, ConsentInfoListener*) override { ++requests; }
  ConsentStatus getConsentStatus() const override { return ConsentStatus::NonPersonalized; }
  std::unique_ptr<ConsentDialog> buildDialog(ConsentDialogListener*) override { return nullptr; }
};

TEST(Consent, WithoutADialogThePassSaysSoAndStillInitialises) {
  NoDialogConsent noDialog;
  ServicesWorld w;
  w.consentOverride = &noDialog;
  w.start();
  w.log.take();
  w.adapter().ConsentLogic();
  EXPECT_EQ(w.log.take(), (std::vector<std::string>{"getConsentStatus: NON_PERSONALIZED", "showForm - false"}));
  EXPECT_EQ(noDialog.requests, 1);
  EXPECT_EQ(w.ads.initializations().size(), 1u);
}

}  // namespace
}  // namespace deepore::testing
