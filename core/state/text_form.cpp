/*
 * Turns numbers and flags into the text that save records encipher, and back. Doubles and floats
 * share one formatter, with different digit counts, and one parser; whole numbers and flags have
 * readers of their own. Every reader trims outer blanks, must account for all the remaining text,
 * and assigns its output only on success, so a refused text leaves the caller's value as it was.
 */
#include "core/state/text_form.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace deepore::text_form {
namespace {

constexpr int kScientificFrom = 15;  // decimal exponents from which the form is scientific
constexpr int kScientificUpTo = -5;  // ... and up to which (0.00001 is "1E-05")

// The general form with at most `digits` significant digits.
std::string general(double value, int digits) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";

  // "%.*e" rounds to the digits we keep and gives the exponent after rounding.
  char buffer[64];
  // The exponent must be taken after rounding: 999999999999999.9 at 15 digits becomes
  // 1.00000000000000e+15, which crosses into the scientific form and is written "1E+15".
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
  std::string_view scientific(buffer);
  const bool negative = scientific.front() == '-';
  if (negative) scientific.remove_prefix(1);
  const std::size_t e = scientific.find('e');
  // The digits without sign or point: 1234.5 gives "12345" with exponent 3 once the trailing zeros
  // are dropped.
  std::string mantissa;
  for (char c : scientific.substr(0, e))
    if (c >= '0' && c <= '9') mantissa += c;
  const int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  // Negative zero keeps its sign.
  if (mantissa == "0") return negative ? "-0" : "0";

  std::string out = negative ? "-" : "";
  // 1e14 is still written out in full, 1e15 is "1E+15", and 0.00000025 is "2.5E-07".
  if (exponent >= kScientificFrom || exponent <= kScientificUpTo) {
    out += mantissa[0];
    if (mantissa.size() > 1) out += "." + mantissa.substr(1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + tail;
  }
  // For 0.0025 the exponent is -3, so two zeros go between the point and "25".
  if (exponent < 0) return out + "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + mantissa;
  const auto whole = static_cast<std::size_t>(exponent) + 1;
  // 1200 has digits "12" and four whole places, so two zeros are added; "12345" with four whole
  // places is split into "1234.5".
  if (mantissa.size() <= whole) return out + mantissa + std::string(whole - mantissa.size(), '0');
  return out + mantissa.substr(0, whole) + "." + mantissa.substr(whole);
}

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kBlanks);
  // Blank text becomes empty, which every reader refuses.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool digit(char c) { return c >= '0' && c <= '9'; }

// [+-] digits [. digits] [(e|E) [+-] digits], with digits on at least one side
// of the point.
bool decimalShape(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < t.size() && digit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && digit(t[i])) ++i, ++digits;
  }
  // ".5" and "5." pass, a lone "." or sign does not.
  if (digits == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    while (i < t.size() && digit(t[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == t.size();
}

bool readNumber(std::string_view text, double& out) {
  const std::string_view t = trimmed(text);
  // These spellings match what general() writes, and case matters. RecordLoader refuses the values
  // afterwards, since it takes only finite numbers.
  if (t == "NaN") return out = std::numeric_limits<double>::quiet_NaN(), true;
  if (t == "Infinity" || t == "+Infinity") return out = std::numeric_limits<double>::infinity(), true;
  if (t == "-Infinity") return out = -std::numeric_limits<double>::infinity(), true;
  // The shape is checked first because strtod alone would also take hexadecimal or "inf", and
  // would stop quietly at trailing text.
  if (!decimalShape(t)) return false;
  // strtod needs a terminating zero, which a string_view does not promise.
  const std::string copy(t);
  errno = 0;
  const double value = std::strtod(copy.c_str(), nullptr);
  if (std::isinf(value)) return false;  // too large for the type
  out = value;
  return true;
}

}  // namespace

// Within a rounding of the largest double, 15 digits round past it and would
// read back as infinity: the largest 15-digit text that reads back is written.
std::string write(double value) {
  std::string text = general(value, 15);
  double back = 0;
  // The largest double rounds up to "1.79769313486232E+308", which readNumber refuses; the text
  // ending in 231 is the nearest one below it.
  if (std::isfinite(value) && !readNumber(text, back)) return value < 0 ? "-1.79769313486231E+308" : "1.79769313486231E+308";
  return text;
}
// Seven digits hide the noise of widening: 0.1f is written "0.1". The largest float rounds down to
// "3.402823E+38", so it needs no special case.
std::string write(float value) { return general(static_cast<double>(value), 7); }
std::string write(int32_t value) { return std::to_string(value); }
std::string write(bool value) { return value ? "True" : "False"; }

bool read(std::string_view text, double& out) { return readNumber(text, out); }

bool read(std::string_view text, float& out) {
  double value = 0;
  if (!readNumber(text, value)) return false;
  // A finite double beyond the float range has no defined conversion, so it is refused before the
  // cast.
  if (std::isfinite(value) && std::fabs(value) > static_cast<double>(FLT_MAX)) return false;
  out = static_cast<float>(value);
  return true;
}

bool read(std::string_view text, int32_t& out) {
  const std::string_view t = trimmed(text);
  std::size_t i = 0;
  const bool negative = !t.empty() && t[0] == '-';
  if (!t.empty() && (t[0] == '-' || t[0] == '+')) ++i;
  if (i == t.size()) return false;
  int64_t value = 0;
  for (; i < t.size(); ++i) {
    if (!digit(t[i])) return false;
    value = value * 10 + (t[i] - '0');
    // Stops the sum long before int64_t could overflow. The bound itself, 2147483648, is let
    // through because with a minus sign it is the smallest int32_t; without one, the range check
    // below refuses it.
    if (value > int64_t{1} << 31) return false;
  }
  if (negative) value = -value;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
  out = static_cast<int32_t>(value);
  return true;
}

bool read(std::string_view text, bool& out) {
  const std::string_view t = trimmed(text);
  // Only the stored text is lowered, so `word` must be given in lower case.
  auto equalsIgnoringCase = [&](std::string_view word) {
    if (t.size() != word.size()) return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
      char c = t[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != word[i]) return false;
    }
    return true;
  };
  if (equalsIgnoringCase("true")) return out = true, true;
  if (equalsIgnoringCase("false")) return out = false, true;
  return false;
}

}  // namespace deepore::text_form
