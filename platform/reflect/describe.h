// What a component's describe list may hold, and the shape of a walker over
// it. A component lists its fields and operations once, in
//   template <class V> void describe(V& v) { v.field("Hp", Hp); v.op("Click", &Game::Click); }
// and every walker (JSON, paths, operations, handle binding) tells the field
// types apart with the concepts below.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/component.h"
#include "platform/ui.h"

namespace deepore::reflect {

// A walker that looks at nothing; real walkers take what they need from it.
struct NullVisitor {
  template <class T>
  void field(const char*, T&) {}
  template <class M>
  void op(const char*, M) {}
};

template <class T>
concept Described = requires(T& t, NullVisitor& v) { t.describe(v); };

template <class T>
concept Handle = std::is_base_of_v<UiHandle, T>;

template <class T>
concept ComponentRef = std::is_pointer_v<T> && std::is_base_of_v<Component, std::remove_pointer_t<T>>;

template <class T>
struct IsSequence : std::false_type {};
template <class T, std::size_t N>
struct IsSequence<std::array<T, N>> : std::true_type {};
template <class T>
struct IsSequence<std::vector<T>> : std::true_type {
  static_assert(!std::is_same_v<T, bool>, "use std::array<bool, N>: vector<bool> has no element references");
};
template <class T>
concept Sequence = IsSequence<T>::value;

template <class T>
struct IsOptionalText : std::false_type {};
template <>
struct IsOptionalText<std::optional<std::string>> : std::true_type {};
// A text that may be absent (a save-record member never assigned): null in JSON.
template <class T>
concept OptionalText = IsOptionalText<T>::value;

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;

template <class>
inline constexpr bool kUnsupported = false;

// "a, b, c": the names an error offers instead of the one it did not find.
inline std::string listNames(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) out += ", ";
    out += names[i];
  }
  return out;
}

}  // namespace deepore::reflect
