// The store in memory: tests, the driver without a file, and the simulator,
// which asks it for a few hundred keys every frame: a hashed table, so a look-up
// costs one hash of the key instead of a walk of string comparisons.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/store.h"

namespace deepore {

class MemoryStore final : public KeyValueStore {
 public:
  bool hasKey(std::string_view key) const override;
  int32_t getInt(std::string_view key) const override;
  std::string getString(std::string_view key) const override;
  void setInt(std::string_view key, int32_t value) override;
  void setString(std::string_view key, std::string_view value) override;
  void deleteKey(std::string_view key) override;
  std::vector<StoreEntry> entries() const override;

 private:
  // Looks keys up by string_view without making a std::string. The keys are
  // short Base64 texts; std::hash walks them through an out-of-line byte-wise
  // hash that was a tenth of a simulated frame. This one takes eight bytes a
  // step, inline; the hash never leaves the process.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
      uint64_t h = 0x9E3779B97F4A7C15ull ^ key.size();
      std::size_t at = 0;
      for (; at + 8 <= key.size(); at += 8) {
        uint64_t word;
        std::memcpy(&word, key.data() + at, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
      }
      uint64_t tail = 0;  // byte by byte: a memcpy of a varying length is a call
      for (; at < key.size(); ++at) tail = (tail << 8) | static_cast<unsigned char>(key[at]);
      h = (h ^ tail) * 0xC4CEB9FE1A85EC53ull;
      h ^= h >> 29;
      return static_cast<std::size_t>(h);
    }
  };
  std::unordered_map<std::string, std::variant<int32_t, std::string>, KeyHash, std::equal_to<>> values_;
};

}  // namespace deepore
