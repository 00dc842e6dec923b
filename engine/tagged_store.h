// A store over a plain text storage (the browser's localStorage): each value
// is written with its kind in front ("i:42", "s:text") under a prefix of the
// game's own, and read back with its kind. Reads come from a copy in memory;
// writes reach the storage at commit, all of them or none: when one fails
// (quota, private mode) the storage keeps its previous values, the failure is
// logged and the game goes on with its values in memory, which the next
// commit with new writes tries again.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/log.h"
#include "platform/store.h"

namespace deepore {

// Texts by key; what the backend behind a TaggedStore provides.
class TextStorage {
 public:
  virtual ~TextStorage() = default;
  // Every key that starts with `prefix`, with its text.
  virtual std::vector<std::pair<std::string, std::string>> load(const std::string& prefix) const = 0;
  virtual bool write(const std::string& key, const std::string& text) = 0;  // false: not written
  virtual void remove(const std::string& key) = 0;
};

class TaggedStore final : public KeyValueStore {
 public:
  using Value = std::variant<int32_t, std::string>;
  static constexpr const char* kPrefix = "deepore:";

  // Reads every value under the prefix; a text without a known kind is
  // skipped with a log line.
  TaggedStore(TextStorage& storage, Log& log);

  bool hasKey(std::string_view key) const override;
  int32_t getInt(std::string_view key) const override;
  std::string getString(std::string_view key) const override;
  void setInt(std::string_view key, int32_t value) override;
  void setString(std::string_view key, std::string_view value) override;
  void deleteKey(std::string_view key) override;
  std::vector<StoreEntry> entries() const override;
  void commit() override;

  static std::string encode(const Value& value);
  static std::optional<Value> decode(const std::string& text);

 private:
  void put(std::string_view key, std::optional<Value> value);
  bool apply(const std::string& key, const std::optional<Value>& value);

  TextStorage& storage_;
  Log& log_;
  std::map<std::string, Value, std::less<>> values_;  // what the game sees
  std::map<std::string, Value, std::less<>> saved_;   // what the storage holds
  std::map<std::string, std::optional<Value>, std::less<>> pending_;  // nullopt: delete
  bool failing_ = false;  // the last commit failed and nothing new came since
};

}  // namespace deepore
