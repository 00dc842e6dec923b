// The store in memory: tests, and the driver without a file.
#pragma once

#include <map>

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
  std::map<std::string, std::variant<int32_t, std::string>, std::less<>> values_;
};

}  // namespace deepore
