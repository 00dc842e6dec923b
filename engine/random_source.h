// Random generators, one per component, all derived from one seed so a run is
// the same for the same seed on every target. The driver can force the next
// draws of a component's generator.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "platform/log.h"
#include "platform/random.h"

namespace deepore {

// xoshiro256** with unbiased range reduction: the same draws natively and in
// WebAssembly (the standard distributions differ between libraries).
class SeededRandom final : public Random {
 public:
  SeededRandom(uint64_t seed, std::string owner, Log* log);
  int32_t range(int32_t low, int32_t high) override;
  void force(int32_t value) { forced_.push_back(value); }
  std::size_t forcedLeft() const { return forced_.size(); }
  uint64_t next();

 private:
  uint64_t s_[4];
  std::deque<int32_t> forced_;
  std::string owner_;
  Log* log_;
};

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed, Log* log) : seed_(seed), log_(log) {}
  // The generator of the component with this name, made on first use.
  SeededRandom& of(const std::string& component);
  void clear() { generators_.clear(); }

 private:
  uint64_t seed_;
  Log* log_;
  std::map<std::string, std::unique_ptr<SeededRandom>> generators_;
};

}  // namespace deepore
