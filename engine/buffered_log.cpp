#include "engine/buffered_log.h"

namespace deepore {

void BufferedLog::write(std::string_view line) {
  // Bounded, so a chatty loop with nobody reading cannot eat memory.
  constexpr std::size_t kKeep = 10000;
  if (lines_.size() >= kKeep) lines_.erase(lines_.begin(), lines_.begin() + kKeep / 2);
  lines_.emplace_back(line);
  if (echo_) std::fprintf(echo_, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::vector<std::string> BufferedLog::take() {
  std::vector<std::string> out;
  out.swap(lines_);
  return out;
}

}  // namespace deepore
