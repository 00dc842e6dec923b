// A wall clock that moves only when told: the driver's and the tests'. The
// text form of a date and time (parseDateTime, formatDateTime) is in
// platform/clock.h, shared with the game's stamps.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/clock.h"
#include "platform/saturating.h"

namespace deepore {

// It counts whole microseconds, as a device clock counts ticks, so that many
// small frame steps add up exactly (thirty steps of 0.1 s are 3 s, not just
// under). A move past the ends of its count stops there (about 292 000 years
// either side of 1970); the driver keeps it to years 1970 to 9999.
class ManualClock final : public WallClock {
 public:
  explicit ManualClock(LocalDateTime start = {2027, 1, 1, 12, 0, 0, 0}) { set(start); }
  LocalDateTime now() const override { return fromLocalSeconds(static_cast<double>(micros_) / kPerSecond); }
  void advance(double seconds) { micros_ = saturatingAdd(micros_, toMicros(seconds)); }
  void set(const LocalDateTime& t) { micros_ = toMicros(toLocalSeconds(t)); }

 private:
  static constexpr double kPerSecond = 1e6;
  static int64_t toMicros(double seconds) { return saturatingCast<int64_t>(std::round(seconds * kPerSecond)); }
  int64_t micros_ = 0;
};

}  // namespace deepore
