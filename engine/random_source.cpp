/*
 * Hands out one generator per component name and draws integers from it. The name is hashed into
 * the seed, so a component's draws do not depend on which others exist or draw first. Forced
 * values are used up before the generator moves on.
 */
#include "engine/random_source.h"

namespace deepore {

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
// k must stay within 1 to 63, since a shift by 64 is undefined.
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
uint64_t fnv1a(const std::string& text) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : text) h = (h ^ c) * 0x100000001b3ull;
  return h;
}
}  // namespace

SeededRandom::SeededRandom(uint64_t seed, std::string owner, Log* log) : owner_(std::move(owner)), log_(log) {
  uint64_t x = seed ^ fnv1a(owner_);
  for (auto& word : s_) word = splitmix(x);
}

uint64_t SeededRandom::next() {
  const uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int32_t SeededRandom::range(int32_t low, int32_t high) {
  // An empty range uses up neither a forced value nor a draw.
  if (high <= low) return low;
  if (!forced_.empty()) {
    int32_t value = forced_.front();
    forced_.pop_front();
    if (value < low || value >= high) {
      const int32_t used = value < low ? low : high - 1;
      if (log_)
        log_->write("rng " + owner_ + ": forced value " + std::to_string(value) + " is outside [" +
                    std::to_string(low) + ", " + std::to_string(high) + "); used " + std::to_string(used));
      value = used;
    }
    return value;
  }
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low);
  // The largest multiple of span that fits; draws from it up are repeated, so each remainder is
  // equally likely. With span 10, UINT64_MAX ends in 5, so the top six values are refused.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t x;
  do x = next();
  while (x >= limit);
  return static_cast<int32_t>(low + static_cast<int64_t>(x % span));
}

SeededRandom& RandomSource::of(const std::string& component) {
  auto& slot = generators_[component];
  if (!slot) slot = std::make_unique<SeededRandom>(seed_, component, log_);
  return *slot;
}

}  // namespace deepore
