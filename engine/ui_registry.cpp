/*
 * Keeps UI states by name: the deque owns them and the map points into it, so clear() empties both
 * and ends every pointer handed out.
 */
#include "engine/ui_registry.h"

namespace deepore {

UiState* UiRegistry::make(const std::string& name, UiKind kind) {
  // A name already in use keeps its first kind; the one passed is ignored.
  if (auto it = byName_.find(name); it != byName_.end()) return it->second;
  UiState& state = states_.emplace_back();
  state.name = name;
  state.kind = kind;
  byName_[name] = &state;
  return &state;
}

UiState* UiRegistry::find(const std::string& name) {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : it->second;
}

void UiRegistry::clear() {
  byName_.clear();
  states_.clear();
  ++generation_;
}

}  // namespace deepore
