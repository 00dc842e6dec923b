// Naming and binding every UI handle field of a component: each handle gets
// the state named by its whole path, "Stone.Obj[3].Stones[1]".
#pragma once

#include <functional>
#include <span>
#include <string>

#include "platform/reflect/describe.h"

namespace deepore::reflect {

// Makes (or finds) the UI state of the given name and kind.
using HandleMaker = std::function<UiState*(const std::string& name, UiKind kind)>;

template <class T>
void bindHandles(T& value, const std::string& name, const HandleMaker& make);

template <class E>
void bindElements(std::span<E> elements, const std::string& name, const HandleMaker& make) {
  for (std::size_t i = 0; i < elements.size(); ++i) bindHandles(elements[i], name + "[" + std::to_string(i) + "]", make);
}

struct HandleBinder : NullVisitor {
  const std::string& prefix;
  const HandleMaker& make;
  HandleBinder(const std::string& p, const HandleMaker& m) : prefix(p), make(m) {}
  template <class T>
  void field(const char* name, T& value) { bindHandles(value, prefix + "." + name, make); }
  using NullVisitor::op;
};

template <class T>
void bindHandles(T& value, const std::string& name, const HandleMaker& make) {
  if constexpr (Handle<T>) {
    value.bind(make(name, T::kKind));
  } else if constexpr (Sequence<T>) {
    bindElements(std::span<typename T::value_type>(value), name, make);
  } else if constexpr (Described<T> && !std::is_base_of_v<Component, T>) {
    HandleBinder binder(name, make);
    value.describe(binder);
  }
}

}  // namespace deepore::reflect
