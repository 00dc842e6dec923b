// Every UI state of the loaded scene, by name. Handles point into it; states
// keep their addresses for the life of the scene.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace deepore {

class UiRegistry {
 public:
  // The state named `name`, created with the kind on first use.
  UiState* make(const std::string& name, UiKind kind);
  UiState* find(const std::string& name);
  void clear();
  // Counts the clears, so that whoever mirrors the states knows they are new.
  uint64_t generation() const { return generation_; }

  // States in creation order (each once, under its own name).
  const std::deque<UiState>& states() const { return states_; }
  std::deque<UiState>& states() { return states_; }

 private:
  std::deque<UiState> states_;
  std::map<std::string, UiState*, std::less<>> byName_;
  uint64_t generation_ = 1;
};

}  // namespace deepore
