/*
 * Checks each word by hand against its own grammar before strtoll or strtod converts it, so
 * trailing characters, hex, inf and nan are refused instead of being half read. The bool, integer
 * and number parsers trim first and write their result only on success, so a caller's default
 * survives a refusal. Path parsing leans on the integer parser for its indexes. A table hands the
 * four value parsers to the reflection code as one object.
 */
#include "app/driver/text_parsers.h"

#include <cmath>
#include <cstdlib>

namespace deepore::drive {

std::string_view trim(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n'))
    t.remove_suffix(1);
  return t;
}

bool parseBool(std::string_view text, bool& out) {
  text = trim(text);
  if (text == "true") return out = true, true;
  if (text == "false") return out = false, true;
  return false;
}

bool parseInteger(std::string_view text, long long low, long long high, long long& out) {
  text = trim(text);
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  if (i == text.size()) return false;
  for (std::size_t j = i; j < text.size(); ++j)
    if (text[j] < '0' || text[j] > '9') return false;
  // Eighteen digits at most, leading zeros included, always fit a long long, so strtoll cannot
  // overflow and the range check below sees the true value.
  if (text.size() - i > 18) return false;
  const std::string copy(text);
  long long v = std::strtoll(copy.c_str(), nullptr, 10);
  if (v < low || v > high) return false;
  out = v;
  return true;
}

bool parseNumber(std::string_view text, double& out) {
  text = trim(text);
  // sign? digits [. digits] [e sign? digits], with at least one digit before the exponent
  std::size_t i = 0, digits = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  // Digits on one side of the dot are enough: "5." and ".5" pass, "." and "-" do not.
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t expDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != text.size()) return false;
  const std::string copy(text);
  double v = std::strtod(copy.c_str(), nullptr);
  // Well-formed text can still be too large: 1e999 converts to infinity and is refused here.
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

std::string parseText(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"') {
    // Exceptions are off, so a malformed literal yields a value that is not a string, and the text
    // is returned as it stands, quote included.
    reflect::Json parsed = reflect::Json::parse(text, nullptr, false);
    if (parsed.is_string()) return parsed.get<std::string>();
  }
  return std::string(text);
}

// On failure, out keeps the segments read before the fault, so use it only when this returns true.
bool parsePath(std::string_view path, std::vector<reflect::Segment>& out, std::string& error) {
  out.clear();
  std::size_t i = 0;
  auto bad = [&](const std::string& why) {
    error = "bad path \"" + std::string(path) + "\": " + why + "; expected a form such as Stone.Obj[3].Stones[1]";
    return false;
  };
  while (i < path.size()) {
    if (path[i] == '[') {
      std::size_t close = path.find(']', i);
      if (close == std::string_view::npos || close == i + 1) return bad("an index is not closed");
      long long index = 0;
      if (!parseInteger(path.substr(i + 1, close - i - 1), 0, 1 << 20, index)) return bad("an index is not a number");
      // An index segment has an empty name; a name segment has index -1. The bound of 1 << 20
      // keeps the cast to int lossless.
      out.push_back({"", static_cast<int>(index)});
      i = close + 1;
      if (i < path.size() && path[i] == '.') {
        ++i;
        if (i == path.size()) return bad("it ends with a dot");
      }
      continue;
    }
    std::size_t end = path.find_first_of(".[", i);
    if (end == std::string_view::npos) end = path.size();
    if (end == i) return bad("a name is empty");
    out.push_back({std::string(path.substr(i, end - i)), -1});
    i = end;
    if (i < path.size() && path[i] == '.') {
      ++i;
      if (i == path.size()) return bad("it ends with a dot");
    }
  }
  if (out.empty()) return bad("it is empty");
  return true;
}

const reflect::TextReader& textReader() {
  static const reflect::TextReader reader{parseBool, parseInteger, parseNumber, parseText};
  return reader;
}

}  // namespace deepore::drive
