// The wall-clock stamp each accrual timer keeps in the store: the local time up
// to which the game has been played (or its time away credited), as
// "MM/DD/YYYY HH:MM:SS". Leaving the game, and saving during play, sets it to
// now; coming back credits the time since it and sets it to now again, so
// every second in between is credited once.
#pragma once

#include <string_view>

#include "core/state/store_key.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/store.h"

namespace deepore {

// One timer's stamp through the app's notices. Leaving (a suspension, a quit,
// a save during play) sets it to now: the time up to now needs no crediting.
// A quit after a suspension keeps it, since the game has not been played
// since. Coming back credits the time since it and sets it to now.
class PlayStamp {
 public:
  enum class Leaving { Suspension, Quit, Save };

  explicit PlayStamp(const StoreKey& key) : key_(&key) {}

  // The seconds from the stamp to now. The stamp keeps whole seconds and now
  // keeps its fraction, so the span carries the fraction of now. A clock moved
  // back behind the stamp (or a stamp in the future) gives 0, never a negative
  // span, and a line in the log; so does no stamp, or one whose text does not
  // read as a date and time (logged, naming `owner`). Either way the new stamp
  // starts the next measurement.
  double cameBack(KeyValueStore& store, const WallClock& clock, Log& log, std::string_view owner);
  void left(Leaving how, KeyValueStore& store, const WallClock& clock);

 private:
  const StoreKey* key_;
  bool suspended_ = false;  // since a suspension: not played
};

// Owed seconds as they may be kept: a negative or non-finite value (a record
// from a build that let a clock set back make it negative) owes nothing.
inline double owedOrNothing(double seconds) { return seconds > 0 && seconds < 1e300 ? seconds : 0; }

}  // namespace deepore
