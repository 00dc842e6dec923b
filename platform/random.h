// Uniform random integers. Each component that draws has a generator of its own,
// handed out by the engine, so a test or the driver can force its next draws.
#pragma once

#include <cstdint>

namespace deepore {

class Random {
 public:
  virtual ~Random() = default;
  // A uniform integer in the half-open range [low, high); low when high <= low.
  virtual int32_t range(int32_t low, int32_t high) = 0;
};

}  // namespace deepore
