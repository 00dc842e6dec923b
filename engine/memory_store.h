// The store in memory: tests, the driver without a file, and the simulator,
// which asks it for a few hundred keys every frame: a hashed table, so a look-up
// costs one hash of the key instead of a walk of string comparisons.
#pragma once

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
  // Looks keys up by string_view without making a std::string.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  std::unordered_map<std::string, std::variant<int32_t, std::string>, KeyHash, std::equal_to<>> values_;
};

}  // namespace deepore
