// The local wall clock. Components never read the system clock: the engine
// hands them this one, so tests and the driver can set and move it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace deepore {

// A local date and time, as the device shows it (no time zone).
struct LocalDateTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  double fraction = 0;  // of the current second, 0 <= fraction < 1

  bool operator==(const LocalDateTime&) const = default;
};

// Seconds since 01/01/1970 00:00:00 of the same local calendar (no leap seconds).
double toLocalSeconds(const LocalDateTime& t);
LocalDateTime fromLocalSeconds(double seconds);

// "MM/DD/YYYY HH:MM:SS" (two-digit month and day, four-digit year, 24-hour
// clock) <-> date and time at whole seconds. The form of the game's wall-clock
// stamps and of the driver's clock. Parsing is false for any other form or an
// impossible date; formatting drops the fraction of the second.
bool parseDateTime(std::string_view text, LocalDateTime& out);
std::string formatDateTime(const LocalDateTime& t);

class WallClock {
 public:
  virtual ~WallClock() = default;
  virtual LocalDateTime now() const = 0;
};

}  // namespace deepore
