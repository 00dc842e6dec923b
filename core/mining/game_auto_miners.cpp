// Game: the auto-miners turn owed time into reward counters, one cycle per
// miner and frame; closing the reward panel pays the counters out.
#include <charconv>
#include <cmath>
#include <limits>

#include "core/flow/inventory_anim.h"
#include "core/mining/auto_miners.h"
#include "core/mining/game.h"
#include "core/state/keys.h"
#include "core/state/resource.h"
#include "core/state/timer_auto.h"
#include "platform/random.h"
#include "platform/store.h"

namespace deepore {
namespace {

// Whole units of a counter: to the nearest, ties to even (2.5 is 2, 3.5 is 4).
double wholeUnits(double counter) { return std::nearbyint(counter); }

int32_t shownUnits(double counter) {
  const double units = wholeUnits(counter);
  if (!(units > std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (units > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(units);
}

}  // namespace

void Game::autoMinerCycles() {
  if (!Times) return;
  for (int miner = 1; miner <= kAutoMiners; ++miner) {
    double& owed = Times->owed(miner);
    // Time that passed before the miner was bought yields nothing.
    if (!store().hasKey(autoMinerKey(miner).encoded())) {
      owed = 0;
    } else if (owed >= kCycleSeconds) {
      cycle(miner, owed);
    }
  }
}

void Game::cycle(int miner, double& owed) {
  const AutoMiner& rules = autoMiners()[miner - 1];
  if (miner == 1) {
    counterUpdate(0, rules.amount);
    owed -= kCycleSeconds;
    if (Rewarded[0] >= 1) openRewardPanel();
    return;
  }
  if (miner == 2) {
    Rand = random().range(0, rules.draw);
    for (std::size_t ore = 0; ore < rules.bounds.size(); ++ore) {
      if (feeds(rules, ore, Rand)) {
        counterUpdate(static_cast<int>(ore), rules.amount);
        owed -= kCycleSeconds;
      }
      if (Rewarded[ore] >= 1) openRewardPanel();
    }
    return;
  }
  openRewardPanel();
  Rand = random().range(0, rules.draw);
  for (std::size_t ore = 0; ore < rules.bounds.size(); ++ore) {
    if (!feeds(rules, ore, Rand)) continue;
    counterUpdate(static_cast<int>(ore), rules.amount);
    owed -= kCycleSeconds;
  }
}

void Game::counterUpdate(int ore, double amount) {
  Rewarded[ore] += amount;
  char units[16];
  const char* end = std::to_chars(units, units + sizeof units, shownUnits(Rewarded[ore])).ptr;
  RewardStones[ore].setText(std::string_view(units, static_cast<std::size_t>(end - units)));
}

void Game::openRewardPanel() {
  RewardPanel.setActive(true);
  RewardMask.setActive(true);
  if (Anim) Anim->MethodOn();
}

void Game::ExitReward() { invokeLater("RewardAnim", 0.5); }

// The counters keep growing for the life of the screen; each closing pays
// only the whole units the counter gained since the last one paid, so no
// unit is paid twice.
void Game::RewardAnim() {
  RewardPanel.setActive(false);
  RewardMask.setActive(false);
  if (Ellements) {
    for (int ore = 0; ore < kOreCount; ++ore) {
      const double units = wholeUnits(Rewarded[ore]);
      Ellements->stock(ore)[0] += units - paid_[ore];
      paid_[ore] = units;
    }
  }
  if (Times)
    for (int miner = 1; miner <= kAutoMiners; ++miner) Times->owed(miner) = 0;
}

}  // namespace deepore
