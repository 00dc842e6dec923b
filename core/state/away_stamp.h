// The wall-clock stamp each accrual timer keeps in the store: the local time of
// its last suspension, resumption or quit notice, as "MM/DD/YYYY HH:MM:SS".
// The time away is what lies between two notices.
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
// the fraction of now. A clock moved backwards gives a negative span, returned
// as it is. Nothing when there was no stamp, or when its text does not read as
// a date and time (a line naming `owner` goes to the log): either way the
// new stamp starts the next measurement.
std::optional<double> measureAndRestamp(KeyValueStore& store, const StoreKey& key, const WallClock& clock, Log& log,
                                        std::string_view owner);

}  // namespace deepore
