// The browser's localStorage as a text storage for the game's store.
#pragma once

#include "engine/tagged_store.h"

namespace deepore::web {

class LocalStorage final : public TextStorage {
 public:
  std::vector<std::pair<std::string, std::string>> load(const std::string& prefix) const override;
  bool write(const std::string& key, const std::string& text) override;
  void remove(const std::string& key) override;
};

}  // namespace deepore::web
