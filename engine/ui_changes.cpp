#include "engine/ui_changes.h"

namespace deepore {

namespace {

// Whether two states show the same: every value a handle of any kind holds
// (each kind leaves the others' members alone). Triggers and plays are
// counters, so a new one always shows differently.
bool showSame(const UiState& a, const UiState& b) {
  return a.active == b.active && a.text == b.text && a.value == b.value && a.min == b.min && a.max == b.max &&
         a.fill == b.fill && a.color == b.color && a.triggers == b.triggers && a.bools == b.bools &&
         a.playing == b.playing && a.plays == b.plays && a.playOnCreate == b.playOnCreate;
}

}  // namespace

std::size_t UiChanges::take(UiRegistry& registry, reflect::Json& out) {
  if (registry.generation() != generation_) {
    generation_ = registry.generation();
    given_.clear();
    sent_.clear();
  }
  auto& states = registry.states();
  if (given_.size() < states.size()) {
    given_.resize(states.size());
    sent_.resize(states.size(), false);
  }
  std::size_t taken = 0;
  for (std::size_t i = 0; i < states.size(); ++i) {
    UiState& state = states[i];
    if (!state.changed) continue;
    state.changed = false;
    if (sent_[i] && showSame(state, given_[i])) continue;
    sent_[i] = true;
    given_[i] = state;
    out.push_back(reflect::Json::array({state.name, uiKindName(state.kind), reflect::handleJson(&state, state.kind)}));
    ++taken;
  }
  return taken;
}

}  // namespace deepore
