// The rewarded-video advertising service as the game calls it. Kinds are the
// service's type codes, combinable as bits. Every listener callback arrives on
// the game thread, between frames.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/consent_service.h"

namespace deepore {

// The only kind the game initialises, loads and shows.
inline constexpr int32_t kRewardedVideoKind = 128;
// Two other kinds of the service whose automatic loading the game turns off.
inline constexpr int32_t kOtherAdKinds[] = {4, 3};

class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;
  virtual void onRewardedVideoLoaded(bool isPrecache) = 0;
  virtual void onRewardedVideoFailedToLoad() = 0;
  virtual void onRewardedVideoShowFailed() = 0;
  virtual void onRewardedVideoShown() = 0;
  virtual void onRewardedVideoClicked() = 0;
  virtual void onRewardedVideoClosed(bool finished) = 0;
  // Watched to the end: the reward is earned.
  virtual void onRewardedVideoFinished(double amount, std::string_view name) = 0;
  virtual void onRewardedVideoExpired() = 0;
};

class AdService {
 public:
  virtual ~AdService() = default;
  virtual void setTesting(bool on) = 0;
  virtual void setAutoCache(int32_t kinds, bool on) = 0;
  // With the player's consent record, or with only a flag whether consent was given.
  virtual void initialize(std::string_view appKey, int32_t kinds, const ConsentRecord& consent) = 0;
  virtual void initialize(std::string_view appKey, int32_t kinds, bool consentGiven) = 0;
  // nullptr: no listener. The listener must outlive its registration.
  virtual void setRewardedVideoListener(RewardedVideoListener* listener) = 0;
  virtual bool isLoaded(int32_t kind) const = 0;
  // False when nothing of that kind is ready to show.
  virtual bool show(int32_t kind) = 0;
  // Starts loading one of that kind; the listener hears when it is ready.
  virtual void cache(int32_t kind) = 0;
};

}  // namespace deepore
