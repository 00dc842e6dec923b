/*
 * Stands in for a game service: sign-in attempts wait in a queue for answerSignIn(), while scores
 * and achievement progress are answered at once. Reports go into a short history and, when they
 * improve on it, into the records, which keep() writes out. keepRecordsIn() connects the records
 * to a kept text and merges what that holds; before it is called, records stay in memory only.
 */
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
  // The first CanPromptOnce attempt prompts and later ones do not. An AlwaysPrompt attempt also
  // sets promptShown_, so a CanPromptOnce after it does not prompt.
  const bool prompt =
      mode == SignInMode::AlwaysPrompt || (mode == SignInMode::CanPromptOnce && !promptShown_);
  if (prompt) promptShown_ = true;
  attempts_.push_back({mode, prompt, std::nullopt});
  // The attempt is remembered by its index, which stays right as further attempts are added at the
  // end.
  waiting_.push_back({attempts_.size() - 1, std::move(done)});
}

bool LocalGameService::answerSignIn(bool success) {
  if (waiting_.empty()) return false;
  Waiting w = std::move(waiting_.front());
  waiting_.pop_front();  // before the answer: it may start another attempt
  const SignInStatus status = success ? SignInStatus::Success : SignInStatus::Canceled;
  attempts_[w.attempt].result = status;
  // The latest answer decides: a cancelled attempt after a successful one leaves the player signed
  // out.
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
  // Only the history is bounded; dropping its oldest report takes nothing from the best scores.
  if (scores_.size() == kKeptReports) scores_.pop_front();
  scores_.push_back({std::string(leaderboard), score});
  // A board's first score is kept whatever it is, even 0. After that, with a best of 50, reports
  // of 40 and 50 write nothing and 70 does.
  auto [it, fresh] = records_.best.try_emplace(std::string(leaderboard), score);
  if (fresh || score > it->second) {
    it->second = score;
    keep();
  }
  if (done) done(true);
}

void LocalGameService::reportProgress(std::string_view achievement, double percent, Done done) {
  if (achievements_.size() == kKeptReports) achievements_.pop_front();
  achievements_.push_back({std::string(achievement), percent});
  std::vector<std::string>& unlocked = records_.unlocked;
  // 99.9 unlocks nothing, and reaching 100 again neither adds the name twice nor writes again.
  if (percent >= 100 && std::find(unlocked.begin(), unlocked.end(), achievement) == unlocked.end()) {
    unlocked.emplace_back(achievement);
    keep();
  }
  if (done) done(true);
}

// ------------------------------------------------------------ kept records

void LocalGameService::keepRecordsIn(KeptText& kept, Log& log) {
  // Both are held by pointer for later writes, so they must outlive their use here.
  kept_ = &kept;
  log_ = &log;
  const KeptText::Found found = kept.read();
  std::string why = found.problem;
  std::optional<GameServiceRecords> loaded;
  if (found.text) loaded = decodeRecords(*found.text, why);
  if (loaded) {
    GameServiceRecords joined = *loaded;
    // Scores and unlocks reported before this call are joined in: a kept 50 and a reported 70 give
    // 70, and the kept unlocks come first.
    mergeRecords(joined, records_);
    records_ = std::move(joined);
    // Written only when this run added something to what was read.
    if (records_ != *loaded) keep();
    return;
  }
  // Each refusal in decodeRecords() gives a reason, so an empty one means that there was no text
  // at all.
  if (why.empty()) {  // nothing kept yet
    if (records_ != GameServiceRecords{}) keep();
    return;
  }
  // Never written over: what cannot be read goes aside first (the empty
  // board written then replaces it), or it stays where it is and this run's
  // records stay in memory.
  const std::string aside = kept.setAside();
  if (aside.empty()) {
    // From here on keep() returns at once, which is what protects the unreadable text.
    kept_ = nullptr;
    log.write("the game service's records in " + kept.where() + " cannot be read (" + why +
              ") nor set aside; the board starts empty and this run's records are not kept, so that it is not "
              "written over");
    return;
  }
  log.write("the game service's records in " + kept.where() + " cannot be read (" + why +
            "); the board starts empty, and the text is kept at " + aside);
  // Puts a readable text in place now, so the next start does not set the same one aside again.
  keep();
}

void LocalGameService::keep() {
  if (!kept_) return;
  const bool written = kept_->write(encodeRecords(records_));
  // Only the first failure in a row is logged: of failed, failed, written, failed, the first and
  // the last are.
  if (!written && !keepFailing_)
    log_->write("the game service's records could not be written to " + kept_->where() +
                "; they stay in memory and the next change tries again");
  keepFailing_ = !written;
}

}  // namespace deepore
