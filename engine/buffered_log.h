// The platform log kept in memory until read (the driver's `log`), optionally
// echoed to a stream.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/log.h"

namespace deepore {

class BufferedLog final : public Log {
 public:
  explicit BufferedLog(std::FILE* echo = nullptr) : echo_(echo) {}
  void write(std::string_view line) override;
  // The lines since the last take.
  std::vector<std::string> take();

 private:
  std::vector<std::string> lines_;
  std::FILE* echo_;
};

}  // namespace deepore
