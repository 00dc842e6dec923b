#include "engine/tagged_store.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace deepore {

TaggedStore::TaggedStore(TextStorage& storage, Log& log) : storage_(storage), log_(log) {
  const std::string prefix = kPrefix;
  for (auto& [key, text] : storage_.load(prefix)) {
    std::optional<Value> value = decode(text);
    if (!value) {
      log_.write("browser store: " + key + " holds no known kind of value (i: or s:); it is ignored");
      continue;
    }
    values_[key.substr(prefix.size())] = *value;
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

void TaggedStore::commit() {
  if (pending_.empty() || failing_) return;
  std::vector<const std::string*> written;
  for (const auto& [key, value] : pending_) {
    if (apply(key, value)) {
      written.push_back(&key);
      continue;
    }
    // Put back what this commit already wrote, so the storage holds the last
    // complete commit.
    for (const std::string* done : written) {
      auto old = saved_.find(*done);
      apply(*done, old == saved_.end() ? std::nullopt : std::optional<Value>(old->second));
    }
    log_.write("browser store: writing " + key +
               " failed (storage full or not allowed); the last save is kept and the game goes on");
    failing_ = true;
    return;
  }
  for (auto& [key, value] : pending_) {
    if (value)
      saved_[key] = *value;
    else
      saved_.erase(key);
  }
  pending_.clear();
}

}  // namespace deepore
