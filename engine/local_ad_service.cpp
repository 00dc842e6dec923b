/*
 * Plays the part of a rewarded-video network with three flags: cache() starts a load, answerLoad()
 * ends it and may make a video ready, show() uses the ready video up, and answerShown() takes it
 * off the screen. Flags change before the listener is called, so a listener that calls back in
 * sees the new state.
 */
#include "engine/local_ad_service.h"

namespace deepore {
namespace {

// `kinds` is a bit mask: a set that includes the rewarded video among others counts as well.
bool rewarded(int32_t kinds) { return (kinds & kRewardedVideoKind) != 0; }

}  // namespace

void LocalAdService::initialize(std::string_view appKey, int32_t kinds, const ConsentRecord& consent) {
  initializations_.push_back({std::string(appKey), kinds, consent, std::nullopt});
}

void LocalAdService::initialize(std::string_view appKey, int32_t kinds, bool consentGiven) {
  initializations_.push_back({std::string(appKey), kinds, std::nullopt, consentGiven});
}

bool LocalAdService::isLoaded(int32_t kind) const { return rewarded(kind) && ready_; }

void LocalAdService::cache(int32_t kind) {
  if (!rewarded(kind)) return;
  ++loadsAsked_;
  if (!ready_) loading_ = true;  // one video at a time: a ready one is kept
}

bool LocalAdService::show(int32_t kind) {
  if (!rewarded(kind) || !ready_ || showing_) {
    if (listener_) listener_->onRewardedVideoShowFailed();
    return false;
  }
  // Clearing this lets cache() start loading the next video while this one is still on screen.
  ready_ = false;
  showing_ = true;
  ++shown_;
  if (listener_) listener_->onRewardedVideoShown();
  return true;
}

bool LocalAdService::answerLoad(bool loaded) {
  if (!loading_) return false;
  // Cleared before the listener hears of it: a cache() from the failure callback starts a new load
  // that stays in progress.
  loading_ = false;
  ready_ = loaded;
  if (listener_) {
    if (loaded)
      listener_->onRewardedVideoLoaded(false);
    else
      listener_->onRewardedVideoFailedToLoad();
  }
  return true;
}

bool LocalAdService::answerShown(ShownEnd end) {
  if (!showing_) return false;
  showing_ = false;
  // With no listener the video still ends, so the answer counts as taken.
  if (!listener_) return true;
  switch (end) {
    case ShownEnd::Finished:
      // The reward first, then the close, as a video watched to its end reports.
      listener_->onRewardedVideoFinished(1, "reward");
      listener_->onRewardedVideoClosed(true);
      break;
    case ShownEnd::Closed:
      listener_->onRewardedVideoClosed(false);
      break;
    case ShownEnd::Failed:
      listener_->onRewardedVideoShowFailed();
      break;
  }
  return true;
}

void LocalAdService::dropCallbacks() {
  listener_ = nullptr;
  loading_ = ready_ = showing_ = false;
}

}  // namespace deepore
