// UsingPerk, in sections:
//   [activation]  the button
//   [frame]       the frame steps in their order, and the icon of the highest owned level
//   [countdowns]  the two one-second routines
//   [suspension]  suspension and quit cancel the cycle
//   [boost]       following tap power and taking the boost off exactly
//   [record]      "PerkBoost": reading, writing, and resuming a running phase
#include "core/economy/using_perk.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "core/state/text_form.h"
#include "platform/log.h"
#include "platform/store.h"

namespace deepore {
namespace {

constexpr float kActiveSeconds = 30;
constexpr float kCooldownSeconds = 60;
constexpr double kStep = 1;  // seconds between two countdown steps

// The phase keys' marker values; only the keys' presence is read.
constexpr std::string_view kUsing = "Using";
constexpr std::string_view kDelay = "Delay";
constexpr std::string_view kDelay2 = "Delay2";
constexpr std::string_view kAbort = "Abort";

}  // namespace

// ---------------------------------------------------------------- [activation]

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
  Timer = kActiveSeconds;
  Timer2 = kCooldownSeconds;
  _flag = false;
  startTime(false);
  s.setString(keys::UsePerk().encoded(), kUsing);
  s.setString(keys::UseDelay().encoded(), kDelay);
  writeBoost();
  // The saved tap power holds the boost from now on, as the record does: a
  // process killed before its next save comes back with the two in step.
  Ellements->SetParams();
}

// ---------------------------------------------------------------- [frame]

