// A wall clock that moves only when told: the driver's and the tests'.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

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

// "MM/DD/YYYY HH:MM:SS" (24-hour clock) <-> date and time; false for any other form
// or an impossible date.
bool parseDateTime(std::string_view text, LocalDateTime& out);
std::string formatDateTime(const LocalDateTime& t);

}  // namespace deepore
