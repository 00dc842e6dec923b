// AdsOrbex: the game's adapter to the consent service and the rewarded-video
// service. It lives for the whole process, so a video watched to the end is
// turned into bonus grants (store keys) whatever screen is showing.
//
// Bonus buttons reach it as the process-wide component "AdsOrbex": they ask
// isLoadedRewardedVideo(), then showRewardedVideo() or cacheRewardedVideo(),
// and leave their request key in the store; the grants come back as store keys.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ad_service.h"
#include "platform/component.h"
#include "platform/consent_service.h"

namespace deepore {

class AdsOrbex : public Component,
                 public ConsentInfoListener,
                 public ConsentDialogListener,
                 public RewardedVideoListener {
 public:
  ConsentService* consentService = nullptr;      // set by ConsentLogic
  std::optional<ConsentRecord> currentConsent;   // the latest consent result; empty until one arrives
  std::unique_ptr<ConsentDialog> consentForm;    // built by the last pass

  ~AdsOrbex() override;

  // The ad network's application key, from the settings; never logged or shown.
  void setAppKey(std::string key) { appKey = std::move(key); }

  // Run after every sign-in result: the consent steps, then the ad service's set-up.
  void ConsentLogic();
  void requestConsentInfoUpdate();
  void getConsentStatus();
  void loadConsentForm();
  void isLoadedConsentForm();
  void showFormAsDialog();
  void initialize();
  void initWithConsent(bool isConsent);

  // For the bonus buttons: the rewarded video of the ad service.
  bool isLoadedRewardedVideo();
  void showRewardedVideo();
  void cacheRewardedVideo();

  // ConsentInfoListener
  void onConsentInfoUpdated(const ConsentRecord& consent) override;
  void onFailedToUpdateConsentInfo(const ConsentError& error) override;
  // ConsentDialogListener
  void onConsentFormLoaded() override {}
  void onConsentFormError(const ConsentError&) override {}
  void onConsentFormOpened() override {}
  void onConsentFormClosed(const ConsentRecord& consent) override;
  // RewardedVideoListener: a finished video grants every request in the store;
  // everything else is only logged.
  void onRewardedVideoLoaded(bool isPrecache) override;
  void onRewardedVideoFailedToLoad() override;
  void onRewardedVideoShowFailed() override;
  void onRewardedVideoShown() override;
  void onRewardedVideoClicked() override;
  void onRewardedVideoClosed(bool finished) override;
  void onRewardedVideoFinished(double amount, std::string_view name) override;
  void onRewardedVideoExpired() override;

  template <class V>
  void describe(V& v) {
    v.op("ConsentLogic", &AdsOrbex::ConsentLogic);
    v.op("requestConsentInfoUpdate", &AdsOrbex::requestConsentInfoUpdate);
    v.op("getConsentStatus", &AdsOrbex::getConsentStatus);
    v.op("loadConsentForm", &AdsOrbex::loadConsentForm);
    v.op("isLoadedConsentForm", &AdsOrbex::isLoadedConsentForm);
    v.op("showFormAsDialog", &AdsOrbex::showFormAsDialog);
    v.op("initialize", &AdsOrbex::initialize);
    v.op("initWithConsent", &AdsOrbex::initWithConsent);
  }

 private:
  std::string appKey;
  bool listening_ = false;  // registered as the rewarded-video listener
};

}  // namespace deepore
