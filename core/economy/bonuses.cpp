// Bonuses, in sections:
//   [press]      the button and its retry
//   [frame]      the frame steps in their order
//   [run]        starting, counting down and ending the bonus
//   [record]     "ValueBonus"
#include "core/economy/bonuses.h"

#include <cmath>

#include "core/economy/rewarded_press.h"
#include "core/state/keys.h"
#include "platform/store.h"

namespace deepore {
namespace {

RewardedKeys tapKeys() { return {keys::RewardedBonuses(), "ClickBonusRewarded", keys::Cache3(), "Caches3"}; }

}  // namespace

// ---------------------------------------------------------------- [press]

void Bonuses::GetBonus() {
  retry_.pressed();
  askForVideo(adService(), store(), tapKeys());
  SetData();
}

// ---------------------------------------------------------------- [frame]

void Bonuses::onFrame() {
  TimerText.setText(timerText_.of(Timer));

  KeyValueStore& s = store();
  if (retry_.due(s, tapKeys())) {
    GetBonus();
    s.deleteKey(keys::Cache3().encoded());
  }
  if (hasKey(s, keys::StartBonus()) && hasKey(s, keys::StartTimerBonus())) startBonus();
  idleTimer();
  if (hasKey(s, keys::StartBonus()) && Timer <= 0) endBonus();
}

void Bonuses::idleTimer() {
  if (!hasKey(store(), keys::StartBonus())) Timer = 0;
}

void Bonuses::onPause(bool) { idleTimer(); }
void Bonuses::onQuit() { idleTimer(); }

// ---------------------------------------------------------------- [run]

// A grant that arrives while the bonus runs (an old request granted with a
// later video) starts its seconds again; tap power is multiplied only once,
// as only one division follows.
void Bonuses::startBonus() {
  if (!Ellements || !Rules) return;  // the grant waits for a scene with tap power
  Timer = Rules->seconds;
  if (!doubled_) {
    Ellements->Power *= Rules->powerFactor;
    doubled_ = true;
  }
  TimerBonuses.setActive(true);
  BonusButton.setActive(false);
  Fill.setFill(1);
  store().deleteKey(keys::StartTimerBonus().encoded());
  // Written now, so that a process killed mid-bonus comes back knowing it.
  Ellements->SetParams();
  SetData();
  if (time_) stopRoutine(time_);
  time_ = startRoutine([this] { return Time(); });
}

// One second per step, the first at once: the label shows 59 on the next
// frame and the bonus ends about 59 seconds after it started.
Wait Bonuses::Time() {
  if (!(Timer > 0)) {
    time_ = 0;
    return Wait::done();
  }
  Timer -= 1;
  Fill.setFill(Timer / Rules->seconds);
  return Wait::forSeconds(1);
}

void Bonuses::endBonus() {
  if (!Ellements || !Rules) return;  // the halving waits for a scene with tap power
  TimerBonuses.setActive(false);
  BonusButton.setActive(true);
  store().deleteKey(keys::StartBonus().encoded());
  if (doubled_) Ellements->Power /= Rules->powerFactor;
  doubled_ = false;
  if (time_) stopRoutine(time_);
  time_ = 0;
  Ellements->SetParams();
  SetData();
}

// ---------------------------------------------------------------- [record]

// A bonus found running at creation (no new grant with it) was cut off by a
// stop: its doubling is in the saved tap power. Its countdown is gone with
// the process, so it ends on the first frame, halving once. Found with a new
// grant, it was running only if the record says so (the timer is above 0
// exactly while a bonus runs); otherwise the grant is a fresh one. Without
// "StartBonus" the timer is idle at once, so that a press before the first
// frame stores 0.
void Bonuses::onCreate() {
  const bool recorded = GetData();
  KeyValueStore& s = store();
  if (hasKey(s, keys::StartBonus()))
    doubled_ = !hasKey(s, keys::StartTimerBonus()) || (recorded && Timer > 0);
  Timer = 0;
}

void Bonuses::SetData() {
  saveRecord(store(), keys::ValueBonus(), value, [this](auto& v) { bindValue(v); });
}

// The timer comes back as a whole number. True when the record was read whole.
bool Bonuses::GetData() {
  const LoadResult result = loadRecord(store(), keys::ValueBonus(), value, [this](auto& v) { bindValue(v); });
  keepIncompleteLoad(store(), log(), name(), keys::ValueBonus(), result);
  if (result.existed) Timer = std::trunc(Timer);
  return result.existed && result.complete;
}

}  // namespace deepore
