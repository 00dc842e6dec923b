// The references between a scene's components, as the scene set-up wires
// them: a reference left pointing at nothing is found once, after wiring,
// and reported, rather than only skipped by its guards every frame.
#pragma once

#include <string>
#include <vector>

#include "platform/reflect.h"

namespace deepore {

// Collects the names of a component's reference fields that point at nothing.
struct UnwiredFinder : reflect::NullVisitor {
  std::vector<std::string> names;
  template <class T>
  void field(const char* name, T& value) {
    if constexpr (reflect::ComponentRef<T>)
      if (!value) names.emplace_back(name);
  }
  using NullVisitor::op;
};

template <class T>
std::vector<std::string> unwiredReferences(Component& component) {
  UnwiredFinder finder;
  static_cast<T&>(component).describe(finder);
  return finder.names;
}

}  // namespace deepore
