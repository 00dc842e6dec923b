// What the local game service keeps of a player between runs: the best score
// on each leaderboard and the achievements unlocked, in unlock order, as one
// JSON text of its own format.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace deepore {

struct GameServiceRecords {
  std::map<std::string, int64_t> best;  // per leaderboard
  std::vector<std::string> unlocked;    // in unlock order, each once

  bool operator==(const GameServiceRecords&) const = default;
};

std::string encodeRecords(const GameServiceRecords& records);
// The records the text holds; nullopt when it holds no such records, and
// `why` says what is wrong with it.
std::optional<GameServiceRecords> decodeRecords(const std::string& text, std::string& why);

// Both, the best of each board and every unlock; `into`'s unlocks come first.
void mergeRecords(GameServiceRecords& into, const GameServiceRecords& from);

}  // namespace deepore
