/*
 * Rounds a number first, then prints its sign and its zero-padded digits separately.
 */
#include "core/text/display_form.h"

#include <cmath>
#include <cstdio>

namespace deepore::display_form {

std::string whole(double value, int minDigits) {
  if (!std::isfinite(value)) return text_form::write(value);
  const double rounded = std::round(value);
  char digits[400];  // the largest double has 309 digits
  // -0.3 rounds to -0, which is not below zero, so it prints "0".
  std::snprintf(digits, sizeof digits, "%s%0*.0f", rounded < 0 ? "-" : "", minDigits, std::fabs(rounded));
  return digits;
}

std::string timer(float seconds) { return whole(seconds, 2); }

}  // namespace deepore::display_form
