// The local stand-in of the online game service. It keeps its own data, apart
// from the game's store: the latest reports as received (the game reports its
// depth at every break, so a long game keeps only the last kKeptReports of
// each kind; the best scores and the unlocked achievements are kept whole),
// the achievements unlocked,
// the best score per leaderboard, the screens opened, and the sign-in
// attempts. A sign-in waits until the player answers the service's prompt
// (answerSignIn); the first attempt that may prompt shows it, later ones don't.
// The best scores and the unlocked achievements outlive the process once
// given a place to be kept (keepRecordsIn), as a real service's do.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/game_service_records.h"
#include "engine/kept_text.h"
#include "platform/game_service.h"
#include "platform/log.h"

namespace deepore {

std::string_view signInModeName(SignInMode mode);
std::string_view signInStatusName(SignInStatus status);

class LocalGameService final : public GameService {
 public:
  struct Score {
    std::string leaderboard;
    int64_t score;
  };
  struct Progress {
    std::string achievement;
    double percent;
  };
  struct Attempt {
    SignInMode mode;
    bool prompted;                       // the service showed its sign-in prompt for it
    std::optional<SignInStatus> result;  // empty while it waits
  };

  static constexpr std::size_t kKeptReports = 1000;

  void configureDefault() override { ++setUps_; }
  void setDebugLogging(bool on) override { debugLogging_ = on; }
  void activate() override { active_ = true; }
  void authenticate(SignInMode mode, SignedIn done) override;
  void showLeaderboards() override { screens_.push_back("leaderboards"); }
  void showAchievements(std::function<void()> closed) override;
  void reportScore(int64_t score, std::string_view leaderboard, Done done) override;
  void reportProgress(std::string_view achievement, double percent, Done done) override;

  // The player's answer to the oldest waiting sign-in; false when none waits.
  bool answerSignIn(bool success);
  bool signInWaiting() const { return !waiting_.empty(); }
  // The attempt the next answer goes to; null when none waits.
  const Attempt* waitingAttempt() const { return waiting_.empty() ? nullptr : &attempts_[waiting_.front().attempt]; }
  // The game is gone (a restart): answers still waiting go nowhere. The
  // service's own data stays.
  void dropCallbacks();

  // From now on the best scores and the unlocked achievements are kept in
  // `kept`, written at each change, after what it holds is read back and
  // joined to them. A text that cannot be read is set aside and the records
  // start from what is in memory; one that cannot even be set aside is left
  // as it is, and the records stay in memory. The log says which. Both must
  // outlive this.
  void keepRecordsIn(KeptText& kept, Log& log);

  // The latest reports, oldest first.
  const std::deque<Score>& scores() const { return scores_; }
  const std::deque<Progress>& achievements() const { return achievements_; }
  const std::vector<Attempt>& attempts() const { return attempts_; }
  const std::vector<std::string>& unlocked() const { return records_.unlocked; }  // in unlock order
  const std::map<std::string, int64_t>& best() const { return records_.best; }    // per leaderboard
  const std::vector<std::string>& screens() const { return screens_; }
  int setUps() const { return setUps_; }
  bool debugLogging() const { return debugLogging_; }
  bool active() const { return active_; }
  bool signedIn() const { return signedIn_; }

 private:
  struct Waiting {
    std::size_t attempt;
    SignedIn done;
  };
  void keep();  // writes the records where they are kept, if anywhere

  std::deque<Score> scores_;
  std::deque<Progress> achievements_;
  std::vector<Attempt> attempts_;
  std::deque<Waiting> waiting_;
  GameServiceRecords records_;
  KeptText* kept_ = nullptr;  // where the records are kept; null: in memory only
  Log* log_ = nullptr;
  bool keepFailing_ = false;  // the last write of the records was refused
  std::vector<std::string> screens_;
  int setUps_ = 0;
  bool debugLogging_ = false;
  bool active_ = false;
  bool signedIn_ = false;
  bool promptShown_ = false;
};

// Its name from before it had sign-in and screens; the report records are the same.
using RecordingGameService = LocalGameService;

}  // namespace deepore
