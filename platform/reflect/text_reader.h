// How a text written by hand reads as a value of each kind a field or a
// handle member holds. The walkers know which kind a field needs; whoever
// writes the texts (the driver's `set`, app/driver/text_parsers.h) supplies
// the parsers.
#pragma once

#include <string>
#include <string_view>

namespace deepore::reflect {

// Each returns false, leaving `out` as it was, when the text is not such a value.
struct TextReader {
  bool (*flag)(std::string_view text, bool& out);
  bool (*integer)(std::string_view text, long long low, long long high, long long& out);
  bool (*number)(std::string_view text, double& out);
  std::string (*text)(std::string_view text);  // every text reads as a text
};

}  // namespace deepore::reflect
