// The browser's localStorage as a text storage for the game's store. Each
// entry is handed over on its own: one whose key or text is not whole UTF-16
// (a lone surrogate, which UTF-8 cannot carry) comes without its text, and
// spoils nothing else.
#pragma once

#include "engine/tagged_store.h"

namespace deepore::web {

class LocalStorage final : public TextStorage {
 public:
  std::vector<StoredText> load(const std::string& prefix) const override;
  bool has(const std::string& key) const override;
  bool write(const std::string& key, const std::string& text) override;
  void remove(const std::string& key) override;
  Copied copy(const std::string& from, const std::string& to) override;
};

}  // namespace deepore::web
