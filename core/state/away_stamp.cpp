/*
 * Measures time away as the difference between the stored stamp and the clock, then moves the
 * stamp so the same stretch is not counted again.
 */
#include "core/state/away_stamp.h"

#include <cstdio>
#include <string>

namespace deepore {

double PlayStamp::cameBack(KeyValueStore& store, const WallClock& clock, Log& log, std::string_view owner) {
  suspended_ = false;
  const StoreKey& key = *key_;
  const LocalDateTime now = clock.now();
  double span = 0;
  if (hasKey(store, key)) {
    const std::string text = store.getString(key.encoded());
    LocalDateTime stamp;
    if (!parseDateTime(text, stamp)) {  // quoted in part: a damaged store may hold anything
      log.write(std::string(owner) + ": the stamp \"" + key.name() + "\" holds \"" + text.substr(0, 40) +
                "\", not a date and time as MM/DD/YYYY HH:MM:SS; no time away is credited and a new stamp is written");
    } else if (const double seconds = toLocalSeconds(now) - toLocalSeconds(stamp); seconds >= 0) {
      span = seconds;
    } else {
      char line[200];
      std::snprintf(line, sizeof line, ": the clock is %.0f s behind the stamp \"%s\" (set back?); nothing is credited",
                    -seconds, text.c_str());
      log.write(std::string(owner) + line);
    }
  }
  // Reached on every path, and only after the old stamp was read; without it a damaged or future
  // stamp would fail again at the next return.
  store.setString(key.encoded(), formatDateTime(now));
  return span;
}

void PlayStamp::left(Leaving how, KeyValueStore& store, const WallClock& clock) {
  if (how == Leaving::Quit && suspended_) return;
  // A save during play clears the flag as well, so a quit after it stamps again.
  suspended_ = how == Leaving::Suspension;
  store.setString(key_->encoded(), formatDateTime(clock.now()));
}

}  // namespace deepore
