#include "engine/ui_changes.h"

namespace deepore {

std::size_t takeUiChanges(UiRegistry& registry, reflect::Json& out) {
  std::size_t taken = 0;
  for (UiState& state : registry.states()) {
    if (!state.changed) continue;
    state.changed = false;
    out.push_back(reflect::Json::array({state.name, uiKindName(state.kind), reflect::handleJson(&state, state.kind)}));
    ++taken;
  }
  return taken;
}

}  // namespace deepore
