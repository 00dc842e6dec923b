#include "engine/ui_changes.h"

namespace deepore {

std::size_t UiChanges::take(UiRegistry& registry, reflect::Json& out) {
  if (registry.generation() != generation_) {
    generation_ = registry.generation();
    given_.clear();
  }
  auto& states = registry.states();
  if (given_.size() < states.size()) given_.resize(states.size());
  std::size_t taken = 0;
  for (std::size_t i = 0; i < states.size(); ++i) {
    UiState& state = states[i];
    if (!state.changed) continue;
    state.changed = false;
    reflect::Json shown = reflect::handleJson(&state, state.kind);
    // Triggers and plays are counters: a new one always reads differently.
    std::string text = shown.dump(-1, ' ', false, reflect::Json::error_handler_t::replace);
    if (text == given_[i]) continue;
    given_[i] = std::move(text);
    out.push_back(reflect::Json::array({state.name, uiKindName(state.kind), std::move(shown)}));
    ++taken;
  }
  return taken;
}

}  // namespace deepore
