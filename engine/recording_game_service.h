// A game service that answers every report with success at once and keeps
// what it received, in order: the driver's `services` and the tests read it.
// The local stand-in with sign-in and its own screens replaces it later.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/game_service.h"

namespace deepore {

class RecordingGameService final : public GameService {
 public:
  struct Score {
    std::string leaderboard;
    int64_t score;
  };
  struct Progress {
    std::string achievement;
    double percent;
  };

  void reportScore(int64_t score, std::string_view leaderboard, Done done) override;
  void reportProgress(std::string_view achievement, double percent, Done done) override;

  const std::vector<Score>& scores() const { return scores_; }
  const std::vector<Progress>& achievements() const { return achievements_; }

 private:
  std::vector<Score> scores_;
  std::vector<Progress> achievements_;
};

}  // namespace deepore
