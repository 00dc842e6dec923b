// The forms numbers take on screen: whole numbers and timers, integers, and
// the text kept beside a number until it changes.
#include "core/text/display_form.h"

#include <cfloat>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace deepore {
namespace {

TEST(DisplayForm, WholeNumbersAndTimers) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double value;
    const char* whole;
    const char* timer;
  } cases[] = {
      {0, "0", "00"},
      {5, "5", "05"},
      {59, "59", "59"},
      {59.4, "59", "59"},
      {59.5, "60", "60"},  // halves away from zero
      {60, "60", "60"},
      {3599, "3599", "3599"},
      {3600, "3600", "3600"},
      {125.6, "126", "126"},
      {16777216, "16777216", "16777216"},
      {FLT_MAX, "340282346638528859811704183484516925440", "340282346638528859811704183484516925440"},
      {-0.0, "0", "00"},
      {-0.4, "0", "00"},  // never "-0"
      {-0.5, "-1", "-01"},
      {-1, "-1", "-01"},
      {-125.6, "-126", "-126"},
      {nan, "NaN", "NaN"},
      {inf, "Infinity", "Infinity"},
      {-inf, "-Infinity", "-Infinity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.whole);
    EXPECT_EQ(display_form::whole(c.value), c.whole);
    EXPECT_EQ(display_form::timer(static_cast<float>(c.value)), c.timer);
  }
  // A double beyond any float keeps every digit.
  EXPECT_EQ(display_form::whole(1e300).size(), 301u);
  EXPECT_EQ(display_form::whole(DBL_MAX).size(), 309u);
  EXPECT_EQ(display_form::whole(-DBL_MAX).size(), 310u);
}

TEST(DisplayForm, Integers) {
  const struct {
    int64_t value;
    const char* shown;
  } cases[] = {
      {0, "0"},
      {42, "42"},
      {-7, "-7"},
      {INT32_MIN, "-2147483648"},
      {INT64_MAX, "9223372036854775807"},
      {INT64_MIN, "-9223372036854775808"},
  };
  for (const auto& c : cases) EXPECT_EQ(display_form::Integer(c.value).view(), c.shown);
}

int formatted = 0;
std::string counted(double value) {
  ++formatted;
  return text_form::write(value);
}

// Formatted again exactly when the number's bits change: NaN stays formatted,
// and 0 and -0, which read differently, do not share a text.
TEST(DisplayForm, ChangeOnlyFormatsAgainWhenTheNumberChanges) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    double value;
    const char* shown;
    int formattedSoFar;
  } steps[] = {
      {0, "0", 1}, {0, "0", 1}, {-0.0, "-0", 2}, {2.5, "2.5", 3}, {2.5, "2.5", 3},
      {nan, "NaN", 4}, {nan, "NaN", 4}, {0, "0", 5},
  };
  formatted = 0;
  display_form::ChangeOnly<double, counted> text;
  for (const auto& s : steps) {
    EXPECT_EQ(text.of(s.value), s.shown);
    EXPECT_EQ(formatted, s.formattedSoFar) << s.shown;
  }
}

}  // namespace
}  // namespace deepore
