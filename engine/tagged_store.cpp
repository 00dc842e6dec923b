#include "engine/tagged_store.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace deepore {

TaggedStore::TaggedStore(TextStorage& storage, Log& log) : storage_(storage), log_(log) {
  const std::string prefix = kPrefix;
  for (StoredText& entry : storage_.load(prefix)) {
    const bool ours = entry.key.rfind(prefix, 0) == 0;
    std::optional<Value> value = entry.text ? decode(*entry.text) : std::nullopt;
    if (value && ours) {
      values_[entry.key.substr(prefix.size())] = std::move(*value);
      continue;
    }
    const std::string why =
        entry.text ? "it holds no known kind of value: i: and a 32-bit integer, or s: and a text" : entry.problem;
    log_.write("browser store: " + entry.key + " cannot be read (" + why +
               "); it is skipped and kept as it is, and the rest of the save loads");
    if (ours) unreadable_.try_emplace(entry.key.substr(prefix.size()));
  }
  saved_ = values_;
}

std::string TaggedStore::encode(const Value& value) {
  if (const int32_t* i = std::get_if<int32_t>(&value)) return "i:" + std::to_string(*i);
  return "s:" + std::get<std::string>(value);
}

std::optional<TaggedStore::Value> TaggedStore::decode(const std::string& text) {
  if (text.rfind("s:", 0) == 0) return Value(text.substr(2));
  if (text.rfind("i:", 0) != 0 || text.size() == 2) return std::nullopt;
  const char* digits = text.c_str() + 2;
  // Only what encode() writes: an optional "-" and digits (strtoll alone would
  // also take blanks and a "+" in front).
  if (*digits != '-' && (*digits < '0' || *digits > '9')) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const long long n = std::strtoll(digits, &end, 10);
  if (errno != 0 || *end != '\0' || n < INT32_MIN || n > INT32_MAX) return std::nullopt;
  return Value(static_cast<int32_t>(n));
}

bool TaggedStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int32_t TaggedStore::getInt(std::string_view key) const {
  auto it = values_.find(key);
  const int32_t* v = it == values_.end() ? nullptr : std::get_if<int32_t>(&it->second);
  return v ? *v : 0;
}

std::string TaggedStore::getString(std::string_view key) const {
  auto it = values_.find(key);
  const std::string* v = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return v ? *v : std::string();
}

void TaggedStore::put(std::string_view key, std::optional<Value> value) {
  std::string name(key);
  if (value)
    values_[name] = *value;
  else
    values_.erase(name);
  pending_[name] = std::move(value);
  failing_ = false;
}

void TaggedStore::setInt(std::string_view key, int32_t value) { put(key, Value(value)); }
void TaggedStore::setString(std::string_view key, std::string_view value) { put(key, Value(std::string(value))); }
void TaggedStore::deleteKey(std::string_view key) {
  if (hasKey(key) || pending_.count(key)) put(key, std::nullopt);
}

std::vector<StoreEntry> TaggedStore::entries() const {
  std::vector<StoreEntry> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back({key, value});
  return out;
}

bool TaggedStore::apply(const std::string& key, const std::optional<Value>& value) {
  if (!value) {
    storage_.remove(kPrefix + key);
    return true;
  }
  return storage_.write(kPrefix + key, encode(*value));
}

// Before the game's first write or deletion of a key whose entry could not be
// read: that entry's text goes, as stored, to a kept key of its own. False when
// the copy is refused, so the write must wait.
bool TaggedStore::keepUnreadable(const std::string& key) {
  auto it = unreadable_.find(key);
  if (it == unreadable_.end() || !it->second.empty()) return true;
  const std::string base = kKeptPrefix + key;
  std::string kept = base;
  for (int n = 2; storage_.has(kept); ++n) kept = base + " (" + std::to_string(n) + ")";
  switch (storage_.copy(kPrefix + key, kept)) {
    case TextStorage::Copied::refused:
      return false;
    case TextStorage::Copied::nothing:  // gone meanwhile: nothing left to keep
      unreadable_.erase(it);
      return true;
    case TextStorage::Copied::done:
      it->second = kept;
      log_.write("browser store: " + std::string(kPrefix) + key + " could not be read; its text is kept under " +
                 kept + " before the game writes " + std::string(kPrefix) + key);
      return true;
  }
  return false;
}

// Gives a key written by a refused commit back what the storage held before.
void TaggedStore::putBack(const std::string& key) {
  if (auto old = saved_.find(key); old != saved_.end()) {
    apply(key, old->second);
  } else if (auto kept = unreadable_.find(key); kept != unreadable_.end() && !kept->second.empty()) {
    storage_.copy(kept->second, kPrefix + key);
  } else {
    apply(key, std::nullopt);
  }
}

void TaggedStore::commit() {
  if (pending_.empty() || failing_) return;
  std::vector<const std::string*> written;
  for (const auto& [key, value] : pending_) {
    if (keepUnreadable(key) && apply(key, value)) {
      written.push_back(&key);
      continue;
    }
    // Put back what this commit already wrote, so the storage holds the last
    // complete commit.
    for (const std::string* done : written) putBack(*done);
    log_.write("browser store: writing " + key +
               " failed (storage full or not allowed); the last save is kept and the game goes on");
    failing_ = true;
    refused_ = true;
    return;
  }
  for (auto& [key, value] : pending_) {
    if (value)
      saved_[key] = *value;
    else
      saved_.erase(key);
    unreadable_.erase(key);  // it holds the game's own value now
  }
  pending_.clear();
  refused_ = false;
}

}  // namespace deepore
