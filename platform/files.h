// Files shipped with the game (settings, language files), by path relative to
// the game's data folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace deepore {

class Files {
 public:
  virtual ~Files() = default;
  // The whole file, or nothing when it does not exist or cannot be read.
  virtual std::optional<std::string> read(std::string_view path) const = 0;
};

}  // namespace deepore
