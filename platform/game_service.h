// The online game service as the game calls it: leaderboard scores and
// achievement progress. Every call answers once through its callback, on the
// game thread, with a success flag.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace deepore {

class GameService {
 public:
  using Done = std::function<void(bool success)>;
  virtual ~GameService() = default;
  virtual void reportScore(int64_t score, std::string_view leaderboard, Done done) = 0;
  // The game always reports 100 (the achievement is complete).
  virtual void reportProgress(std::string_view achievement, double percent, Done done) = 0;
};

}  // namespace deepore
