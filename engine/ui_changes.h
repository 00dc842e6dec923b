// What a front end mirrors each frame: the UI states whose shown value differs
// from what it was last given, each as [name, kind, state] (state as the
// driver reads a handle), and their `changed` flags cleared. A state written
// and written back within a frame (hidden, then shown again) was changed but
// shows what the front end already has, so it is not sent: an idle frame
// collects nothing and the page parses and writes nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui_registry.h"
#include "platform/reflect.h"

namespace deepore {

// One per registry a front end mirrors; it remembers what it gave, and starts
// afresh (everything sent again) when the registry is cleared for a new scene.
class UiChanges {
 public:
  // Appends the states of `registry` whose value differs from what was last
  // given to the JSON array `out`; returns how many it appended.
  std::size_t take(UiRegistry& registry, reflect::Json& out);

 private:
  uint64_t generation_ = 0;
  std::vector<UiState> given_;  // by state, in the registry's creation order: what was last given
  std::vector<bool> sent_;      // ... and whether anything was
};

}  // namespace deepore
