// The text forms of numbers and flags inside save records: fixed, and the same
// on every device whatever its regional settings.
//
//   double  at most 15 significant digits: "2.5", "1000", "-0.125",
//           "1E+15" and "1E-05" (scientific from exponent 15 up and from -5 down);
//           within a rounding of the largest double, "1.79769313486231E+308",
//           the largest such text that reads back
//   float   the same with at most 7 significant digits
//   int     "42", "-7"
//   bool    "True", "False"; read in any letter case
//
// Readers ignore surrounding blanks and fail on anything else that is not a
// value of the type. Not-a-number and the infinities are written "NaN",
// "Infinity" and "-Infinity" and read back, so that no save stops loading on
// a value the game itself wrote.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace deepore::text_form {

std::string write(double value);
std::string write(float value);
std::string write(int32_t value);
std::string write(bool value);
inline const std::string& write(const std::string& text) { return text; }

bool read(std::string_view text, double& out);
bool read(std::string_view text, float& out);
bool read(std::string_view text, int32_t& out);
bool read(std::string_view text, bool& out);
inline bool read(std::string_view text, std::string& out) {
  out = std::string(text);
  return true;
}

}  // namespace deepore::text_form
