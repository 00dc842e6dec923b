#include "engine/local_game_service.h"

#include <algorithm>

namespace deepore {

std::string_view signInModeName(SignInMode mode) {
  switch (mode) {
    case SignInMode::Silent: return "Silent";
    case SignInMode::CanPromptOnce: return "CanPromptOnce";
    case SignInMode::AlwaysPrompt: return "AlwaysPrompt";
  }
  return "?";
}

std::string_view signInStatusName(SignInStatus status) {
  switch (status) {
    case SignInStatus::Success: return "Success";
    case SignInStatus::Canceled: return "Canceled";
    case SignInStatus::NetworkError: return "NetworkError";
    case SignInStatus::InternalError: return "InternalError";
  }
  return "?";
}

void LocalGameService::authenticate(SignInMode mode, SignedIn done) {
  const bool prompt =
      mode == SignInMode::AlwaysPrompt || (mode == SignInMode::CanPromptOnce && !promptShown_);
  if (prompt) promptShown_ = true;
  attempts_.push_back({mode, prompt, std::nullopt});
  waiting_.push_back({attempts_.size() - 1, std::move(done)});
}

bool LocalGameService::answerSignIn(bool success) {
  if (waiting_.empty()) return false;
  Waiting w = std::move(waiting_.front());
  waiting_.pop_front();  // before the answer: it may start another attempt
  const SignInStatus status = success ? SignInStatus::Success : SignInStatus::Canceled;
  attempts_[w.attempt].result = status;
  signedIn_ = success;
  if (w.done) w.done(status);
  return true;
}

void LocalGameService::dropCallbacks() { waiting_.clear(); }

void LocalGameService::showAchievements(std::function<void()> closed) {
  screens_.push_back("achievements");
  if (closed) closed();  // the headless screen closes as soon as it has shown
}

void LocalGameService::reportScore(int64_t score, std::string_view leaderboard, Done done) {
  if (scores_.size() == kKeptReports) scores_.pop_front();
  scores_.push_back({std::string(leaderboard), score});
  auto [it, fresh] = best_.try_emplace(std::string(leaderboard), score);
  if (!fresh) it->second = std::max(it->second, score);
  if (done) done(true);
}

void LocalGameService::reportProgress(std::string_view achievement, double percent, Done done) {
  if (achievements_.size() == kKeptReports) achievements_.pop_front();
  achievements_.push_back({std::string(achievement), percent});
  if (percent >= 100 && std::find(unlocked_.begin(), unlocked_.end(), achievement) == unlocked_.end())
    unlocked_.emplace_back(achievement);
  if (done) done(true);
}

}  // namespace deepore