void UsingPerk::onFrame() {
  TimerText.setText(twoDigits(Timer, timerText_));
  TimerText2.setText(twoDigits(Timer2, timerText2_));

  KeyValueStore& s = store();
  const bool usePerk = hasKey(s, keys::UsePerk());
  const bool useDelay = hasKey(s, keys::UseDelay());
  if (!usePerk) Timer = 0;
  if (!useDelay) Timer2 = 0;
  follow();

  // The active phase is over: the boost comes off and the cooldown starts.
  // Only the running phase's countdown text shows.
  if (useDelay && Timer <= 0 && !hasKey(s, keys::TimerDelay())) {
    MaskTimer.setActive(true);
    TextTimer2.setActive(true);
    TextTimer.setActive(false);
    ButtonBonus.setActive(false);
    if (!_flag) {
      Fill.setFill(1);
      takeOff();
      _flag = true;
    }
    s.setString(keys::TimerDelay().encoded(), kDelay2);
    s.deleteKey(keys::UsePerk().encoded());
    startTime2(false);
  }

  // The cooldown is over: the button is back.
  if (useDelay && Timer2 <= 0) {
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

// "00": the whole number, halves away from zero, at least two digits.
std::string_view UsingPerk::twoDigits(float value, Shown& shown) {
  if (!shown.valid || std::memcmp(&shown.value, &value, sizeof value) != 0) {  // by bits: NaN and -0 too
    shown.value = value;
    shown.valid = true;
    if (std::isfinite(value)) {
      const float whole = std::round(value);
      std::snprintf(shown.text, sizeof shown.text, "%s%02.0f", whole < 0 ? "-" : "", std::fabs(whole));
    } else {
      std::snprintf(shown.text, sizeof shown.text, "%s", text_form::write(value).c_str());
    }
  }
  return shown.text;
}

// ---------------------------------------------------------------- [countdowns]

// One step of a countdown: while time is left, a second less and the fill
// with it (the fill is the part of the phase left, so it is empty exactly
// when the timer is), then a second's wait. A phase cancelled meanwhile
// stops its routine.
Wait UsingPerk::Time() {
  if (!(Timer > 0)) return Wait::done();
  Timer -= 1;
  Fill.setFill(Timer / kActiveSeconds);
  writeBoost();
  return Wait::forSeconds(kStep);
}

Wait UsingPerk::Time2() {
  if (!(Timer2 > 0)) return Wait::done();
  Timer2 -= 1;
  Fill.setFill(Timer2 / kCooldownSeconds);
  writeBoost();
  return Wait::forSeconds(kStep);
}

// A fresh countdown takes its first step at once. A resumed one (a new
// UsingPerk finding its phase running) waits a second first: its last step
// was taken before the screen was left.
void UsingPerk::startTime(bool resumed) {
  stop(time_);
  time_ = startRoutine([this, wait = resumed]() mutable {
    if (wait) {
      wait = false;
      return Wait::forSeconds(kStep);
    }
    return Time();
  });
}

void UsingPerk::startTime2(bool resumed) {
  stop(time2_);
  time2_ = startRoutine([this, wait = resumed]() mutable {
    if (wait) {
      wait = false;
      return Wait::forSeconds(kStep);
    }
    return Time2();
  });
}

// A routine that has ended already is left as it is.
void UsingPerk::stop(RoutineId& id) {
  if (id) stopRoutine(id);
  id = 0;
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
    Timer2 = 0;
    s.deleteKey(keys::UseDelay().encoded());
    s.deleteKey(keys::TimerDelay().encoded());
    stop(time2_);
  }
  if (hasKey(s, keys::UsePerk())) {
    Timer = 0;
    s.deleteKey(keys::UsePerk().encoded());
    s.setString(keys::AbortPerk().encoded(), kAbort);
    stop(time_);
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
// A doubling or halving (the timed bonus, which is exact) scales the
// unboosted power too. Anything else adds to it: a pick adds a whole 2^k, so
// a change within rounding of a whole number is taken as that whole number
// (the sum of a boosted, fractional power and a gain may lose its last bit).
void UsingPerk::follow() {
  if (!Boosted || !Ellements) return;
  const double now = Ellements->Power;
  if (now == Seen || (std::isnan(now) && std::isnan(Seen))) return;
  if (now == Seen * 2) {
    Base *= 2;
  } else if (now == Seen * 0.5) {
    Base *= 0.5;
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

// The end of the active phase. Without a record of the unboosted power (a
// phase begun by a build without one) the boost is divided off.
void UsingPerk::takeOff() {
  if (!Ellements) return;
  if (Boosted) {
    follow();
    Ellements->Power = Base;
  } else if (Values && Values->BonusPick != 0) {
    Ellements->Power /= Values->BonusPick;
  }
  Boosted = false;
  writeBoost();  // the cooldown's timer stays recorded
  Ellements->SetParams();
}

// "AbortPerk": the boost of a cut active phase comes off.
void UsingPerk::takeOffAborted() {
  if (Ellements) {
    if (Boosted) {
      follow();
      Ellements->Power = Base;
    } else if (Values && Values->BonusPick != 0) {
      Ellements->Power /= Values->BonusPick;
    }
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
  Timer = kActiveSeconds;
  Timer2 = kCooldownSeconds;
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
    if (!recorded) Timer = kActiveSeconds;
    Timer2 = kCooldownSeconds;
    _flag = false;
    MaskTimer.setActive(true);
    TextTimer.setActive(true);
    TextTimer2.setActive(false);
    ButtonBonus.setActive(false);
    Fill.setFill(Timer / kActiveSeconds);
    if (Timer > 0) startTime(true);
  } else if (useDelay && timerDelay) {
    Boosted = false;
    if (!recorded) Timer2 = kCooldownSeconds;
    Timer = 0;
    _flag = true;
    MaskTimer.setActive(true);
    TextTimer2.setActive(true);
    TextTimer.setActive(false);
    ButtonBonus.setActive(false);
    Fill.setFill(Timer2 / kCooldownSeconds);
    if (Timer2 > 0) startTime2(true);
  } else if (recorded) {
    // Left over from a cycle that is over.
    dropBoost();
    Timer = kActiveSeconds;
    Timer2 = kCooldownSeconds;
  }
}

}  // namespace deepore
