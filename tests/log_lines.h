// What tests look for in the lines a log gave (BufferedLog::take).
#pragma once

#include <string>
#include <vector>

namespace deepore::testing {

// Whether any of the lines holds `words`.
inline bool mentions(const std::vector<std::string>& lines, const std::string& words) {
  for (const auto& line : lines)
    if (line.find(words) != std::string::npos) return true;
  return false;
}

}  // namespace deepore::testing
