// The local stand-in of the rewarded-video service. A video is asked for with
// cache(), becomes ready when the network answers (answerLoad), is shown with
// show(), and is then watched to the end or closed early (answerShown). Every
// step reports to the registered listener as a real service does. It keeps a
// record of what the game handed it (test mode, automatic loading, each
// initialisation with its consent), apart from the game's store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ad_service.h"

namespace deepore {

class LocalAdService final : public AdService {
 public:
  struct AutoCache {
    int32_t kinds;
    bool on;
  };
  struct Initialization {
    std::string appKey;
    int32_t kinds;
    std::optional<ConsentRecord> consent;  // initialised with the player's record
    std::optional<bool> consentGiven;      // or with only the flag
  };
  enum class ShownEnd { Finished, Closed, Failed };

  void setTesting(bool on) override { testing_ = on; }
  void setAutoCache(int32_t kinds, bool on) override { autoCache_.push_back({kinds, on}); }
  void initialize(std::string_view appKey, int32_t kinds, const ConsentRecord& consent) override;
  void initialize(std::string_view appKey, int32_t kinds, bool consentGiven) override;
  void setRewardedVideoListener(RewardedVideoListener* listener) override { listener_ = listener; }
  bool isLoaded(int32_t kind) const override;
  bool show(int32_t kind) override;
  void cache(int32_t kind) override;

  // The network's answer to the load in progress; false when none is loading.
  bool answerLoad(bool loaded);
  // How the video on screen ends; false when none is showing.
  bool answerShown(ShownEnd end);
  bool loading() const { return loading_; }
  bool ready() const { return ready_; }
  bool showing() const { return showing_; }
  // The game is gone (a restart): its listener, its load in progress and its
  // video on screen go with it. The record of what it handed over stays.
  void dropCallbacks();

  bool testing() const { return testing_; }
  const std::vector<AutoCache>& autoCache() const { return autoCache_; }
  const std::vector<Initialization>& initializations() const { return initializations_; }
  bool listening() const { return listener_ != nullptr; }
  int loadsAsked() const { return loadsAsked_; }
  int shown() const { return shown_; }

 private:
  bool testing_ = false;
  std::vector<AutoCache> autoCache_;
  std::vector<Initialization> initializations_;
  RewardedVideoListener* listener_ = nullptr;
  bool loading_ = false;
  bool ready_ = false;
  bool showing_ = false;
  int loadsAsked_ = 0;
  int shown_ = 0;
};

}  // namespace deepore
