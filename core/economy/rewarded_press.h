// The press of a rewarded bonus button, the same for the three bonuses: with a
// video ready it is shown and the bonus's request key is left in the store (a
// video watched to the end turns it into grant keys); without one a video is
// asked for and the retry key makes the controller press once more on its
// next frame.
#pragma once

#include <string_view>

#include "core/state/store_key.h"
#include "platform/ad_service.h"
#include "platform/store.h"

namespace deepore {

struct RewardedKeys {
  const StoreKey& request;
  std::string_view requestValue;
  const StoreKey& retry;
  std::string_view retryValue;
};

inline void askForVideo(AdService& ads, KeyValueStore& store, const RewardedKeys& keys) {
  if (ads.isLoaded(kRewardedVideoKind)) {
    ads.show(kRewardedVideoKind);
    store.setString(keys.request.encoded(), keys.requestValue);
  } else {
    ads.cache(kRewardedVideoKind);
    store.setString(keys.retry.encoded(), keys.retryValue);
  }
}

// The retry runs on the frame after a press that found no video. Presses
// arrive before the frame step, so the frame step of the press's own frame
// passes it over.
class RetryStep {
 public:
  void pressed() { pressed_ = true; }
  // Once per frame step: whether the retry runs now.
  bool due(const KeyValueStore& store, const RewardedKeys& keys) {
    const bool due = !pressed_ && hasKey(store, keys.retry);
    pressed_ = false;
    return due;
  }

 private:
  bool pressed_ = false;
};

}  // namespace deepore
