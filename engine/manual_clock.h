// A wall clock that moves only when told: the driver's and the tests'. The
// text form of a date and time (parseDateTime, formatDateTime) is in
// platform/clock.h, shared with the game's stamps.
#pragma once

#include <cmath>
#include <cstdint>

#include "platform/clock.h"

namespace deepore {

// It counts whole microseconds, as a device clock counts ticks, so that many
// small frame steps add up exactly (thirty steps of 0.1 s are 3 s, not just
// under).
class ManualClock final : public WallClock {
 public:
  explicit ManualClock(LocalDateTime start = {2027, 1, 1, 12, 0, 0, 0}) { set(start); }
  LocalDateTime now() const override { return fromLocalSeconds(static_cast<double>(micros_) / kPerSecond); }
  void advance(double seconds) { micros_ += std::llround(seconds * kPerSecond); }
  void set(const LocalDateTime& t) { micros_ = std::llround(toLocalSeconds(t) * kPerSecond); }

 private:
  static constexpr double kPerSecond = 1e6;
  int64_t micros_ = 0;
};

}  // namespace deepore
