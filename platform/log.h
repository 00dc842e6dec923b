// The platform log: debug lines the player never sees.
#pragma once

#include <string_view>

namespace deepore {

class Log {
 public:
  virtual ~Log() = default;
  virtual void write(std::string_view line) = 0;
};

}  // namespace deepore
