// What a front end mirrors each frame: the UI states that changed since it
// last looked, each as [name, kind, state] (state as the driver reads a
// handle), and their `changed` flags cleared. An idle frame collects nothing,
// so the page writes nothing to the DOM.
#pragma once

#include "engine/ui_registry.h"
#include "platform/reflect.h"

namespace deepore {

// Appends the changed states of `registry` to the JSON array `out` and clears
// their flags; returns how many it appended.
std::size_t takeUiChanges(UiRegistry& registry, reflect::Json& out);

}  // namespace deepore
