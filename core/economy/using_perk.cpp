// UsingPerk, in sections:
//   [activation]  the button
//   [frame]       the frame steps in their order, and the icon of the highest owned level
//   [countdowns]  a phase's one-second routine
//   [suspension]  suspension and quit cancel the cycle
//   [boost]       following tap power and taking the boost off exactly
//   [record]      "PerkBoost": reading, writing, and resuming a running phase
#include "core/economy/using_perk.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/log.h"
#include "platform/store.h"

namespace deepore {
namespace {

constexpr double kStep = 1;  // seconds between two countdown steps

// The phase keys' marker values; only the keys' presence is read.
constexpr std::string_view kUsing = "Using";
constexpr std::string_view kDelay = "Delay";
constexpr std::string_view kDelay2 = "Delay2";
constexpr std::string_view kAbort = "Abort";

}  // namespace

// ---------------------------------------------------------------- [activation]

void UsingPerk::useRules(const PickBoost& boost, const TapBonus& tapBonus) {
  active_.length = boost.activeSeconds;
  cooldown_.length = boost.cooldownSeconds;
  active_.restart();
  cooldown_.restart();
  tapBonus_ = &tapBonus;
}

// The button is hidden while a cycle runs; a press that still arrives (the
// driver, a second press in the same frame) would boost the boosted power and
// is ignored. A boost cut short whose removal is still pending comes off
// first, so a press in the first frame after a resumption starts from the
// unboosted power.
void UsingPerk::GetBonus() {
  if (!Ellements || !Values) return;
  KeyValueStore& s = store();
  if (hasKey(s, keys::UseDelay()) || hasKey(s, keys::UsePerk())) return;
  if (hasKey(s, keys::AbortPerk())) takeOffAborted();
  MaskTimer.setActive(true);
  TextTimer.setActive(true);
  ButtonBonus.setActive(false);
  Fill.setFill(1);
  Base = Ellements->Power;
  Ellements->Power *= Values->BonusPick;
  Seen = Ellements->Power;
  Boosted = true;
  active_.restart();
  cooldown_.restart();
  _flag = false;
  startTime(active_, false);
  s.setString(keys::UsePerk().encoded(), kUsing);
  s.setString(keys::UseDelay().encoded(), kDelay);
  writeBoost();
  // The saved tap power holds the boost from now on, as the record does: a
  // process killed before its next save comes back with the two in step.
  Ellements->SetParams();
}

// ---------------------------------------------------------------- [frame]

void UsingPerk::onFrame() {
  TimerText.setText(active_.text.of(active_.left));
  TimerText2.setText(cooldown_.text.of(cooldown_.left));

  KeyValueStore& s = store();
  const bool usePerk = hasKey(s, keys::UsePerk());
  const bool useDelay = hasKey(s, keys::UseDelay());
  if (!usePerk) active_.left = 0;
  if (!useDelay) cooldown_.left = 0;
  follow();

  // The active phase is over: the boost comes off and the cooldown starts.
  if (useDelay && active_.left <= 0 && !hasKey(s, keys::TimerDelay())) {
    showPhase(cooldown_);
    if (!_flag) {
      Fill.setFill(1);
      takeOff();
      _flag = true;
    }
    s.setString(keys::TimerDelay().encoded(), kDelay2);
    s.deleteKey(keys::UsePerk().encoded());
    startTime(cooldown_, false);
  }

  // The cooldown is over: the button is back.
  if (useDelay && cooldown_.left <= 0) {
    MaskTimer.setActive(false);
    TextTimer2.setActive(false);
    ButtonBonus.setActive(true);
    s.deleteKey(keys::UseDelay().encoded());
    s.deleteKey(keys::TimerDelay().encoded());
    if (!hasKey(s, keys::AbortPerk())) dropBoost();
  }

  if (hasKey(s, keys::AbortPerk())) takeOffAborted();
  CheckerPerk();
}

// For each owned pick level in turn, its icon replaces the others: the
// highest owned level's stays. With none owned nothing changes.
void UsingPerk::CheckerPerk() {
  for (int level = 1; level <= kPerkLevels; ++level) {
    if (!hasKey(store(), perkKey(level - 1))) continue;
    Off();
    Perk[static_cast<std::size_t>(level - 1)].setActive(true);
    Perks.setActive(true);
  }
}

void UsingPerk::Off() {
  for (Widget& icon : Perk) icon.setActive(false);
}

// ---------------------------------------------------------------- [countdowns]

// One step of a phase's countdown: while time is left, a second less and
// the fill with it (the fill is the part of the phase left, so it is empty
// exactly when the timer is), then a second's wait. A phase cancelled
// meanwhile stops its routine.
Wait UsingPerk::Time(Phase& phase) {
  if (!(phase.left > 0)) return Wait::done();
  phase.left -= 1;
  Fill.setFill(phase.left / phase.length);
  writeBoost();
  return Wait::forSeconds(kStep);
}

// A fresh countdown takes its first step at once. A resumed one (a new
// UsingPerk finding its phase running) waits a second first: its last step
// was taken before the screen was left.
void UsingPerk::startTime(Phase& phase, bool resumed) {
  stop(phase);
  phase.countdown = startRoutine([this, &phase, wait = resumed]() mutable {
    if (wait) {
      wait = false;
      return Wait::forSeconds(kStep);
    }
    return Time(phase);
  });
}

// The mask over the button, and only the running phase's countdown text.
void UsingPerk::showPhase(const Phase& phase) {
  MaskTimer.setActive(true);
  TextTimer.setActive(&phase == &active_);
  TextTimer2.setActive(&phase == &cooldown_);
  ButtonBonus.setActive(false);
}

// A routine that has ended already is left as it is.
void UsingPerk::stop(Phase& phase) {
  if (phase.countdown) stopRoutine(phase.countdown);
  phase.countdown = 0;
}

// ---------------------------------------------------------------- [suspension]

void UsingPerk::onPause(bool) { suspend(); }
void UsingPerk::onQuit() { suspend(); }

// The cycle is cancelled and the panel is ready again. A cut active phase
// leaves its boost on tap power, which the records saved now hold, and
// "AbortPerk" for the first frame afterwards (in this run or after a
// restart) to take it off; the record keeps what that needs.
void UsingPerk::suspend() {
  follow();
  KeyValueStore& s = store();
  if (hasKey(s, keys::UseDelay())) {
    cooldown_.left = 0;
    s.deleteKey(keys::UseDelay().encoded());
    s.deleteKey(keys::TimerDelay().encoded());
    stop(cooldown_);
  }
  if (hasKey(s, keys::UsePerk())) {
    active_.left = 0;
    s.deleteKey(keys::UsePerk().encoded());
    s.setString(keys::AbortPerk().encoded(), kAbort);
    stop(active_);
  }
  MaskTimer.setActive(false);
  TextTimer.setActive(false);
  TextTimer2.setActive(false);
  ButtonBonus.setActive(true);
  if (Boosted && hasKey(s, keys::AbortPerk()))
    writeBoost();
  else
    dropBoost();
}

// ---------------------------------------------------------------- [boost]

// Brings Base up to date with what changed tap power since it was last seen.
// A doubling or halving (the timed bonus's factor, exact at 2) scales the
// unboosted power too. Anything else adds to it: a pick adds a whole 2^k, so
// a change within rounding of a whole number is taken as that whole number
// (the sum of a boosted, fractional power and a gain may lose its last bit).
void UsingPerk::follow() {
  if (!Boosted || !Ellements) return;
  const double now = Ellements->Power;
  if (now == Seen || (std::isnan(now) && std::isnan(Seen))) return;
  const double factor = tapBonus_ ? tapBonus_->powerFactor : 1;  // 1: a change is never a scaling
  if (now == Seen * factor) {
    Base *= factor;
  } else if (now == Seen / factor) {
    Base /= factor;
  } else {
    const double change = now - Seen;
    const double whole = std::round(change);
    const double larger = std::fmax(std::fabs(now), std::fabs(Seen));
    const double slack = 16 * (std::nextafter(larger, std::numeric_limits<double>::infinity()) - larger);
    Base += std::fabs(change - whole) <= slack ? whole : change;
  }
  Seen = now;
  writeBoost();
}

// Tap power goes back to what it is without the boost. Without a record of
// the unboosted power (a phase begun by a build without one) the boost is
// divided off.
void UsingPerk::removeBoost() {
  if (Boosted) {
    follow();
    Ellements->Power = Base;
  } else if (Values && Values->BonusPick != 0) {
    Ellements->Power /= Values->BonusPick;
  }
  Boosted = false;
}

// The end of the active phase.
void UsingPerk::takeOff() {
  if (!Ellements) return;
  removeBoost();
  writeBoost();  // the cooldown's timer stays recorded
  Ellements->SetParams();
}

// "AbortPerk": the boost of a cut active phase comes off.
void UsingPerk::takeOffAborted() {
  if (Ellements) {
    removeBoost();
    Ellements->SetParams();
  }
  Boosted = false;
  store().deleteKey(keys::AbortPerk().encoded());
  dropBoost();
}

// ---------------------------------------------------------------- [record]

void UsingPerk::onBegin() { resume(readBoost()); }

// True when the record was there and read whole. A record read in part is
// not trusted: the fields it touched go back to a fresh component's values.
bool UsingPerk::readBoost() {
  if (!hasKey(store(), keys::PerkBoost())) return false;
  const LoadResult result = loadRecord(store(), keys::PerkBoost(), Saver, [this](auto& v) { bindValues(v); });
  keepIncompleteLoad(store(), log(), name(), keys::PerkBoost(), result);
  if (result.complete) return true;
  Base = Seen = 0;
  active_.restart();
  cooldown_.restart();
  return false;
}

void UsingPerk::writeBoost() {
  saveRecord(store(), keys::PerkBoost(), Saver, [this](auto& v) { bindValues(v); });
}

void UsingPerk::dropBoost() { store().deleteKey(keys::PerkBoost().encoded()); }

// A new UsingPerk finding the keys of a running phase (its screen was left
// and entered again without a suspension, or the process was killed) shows
// that phase and resumes its countdown from the recorded seconds, or from
// the phase's full length when there is no record. A cut phase's pending
// boost is taken off by the first frame.
void UsingPerk::resume(bool recorded) {
  KeyValueStore& s = store();
  const bool usePerk = hasKey(s, keys::UsePerk());
  const bool useDelay = hasKey(s, keys::UseDelay());
  const bool timerDelay = hasKey(s, keys::TimerDelay());
  if (hasKey(s, keys::AbortPerk())) {
    Boosted = recorded;
    return;
  }
  if (useDelay && usePerk && !timerDelay) {
    Boosted = recorded;
    if (!recorded) active_.restart();
    cooldown_.restart();
    _flag = false;
    showPhase(active_);
    Fill.setFill(active_.left / active_.length);
    if (active_.left > 0) startTime(active_, true);
  } else if (useDelay && timerDelay) {
    Boosted = false;
    if (!recorded) cooldown_.restart();
    active_.left = 0;
    _flag = true;
    showPhase(cooldown_);
    Fill.setFill(cooldown_.left / cooldown_.length);
    if (cooldown_.left > 0) startTime(cooldown_, true);
  } else if (recorded) {
    // Left over from a cycle that is over.
    dropBoost();
    active_.restart();
    cooldown_.restart();
  }
}

}  // namespace deepore
