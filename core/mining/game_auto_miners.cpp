// Game: the auto-miners turn owed time into reward counters; closing the
// reward panel pays the counters out.
//
// Time owed for a long absence is caught up at once: each frame runs round
// after round of cycles, every miner with a cycle's time owed running one per
// round in miner order, which gives the same draws in the same order and the
// same amounts as one round a frame would, only sooner. A frame stops after
// CyclesPerFrame cycles, at the end of a round, and the next frame goes on.
#include <cmath>

#include "core/flow/inventory_anim.h"
#include "core/flow/panel_delays.h"
#include "core/mining/game.h"
#include "core/state/keys.h"
#include "core/state/resource.h"
#include "core/state/timer_auto.h"
#include "core/text/display_form.h"
#include "platform/random.h"
#include "platform/saturating.h"
#include "platform/store.h"

namespace deepore {
namespace {

// Whole units of a counter: to the nearest, ties to even (2.5 is 2, 3.5 is 4).
double wholeUnits(double counter) { return std::nearbyint(counter); }

int32_t shownUnits(double counter) { return saturatingCast<int32_t>(wholeUnits(counter)); }

}  // namespace

// What the miners dug before this screen and nobody collected is still on the
// counters, and the panel offers it again.
void Game::restoreUncollected() {
  if (!Times) return;
  for (int ore = 0; ore < kOreCount; ++ore) {
    if (Times->Uncollected[ore] == 0) continue;
    Rewarded[ore] = Times->Uncollected[ore];
    showCounter(ore);
    if (Rewarded[ore] >= 1) openPanel_ = true;
  }
}

void Game::autoMinerCycles() {
  if (!Times) return;
  std::array<bool, kAutoMiners> owned{};
  bool anyOwed = false;
  for (int miner = 1; miner <= kAutoMiners; ++miner) {
    owned[miner - 1] = hasKey(store(), autoMinerKey(miner));
    double& owed = Times->owed(miner);
    // Time that passed before the miner was bought yields nothing.
    if (!owned[miner - 1]) owed = 0;
    anyOwed = anyOwed || owed >= Miners->cycleSeconds;
  }
  if (!anyOwed && !openPanel_) return;

  std::array<bool, kOreCount> fed{};
  Random* draws = anyOwed ? &random() : nullptr;
  for (int64_t cycles = 0; anyOwed && (cycles == 0 || cycles < CyclesPerFrame);) {
    anyOwed = false;
    for (int miner = 1; miner <= kAutoMiners; ++miner) {
      double& owed = Times->owed(miner);
      if (!owned[miner - 1] || owed < Miners->cycleSeconds) continue;
      cycle(miner, owed, *draws, fed);
      ++cycles;
      anyOwed = anyOwed || owed >= Miners->cycleSeconds;
    }
  }
  for (int ore = 0; ore < kOreCount; ++ore) {
    if (!fed[ore]) continue;
    showCounter(ore);
    keepUncollected(ore);
  }
  if (openPanel_) openRewardPanel();
  openPanel_ = false;
}

bool Game::autoMinersCatchingUp() {
  if (!Times || !Miners) return false;
  for (int miner = 1; miner <= kAutoMiners; ++miner)
    if (Times->owed(miner) >= Miners->cycleSeconds && hasKey(store(), autoMinerKey(miner))) return true;
  return false;
}

void Game::cycle(int miner, double& owed, Random& draws, std::array<bool, kOreCount>& fed) {
  const AutoMiner& rules = Miners->miners[miner - 1];
  const auto feed = [&](std::size_t ore) {
    Rewarded[ore] += rules.amount;
    fed[ore] = true;
    owed -= Miners->cycleSeconds;
  };
  if (rules.draw == 0) {
    feed(0);
    if (Rewarded[0] >= 1) openPanel_ = true;
    return;
  }
  if (miner == 2) {
    Rand = draws.range(0, rules.draw);
    for (std::size_t ore = 0; ore < rules.bounds.size(); ++ore) {
      if (rules.feeds(ore, Rand)) feed(ore);
      if (Rewarded[ore] >= 1) openPanel_ = true;
    }
    return;
  }
  openPanel_ = true;
  Rand = draws.range(0, rules.draw);
  for (std::size_t ore = 0; ore < rules.bounds.size(); ++ore)
    if (rules.feeds(ore, Rand)) feed(ore);
}

void Game::showCounter(int ore) {
  RewardStones[ore].setText(display_form::Integer(shownUnits(Rewarded[ore])).view());
}

void Game::openRewardPanel() {
  RewardPanel.setActive(true);
  RewardMask.setActive(true);
  if (Anim) Anim->MethodOn();
}

void Game::ExitReward() { invokeLater("RewardAnim", panel_delay::kMiningPopup); }

// The counters keep growing for the life of the screen; each closing pays
// only the whole units the counter gained since the last one paid, so no
// unit is paid twice. Time owed and not yet mined stays owed.
void Game::RewardAnim() {
  RewardPanel.setActive(false);
  RewardMask.setActive(false);
  if (!Ellements) return;
  for (int ore = 0; ore < kOreCount; ++ore) {
    const double units = wholeUnits(Rewarded[ore]);
    Ellements->stock(ore)[0] += units - paid_[ore];
    paid_[ore] = units;
    keepUncollected(ore);
  }
}

// What the counter holds beyond what closings paid goes with the owed time.
void Game::keepUncollected(int ore) {
  if (Times) Times->Uncollected[ore] = Rewarded[ore] - paid_[ore];
}

}  // namespace deepore
