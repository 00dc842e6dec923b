/*
 * Stores each report in arrival order, then calls the callback, if given, with success before the
 * report call returns to its caller.
 */
#include "engine/recording_game_service.h"

namespace deepore {

void RecordingGameService::reportScore(int64_t score, std::string_view leaderboard, Done done) {
  scores_.push_back({std::string(leaderboard), score});
  if (done) done(true);
}

void RecordingGameService::reportProgress(std::string_view achievement, double percent, Done done) {
  achievements_.push_back({std::string(achievement), percent});
  if (done) done(true);
}

}  // namespace deepore
