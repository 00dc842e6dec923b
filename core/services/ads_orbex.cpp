// AdsOrbex: the consent pass, the ad service's set-up, and the rewarded-video
// listener that turns bonus requests into grants.
#include "core/services/ads_orbex.h"

#include <string>

#include "core/services/video_routes.h"
#include "platform/log.h"
#include "platform/store.h"

namespace deepore {

AdsOrbex::~AdsOrbex() {
  // The service must not call a listener that is gone.
  if (listening_ && attached()) adService().setRewardedVideoListener(nullptr);
}

// ------------------------------------------------------------ consent pass

// One pass, in this order; the consent answer arrives later, through the
// listener, so a record that comes after the pass serves the next pass.
void AdsOrbex::ConsentLogic() {
  consentService = &Component::consentService();
  requestConsentInfoUpdate();
  getConsentStatus();
  loadConsentForm();
  isLoadedConsentForm();
  showFormAsDialog();
  initialize();
}

void AdsOrbex::requestConsentInfoUpdate() {
  if (consentService) consentService->requestConsentInfoUpdate(appKey, this);
}

void AdsOrbex::getConsentStatus() {
  if (!consentService) return;
  log().write("getConsentStatus: " + std::string(consentStatusName(consentService->getConsentStatus())));
}

void AdsOrbex::loadConsentForm() {
  if (!consentService) return;
  consentForm = consentService->buildDialog(this);
  if (consentForm) consentForm->load();
}

void AdsOrbex::isLoadedConsentForm() {
  if (consentForm) log().write(std::string("isLoadedConsentForm:  ") + (consentForm->isLoaded() ? "True" : "False"));
}

void AdsOrbex::showFormAsDialog() {
  if (consentForm)
    consentForm->showAsDialog();
  else
    log().write("showForm - false");
}

void AdsOrbex::initialize() { initWithConsent(currentConsent.has_value()); }

// Automatic loading stays off: a video is loaded only when a bonus button asks.
void AdsOrbex::initWithConsent(bool isConsent) {
  AdService& ads = adService();
  ads.setTesting(false);
  ads.setAutoCache(kRewardedVideoKind, false);
  for (int32_t kind : kOtherAdKinds) ads.setAutoCache(kind, false);
  ads.setAutoCache(kRewardedVideoKind, false);
  // No consent is assumed: without a record the player has not agreed.
  if (isConsent && currentConsent)
    ads.initialize(appKey, kRewardedVideoKind, *currentConsent);
  else
    ads.initialize(appKey, kRewardedVideoKind, false);
  ads.setRewardedVideoListener(this);
  listening_ = true;
}

void AdsOrbex::onConsentInfoUpdated(const ConsentRecord& consent) { currentConsent = consent; }

// The record stays what it was; the pass goes on without a new one.
void AdsOrbex::onFailedToUpdateConsentInfo(const ConsentError& error) { (void)error.code; }

void AdsOrbex::onConsentFormClosed(const ConsentRecord& consent) { currentConsent = consent; }

// ------------------------------------------------------------ bonus buttons

bool AdsOrbex::isLoadedRewardedVideo() { return adService().isLoaded(kRewardedVideoKind); }
void AdsOrbex::showRewardedVideo() { adService().show(kRewardedVideoKind); }
void AdsOrbex::cacheRewardedVideo() { adService().cache(kRewardedVideoKind); }

// ------------------------------------------------------------ video listener

void AdsOrbex::onRewardedVideoFinished(double /*amount*/, std::string_view /*name*/) {
  KeyValueStore& kv = store();
  for (const VideoRoute& route : kVideoRoutes) {
    if (!hasKey(kv, route.request())) continue;
    for (const VideoGrant& grant : route.grants) {
      if (grant.text)
        kv.setString(grant.key().encoded(), grant.text);
      else
        kv.setInt(grant.key().encoded(), grant.number);
    }
    kv.deleteKey(route.request().encoded());
  }
}

void AdsOrbex::onRewardedVideoLoaded(bool /*isPrecache*/) { log().write("Video loaded"); }
void AdsOrbex::onRewardedVideoFailedToLoad() { log().write("Video failed"); }
void AdsOrbex::onRewardedVideoShowFailed() { log().write("Video show failed"); }
void AdsOrbex::onRewardedVideoShown() { log().write("Video shown"); }
void AdsOrbex::onRewardedVideoClicked() { log().write("Video clicked"); }
// Closing grants nothing, even at the end: only a finished video does.
void AdsOrbex::onRewardedVideoClosed(bool /*finished*/) { log().write("Video closed"); }
void AdsOrbex::onRewardedVideoExpired() { log().write("Video expired"); }

}  // namespace deepore
