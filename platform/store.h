// The persistent key-value store as the game sees it. Keys reach it already
// encoded (the game encodes every key name itself); values are 32-bit integers
// or texts. Reading an absent key, or a key of the other kind, gives the empty
// value: the game always tests hasKey first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace deepore {

struct StoreEntry {
  std::string key;
  std::variant<int32_t, std::string> value;
};

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;

  virtual bool hasKey(std::string_view key) const = 0;
  virtual int32_t getInt(std::string_view key) const = 0;          // 0 if absent or a text
  virtual std::string getString(std::string_view key) const = 0;   // "" if absent or an integer
  virtual void setInt(std::string_view key, int32_t value) = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;
  virtual void deleteKey(std::string_view key) = 0;

  // Every entry, ordered by raw key (tools and the driver).
  virtual std::vector<StoreEntry> entries() const = 0;

  // Makes the writes since the last commit durable, all of them or none. The
  // engine calls it after each frame, notice and scene load, so that a hook's
  // writes land together.
  virtual void commit() {}
};

}  // namespace deepore
