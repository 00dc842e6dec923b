// The player the simulator puts in front of the game: it taps the stone and,
// every so often, looks after the pick shop, the smelter, the perks, the
// auto-miners and the rewarded videos, always through the controls the mining
// scene binds (the driver's `press`, `tap` and `video` commands), never by
// writing the game's fields.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/driver/session.h"

namespace deepore {
class Resource;
class ResourceValue;
}  // namespace deepore

namespace deepore::sim {

// What the bot did, counted for the report.
struct BotCounts {
  int64_t taps = 0;
  int64_t frames = 0;
  int64_t picksBought = 0;
  int64_t smeltsStarted = 0;
  int64_t smelterUpgrades = 0;
  int64_t perksBought = 0;
  int64_t perkBoosts = 0;
  int64_t autoMinersBought = 0;
  int64_t videosWatched = 0;
  int64_t refusedCommands = 0;
};

class Bot {
 public:
  // Frames the bot runs while it is in the app, in seconds.
  static constexpr double kFrameSeconds = 0.1;

  explicit Bot(drive::Session& session) : session_(session) {}

  // One frame in the app with the taps due at `tapsPerSecond`.
  void playFrame(double tapsPerSecond);
  // Shop, smelter, perks, auto-miners and the reward panel, a few frames.
  void manage();
  // One rewarded video, rotating over the money, tap and smelter bonuses.
  void watchVideo();

  const BotCounts& counts() const { return counts_; }
  double secondsInApp() const { return static_cast<double>(counts_.frames) * kFrameSeconds; }
  Resource& resource();
  ResourceValue& values();

 private:
  bool command(const std::string& line);  // false when the game refused it
  void frame();
  void collectAutoMinerRewards();
  void buyPicks();
  void buyPerks();
  void useBoost();
  void buyAutoMiner();
  void tendSmelter();
  void startSmelt();
  int smeltChoice(int32_t& batches);

  drive::Session& session_;
  BotCounts counts_;
  double tapsOwed_ = 0;
  std::array<double, 8> refusedAt_{-1, -1, -1, -1, -1, -1, -1, -1};  // money at an auto-miner's last refusal
  int videoTurn_ = 0;
};

}  // namespace deepore::sim
