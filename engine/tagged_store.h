// A store over a plain text storage (the browser's localStorage): each value
// is written with its kind in front ("i:42", "s:text") under a prefix of the
// game's own, and read back with its kind. Reads come from a copy in memory;
// writes reach the storage at commit, all of them or none: when one fails
// (quota, private mode) the storage keeps its previous values, the failure is
// logged and the game goes on with its values in memory, which the next
// commit with new writes tries again.
//
// Each entry is read on its own: one the store cannot read (no kind, a wrong
// kind, an integer kind on text that is not a 32-bit integer, or text the
// storage cannot hand over at all) is skipped with a log line, and the rest
// load. The store never removes or writes over such an entry as it found it:
// before the game first writes or deletes that key, its text is copied, as
// stored, to a key outside the game's prefix (kKeptPrefix), and the log says
// where.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/log.h"
#include "platform/store.h"

namespace deepore {

// One entry as the storage finds it.
struct StoredText {
  // The whole key. When the storage cannot hand the key over as UTF-8 (a lone
  // UTF-16 surrogate in it) this is a printable form of it, not under the
  // prefix, and no write ever reaches that entry.
  std::string key;
  // The value; nullopt when the storage cannot hand it over as UTF-8.
  std::optional<std::string> text;
  // Why the key or text could not be handed over, for the log.
  std::string problem;
};

// Texts by key; what the backend behind a TaggedStore provides.
class TextStorage {
 public:
  enum class Copied { done, nothing, refused };  // nothing: `from` holds no text

  virtual ~TextStorage() = default;
  // Every key that starts with `prefix`, with its text.
  virtual std::vector<StoredText> load(const std::string& prefix) const = 0;
  virtual bool has(const std::string& key) const = 0;
  virtual bool write(const std::string& key, const std::string& text) = 0;  // false: not written
  virtual void remove(const std::string& key) = 0;
  // Copies the text under `from`, exactly as the storage holds it (even text
  // that load() could not hand over), to `to`.
  virtual Copied copy(const std::string& from, const std::string& to) = 0;
};

class TaggedStore final : public KeyValueStore {
 public:
  using Value = std::variant<int32_t, std::string>;
  static constexpr const char* kPrefix = "deepore:";
  // Where an entry the store could not read is kept before the game writes
  // its key: this prefix and the key without kPrefix (then " (2)", " (3)"...
  // when that key is taken).
  static constexpr const char* kKeptPrefix = "deepore-unreadable:";

  // Reads every value under the prefix, each on its own; an entry that
  // cannot be read is skipped with a log line and left as it is.
  TaggedStore(TextStorage& storage, Log& log);

  bool hasKey(std::string_view key) const override;
  int32_t getInt(std::string_view key) const override;
  std::string getString(std::string_view key) const override;
  void setInt(std::string_view key, int32_t value) override;
  void setString(std::string_view key, std::string_view value) override;
  void deleteKey(std::string_view key) override;
  std::vector<StoreEntry> entries() const override;
  void commit() override;

  // The last commit that had writes was refused, and none has landed since:
  // the storage holds an older save than the game (the page tells the player).
  bool refused() const { return refused_; }

  static std::string encode(const Value& value);
  static std::optional<Value> decode(const std::string& text);

 private:
  void put(std::string_view key, std::optional<Value> value);
  bool apply(const std::string& key, const std::optional<Value>& value);
  bool keepUnreadable(const std::string& key);
  void putBack(const std::string& key);

  TextStorage& storage_;
  Log& log_;
  std::map<std::string, Value, std::less<>> values_;  // what the game sees
  std::map<std::string, Value, std::less<>> saved_;   // what the storage holds
  std::map<std::string, std::optional<Value>, std::less<>> pending_;  // nullopt: delete
  // Keys whose entry could not be read and still holds what was found, with
  // the key its text was copied to (empty until the game writes the key).
  std::map<std::string, std::string, std::less<>> unreadable_;
  bool failing_ = false;  // the last commit failed and nothing new came since
  bool refused_ = false;
};

}  // namespace deepore
