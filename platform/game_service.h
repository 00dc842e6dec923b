// The online game service as the game calls it: sign-in, leaderboard scores,
// achievement progress and the service's own screens. Every call answers at
// most once through its callback, on the game thread, between frames.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace deepore {

// How far the service may go to sign the player in.
enum class SignInMode {
  Silent,         // never show the service's prompt
  CanPromptOnce,  // show the prompt at most once (the game always asks this way)
  AlwaysPrompt,
};

enum class SignInStatus { Success, Canceled, NetworkError, InternalError };

class GameService {
 public:
  using Done = std::function<void(bool success)>;
  using SignedIn = std::function<void(SignInStatus status)>;
  virtual ~GameService() = default;

  // Set-up: the default client configuration, the service's debug logging,
  // then making it the active game service.
  virtual void configureDefault() {}
  virtual void setDebugLogging(bool /*on*/) {}
  virtual void activate() {}
  // A service without sign-in (one that only takes reports) fails every attempt.
  virtual void authenticate(SignInMode /*mode*/, SignedIn done) {
    if (done) done(SignInStatus::InternalError);
  }
  virtual void showLeaderboards() {}
  virtual void showAchievements(std::function<void()> /*closed*/ = {}) {}

  virtual void reportScore(int64_t score, std::string_view leaderboard, Done done) = 0;
  // The game always reports 100 (the achievement is complete).
  virtual void reportProgress(std::string_view achievement, double percent, Done done) = 0;
};

}  // namespace deepore
