#include "core/state/away_stamp.h"

#include <string>

namespace deepore {

std::optional<double> measureAndRestamp(KeyValueStore& store, const StoreKey& key, const WallClock& clock, Log& log,
                                        std::string_view owner) {
  const LocalDateTime now = clock.now();
  std::optional<double> span;
  if (store.hasKey(key.encoded())) {
    const std::string text = store.getString(key.encoded());
    LocalDateTime stamp;
    if (parseDateTime(text, stamp))
      span = toLocalSeconds(now) - toLocalSeconds(stamp);
    else  // quoted in part: a damaged store may hold anything
      log.write(std::string(owner) + ": the stamp \"" + key.name() + "\" holds \"" + text.substr(0, 40) +
                "\", not a date and time as MM/DD/YYYY HH:MM:SS; no time away is credited and a new stamp is written");
  }
  store.setString(key.encoded(), formatDateTime(now));
  return span;
}

}  // namespace deepore
