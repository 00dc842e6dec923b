// Number and flag texts inside save records: the fixed forms, what reads back,
// and what is refused.
#include "core/state/text_form.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace deepore {
namespace {

// Each row's value goes through both the double and the float overload. The rows pin 15
// significant digits for a double and 7 for a float, trailing zeros dropped, and an exponent of at
// least two digits from 1E+15 upward and from 1E-05 downward.
TEST(TextForm, WritesTheFixedForms) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    const char* asDouble;
    const char* asFloat;
  } cases[] = {
      {0, "0", "0"},
      {2.5, "2.5", "2.5"},
      {-0.125, "-0.125", "-0.125"},
      {1000, "1000", "1000"},
      {1e15, "1E+15", "1E+15"},
      {1e14, "100000000000000", "100000000000000"},
      {123456789012345678.0, "1.23456789012346E+17", "1.234568E+17"},
      {0.00001, "1E-05", "1E-05"},
      {0.0001, "0.0001", "0.0001"},
      {0.1 + 0.2, "0.3", "0.3"},
      {1.0 / 3, "0.333333333333333", "0.3333333"},
      {2.0 / 3, "0.666666666666667", "0.6666667"},
      {-1.5e-7, "-1.5E-07", "-1.5E-07"},
      {1e300, "1E+300", "Infinity"},
      {9.9999999999999999e14, "1E+15", "1E+15"},  // rounding carries into the exponent
      {123456.75, "123456.75", "123456.8"},
      {inf, "Infinity", "Infinity"},
      {-inf, "-Infinity", "-Infinity"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asDouble);
    EXPECT_EQ(text_form::write(c.value), c.asDouble);
    // The cast narrows before writing: 1e300 is beyond a float and becomes infinity, while
    // 123456.75 fits exactly but has eight digits, so it is written 123456.8.
    EXPECT_EQ(text_form::write(static_cast<float>(c.value)), c.asFloat);
  }
  EXPECT_EQ(text_form::write(std::numeric_limits<double>::quiet_NaN()), "NaN");
  EXPECT_EQ(text_form::write(int32_t{0}), "0");
  // 2147483648 does not fit a 32-bit int, so the smallest value is spelled as a subtraction.
  EXPECT_EQ(text_form::write(int32_t{-2147483647 - 1}), "-2147483648");
  EXPECT_EQ(text_form::write(true), "True");
  EXPECT_EQ(text_form::write(false), "False");
}

