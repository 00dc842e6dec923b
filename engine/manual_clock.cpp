/*
 * Reads and writes a date and time as text of exactly 19 characters. Parsing checks the separators
 * first, then the digits, then the ranges, and changes the caller's value only when all of them
 * pass. Formatting prints nothing finer than a second.
 */
#include "engine/manual_clock.h"

#include <cstdio>

namespace deepore {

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
  // The month is checked before the day because daysInMonth indexes its table with month - 1
  // unchecked. 02/29/2024 passes and 02/29/2023 does not. The digits reader takes no sign, so the
  // time fields need only upper bounds.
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
