/*
 * Converts between calendar dates, seconds since 1970 and stamp text, counting whole days in
 * integers. toLocalSeconds gets the day number from daysFromCivil and adds the time of day;
 * fromLocalSeconds splits the seconds into day and time, then runs the same count backwards. Both
 * directions work in 400-year eras of 146097 days. parseDateTime checks the whole stamp before it
 * writes its result.
 */
#include "platform/clock.h"

#include <cmath>
#include <cstdio>

namespace deepore {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
static long long daysFromCivil(long long y, unsigned m, unsigned d) {
  // Years start in March here, so a leap day falls at the year's end and shifts no later month.
  // 1970-01-01 becomes year 1969 with doy 306 and doe 135080; era 4 adds 584388, and taking off
  // 719468 leaves day 0.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

double toLocalSeconds(const LocalDateTime& t) {
  const long long days = daysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day));
  return static_cast<double>(days * 86400 + t.hour * 3600 + t.minute * 60 + t.second) + t.fraction;
}

LocalDateTime fromLocalSeconds(double seconds) {
  const double whole = std::floor(seconds);
  long long s = static_cast<long long>(whole);
  // Integer division rounds toward zero, so negative seconds are shifted first to round down: -1
  // gives day -1 and second 86399, the last second of 1969.
  long long z = (s >= 0 ? s : s - 86399) / 86400;
  long long secOfDay = s - z * 86400;
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March: doy 306 gives mp 10, which is January.
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  LocalDateTime t;
  t.year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (m <= 2));
  t.month = static_cast<int>(m);
  t.day = static_cast<int>(d);
  t.hour = static_cast<int>(secOfDay / 3600);
  t.minute = static_cast<int>(secOfDay / 60 % 60);
  t.second = static_cast<int>(secOfDay % 60);
  t.fraction = seconds - whole;
  return t;
}

namespace {
bool digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
  if (at + count > text.size()) return false;
  int v = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    v = v * 10 + (text[i] - '0');
  }
  out = v;
  return true;
}
int daysInMonth(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}
}  // namespace

bool parseDateTime(std::string_view text, LocalDateTime& out) {
  // 0123456789012345678
  // MM/DD/YYYY HH:MM:SS
  if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return false;
  LocalDateTime t;
  if (!digits(text, 0, 2, t.month) || !digits(text, 3, 2, t.day) || !digits(text, 6, 4, t.year) ||
      !digits(text, 11, 2, t.hour) || !digits(text, 14, 2, t.minute) || !digits(text, 17, 2, t.second))
    return false;
  // The month must be checked before daysInMonth, which indexes its table with it.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > daysInMonth(t.year, t.month) || t.hour > 23 ||
      t.minute > 59 || t.second > 59)
    return false;
  out = t;
  return true;
}

std::string formatDateTime(const LocalDateTime& t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year, t.hour, t.minute,
                t.second);
  return buffer;
}

}  // namespace deepore
