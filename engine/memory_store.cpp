/*
 * Keeps integers and texts in one hash table, each key holding one kind at a time. Reading a
 * missing key, or one of the other kind, gives 0 or an empty text, so only hasKey tells a stored 0
 * from no value. A write replaces the old value whatever its kind.
 */
#include "engine/memory_store.h"

#include <algorithm>

namespace deepore {

bool MemoryStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

int32_t MemoryStore::getInt(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return 0;
  const int32_t* v = std::get_if<int32_t>(&it->second);
  return v ? *v : 0;
}

std::string MemoryStore::getString(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return {};
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string();
}

// The look-up takes the view as it is; a std::string is made only for a new key.
void MemoryStore::setInt(std::string_view key, int32_t value) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), value);
  else
    it->second = value;
}

void MemoryStore::setString(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it == values_.end())
    values_.emplace(std::string(key), std::string(value));
  else
    it->second = std::string(value);
}

void MemoryStore::deleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

std::vector<StoreEntry> MemoryStore::entries() const {
  std::vector<StoreEntry> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) out.push_back({key, value});
  // A hash table has no useful order, so sorting makes the listing depend on the contents alone.
  std::sort(out.begin(), out.end(), [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });
  return out;
}

}  // namespace deepore
