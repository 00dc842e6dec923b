// The wall-clock stamp each accrual timer keeps in the store: the local time up
// to which the game has been played (or its time away credited), as
// "MM/DD/YYYY HH:MM:SS". Leaving the game, and saving during play, sets it to
// now; coming back credits the time since it and sets it to now again, so
// every second in between is credited once.
#pragma once

#include <optional>
#include <string_view>

#include "core/state/store_key.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/store.h"

namespace deepore {

// The seconds from the stamp under `key` to now, then the stamp set to now.
// The stamp keeps whole seconds and now keeps its fraction, so the span carries
// the fraction of now. A clock moved back behind the stamp (or a stamp in the
// future) gives 0, never a negative span, and a line in the log. Nothing when
// there was no stamp, or when its text does not read as a date and time (a
// line naming `owner` goes to the log): either way the new stamp starts the
// next measurement.
std::optional<double> timeAwayAndRestamp(KeyValueStore& store, const StoreKey& key, const WallClock& clock, Log& log,
                                         std::string_view owner);

// The stamp set to now: time up to now needs no crediting.
void restamp(KeyValueStore& store, const StoreKey& key, const WallClock& clock);

// Owed seconds as they may be kept: a negative or non-finite value (a record
// from a build that let a clock set back make it negative) owes nothing.
inline double owedOrNothing(double seconds) { return seconds > 0 && seconds < 1e300 ? seconds : 0; }

}  // namespace deepore
