// The player the simulator puts in front of the game: it taps the stone and,
// every so often, looks after the pick shop, the smelter, the perks, the
// auto-miners and the rewarded videos, always through the controls the scenes
// bind (the driver's `press`, `tap` and `video` commands), never by writing
// the game's fields. It reads the game's state to decide, as a player reads
// the screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/driver/session.h"
#include "app/sim/policy.h"

namespace deepore {
class Resource;
class ResourceValue;
}  // namespace deepore

namespace deepore::sim {

struct Event;

// What the player paid and got so far, by the ledger's own reckoning: what
// the stocks alone cannot tell apart (a raw unit from a tap or from an
// auto-miner, a smelted unit held or spent on a pick).
struct Flows {
  double rawSpent = 0;      // raw ore, on smelts and smelter levels
  double smeltedSpent = 0;  // smelted ore, on picks
  double autoMinerPaid = 0; // raw ore the reward panel paid out
  double videoMoney = 0;    // money the rewarded videos gave
};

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
  int64_t videosWatched = 0;   // to the end: each gives its bonus
  int64_t moneyVideos = 0;     // of those, for 100 money
  int64_t smelterVideos = 0;   // ... for half the running smelt's time
  int64_t tapVideos = 0;       // ... for double tap power for a minute
  int64_t awayReportsClosed = 0;  // welcome-back summaries, shown after a minute or more away
  int64_t refusedCommands = 0;
};

class Bot {
 public:
  // Frames the bot runs while it is in the app, in seconds, unless told
  // otherwise (--fps).
  static constexpr double kFrameSeconds = 0.1;
  // A rewarded video plays this long; the player does not tap meanwhile.
  static constexpr double kVideoSeconds = 30;

  // What the bot gets and does goes into `events`, timed in hours in the app
  // only (the run adds the time away).
  Bot(drive::Session& session, const Policy& policy, std::vector<Event>& events, double frameSeconds = kFrameSeconds)
      : session_(session), policy_(policy), events_(events), frameSeconds_(frameSeconds) {}

  // A new player's way in: the first scene, the start screen (no tutorial,
  // signed in: the sign-in sets up the rewarded videos), the loading screen,
  // the mining screen. Empty when the mining screen is up, else what failed.
  std::string startNewGame();

  // One frame in the app with the taps due at `tapsPerSecond`; none while it
  // holds at a band's last metre for an auto-miner.
  void playFrame(double tapsPerSecond);
  // The welcome-back summary, the reward panel, shop, smelter, perks and
  // auto-miners, a few frames. A player about to leave starts the smelt that
  // is worth most in all, since nobody will start the next one for a while.
  void manage(bool leavingSoon);
  // One rewarded video, for the bonus worth most now.
  void watchVideo();
  // At the last metre of a band whose auto-miner it goes for and cannot pay
  // yet: it stops tapping and watches money videos until it can.
  bool holdingForMiner();

  const BotCounts& counts() const { return counts_; }
  const Flows& flows() const { return flows_; }
  double secondsInApp() const { return static_cast<double>(counts_.frames) * frameSeconds_; }
  Resource& resource();
  ResourceValue& values();
  // The tables the session's game plays by (its start succeeded).
  const GameRules& rules() const;

 private:
  bool command(const std::string& line);  // false when the game refused it
  void frame();
  // Frames for about `seconds`: a wait for an animation or a delayed call.
  void wait(double seconds);
  void record(const char* kind, std::string what, double amount);
  void welcomeBack();
  void collectAutoMinerRewards();
  bool smelterNeedsTending();
  void tendSmelter(bool leavingSoon);
  void startSmelt(bool leavingSoon);
  int smeltChoice(bool leavingSoon, int32_t& batches);
  double smeltSecondsLeft();
  bool upgradeAffordable();
  void buyPicks();
  void buyPerks();
  void useBoost();
  void buyAutoMiner();
  int minerRow();
  bool goingForMiner(int row);

  drive::Session& session_;
  const Policy& policy_;
  std::vector<Event>& events_;
  double frameSeconds_;
  BotCounts counts_;
  Flows flows_;
  double tapsOwed_ = 0;
  int32_t perkPointsTried_ = 0;  // no next perk level was affordable with this many points
};

}  // namespace deepore::sim