// The same text is tried as a double, an integer and a flag, independently. Blanks around a value
// and the case of a flag do not matter, but the whole text must belong to the type: "1E+15" is a
// whole number, yet reads only as a double.
TEST(TextForm, ReadsValuesOfTheTypeAndNothingElse) {
  struct Case {
    const char* text;
    bool isDouble;
    double asDouble;
    bool isInt;
    int32_t asInt;
    bool isBool;
    bool asBool;
  } cases[] = {
      {"2.5", true, 2.5, false, 0, false, false},
      {"  -7 ", true, -7, true, -7, false, false},
      {"+12", true, 12, true, 12, false, false},
      {"1E+15", true, 1e15, false, 0, false, false},
      {"1e-05", true, 1e-05, false, 0, false, false},
      {".5", true, 0.5, false, 0, false, false},
      {"5.", true, 5, false, 0, false, false},
      {"2147483647", true, 2147483647, true, 2147483647, false, false},
      {"-2147483648", true, -2147483648.0, true, -2147483647 - 1, false, false},
      {"2147483648", true, 2147483648.0, false, 0, false, false},
      {"True", false, 0, false, 0, true, true},
      {" fAlSe\t", false, 0, false, 0, true, false},
      {"", false, 0, false, 0, false, false},
      {"   ", false, 0, false, 0, false, false},
      {"1,5", false, 0, false, 0, false, false},
      {"1.5.2", false, 0, false, 0, false, false},
      {"0x10", false, 0, false, 0, false, false},
      {"1e", false, 0, false, 0, false, false},
      {"e5", false, 0, false, 0, false, false},
      {"-", false, 0, false, 0, false, false},
      {"1e999", false, 0, false, 0, false, false},
      {"inf", false, 0, false, 0, false, false},
      {"Truth", false, 0, false, 0, false, false},
      {"1 2", false, 0, false, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    // No row expects -99, so a read that reports success without storing its result fails the
    // comparison below.
    double d = -99;
    EXPECT_EQ(text_form::read(c.text, d), c.isDouble);
    if (c.isDouble) {
      EXPECT_EQ(d, c.asDouble);
    }
    int32_t i = -99;
    EXPECT_EQ(text_form::read(c.text, i), c.isInt);
    if (c.isInt) {
      EXPECT_EQ(i, c.asInt);
    }
    bool b = false;
    EXPECT_EQ(text_form::read(c.text, b), c.isBool);
    if (c.isBool) {
      EXPECT_EQ(b, c.asBool);
    }
  }
  float f = 0;
  // The largest float is about 3.4e38. Reading refuses a larger number instead of turning it into
  // infinity.
  EXPECT_FALSE(text_form::read("1e39", f)) << "beyond the range of a float";
  EXPECT_TRUE(text_form::read("3.5", f));
  EXPECT_EQ(f, 3.5f);
}

TEST(TextForm, WhatTheGameWritesReadsBack) {
  double d = 0;
  ASSERT_TRUE(text_form::read(text_form::write(std::numeric_limits<double>::quiet_NaN()), d));
  // NaN compares unequal even to itself, so an equality check could not pass here.
  EXPECT_TRUE(std::isnan(d));
  ASSERT_TRUE(text_form::read("-Infinity", d));
  EXPECT_EQ(d, -std::numeric_limits<double>::infinity());

  // Doubles keep 15 significant digits: writing what was read gives the same text.
  std::mt19937_64 random(11);
  // These ranges reach both written forms: 2.5 with exponent 3 is plain, with exponent 16 or -7 it
  // needs an exponent.
  std::uniform_real_distribution<double> mantissa(1, 10);
  std::uniform_int_distribution<int> exponent(-12, 20);
  for (int n = 0; n < 2000; ++n) {
    const double value = mantissa(random) * std::pow(10.0, exponent(random)) * (n % 2 ? -1 : 1);
    const std::string text = text_form::write(value);
    ASSERT_TRUE(text_form::read(text, d)) << text;
    // Texts are compared because the value itself may change: 0.1 + 0.2 is written "0.3", which
    // reads back as a slightly different double.
    EXPECT_EQ(text_form::write(d), text);
    // Rounding to 15 digits moves a value by at most 5 parts in 1e15, which is inside this
    // tolerance.
    EXPECT_NEAR(d, value, std::fabs(value) * 1e-14) << text;
  }
  // Every finite double, from the smallest to the largest, is written so
  // that it reads back finite, within 15 digits, and writes the same again.
  std::uniform_int_distribution<uint64_t> bits;
  std::vector<double> values = {DBL_MAX, -DBL_MAX, std::nextafter(DBL_MAX, 0.0), 1.79769313486231e308,
                                DBL_MIN, -DBL_MIN, std::numeric_limits<double>::denorm_min(), 0.0, -0.0};
  while (values.size() < 5000) {
    // Random bits spread the values over the whole exponent range, which a uniform range of reals
    // would not. Patterns that form an infinity or NaN are dropped below.
    const uint64_t pattern = bits(random);
    double value = 0;
    std::memcpy(&value, &pattern, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
  }
  for (double value : values) {
    const std::string text = text_form::write(value);
    ASSERT_TRUE(text_form::read(text, d)) << value << " written " << text;
    EXPECT_TRUE(std::isfinite(d)) << text;
    // For the smallest subnormal the tolerance underflows to zero, so that value must come back
    // exactly.
    EXPECT_NEAR(d, value, std::fabs(value) * 1e-14) << text;
    EXPECT_EQ(text_form::write(d), text);
  }
  // Rounded to nearest, the last digit would be 2, a number above DBL_MAX that no finite double
  // can hold, so the text ends in 1.
  EXPECT_EQ(text_form::write(DBL_MAX), "1.79769313486231E+308");
  EXPECT_EQ(text_form::write(-DBL_MAX), "-1.79769313486231E+308");

  // Whole numbers the game counts with come back exactly.
  for (double whole : {0.0, 1.0, 61.0, 123456789.0, 999999999999999.0}) {
    // 999999999999999 is the largest whole number with 15 digits, so nothing is rounded away.
    ASSERT_TRUE(text_form::read(text_form::write(whole), d));
    EXPECT_EQ(d, whole);
  }
}

}  // namespace
}  // namespace deepore
