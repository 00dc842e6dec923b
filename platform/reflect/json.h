// Field values as JSON, walked from the describe list: what the driver's get
// and dump print, and what the page is sent of a UI handle.
#pragma once

#include <span>

#include <nlohmann/json.hpp>

#include "platform/reflect/describe.h"

namespace deepore::reflect {

using Json = nlohmann::ordered_json;

// A handle's members (platform/reflect/handle_members.h); an unbound handle
// reads as inactive and empty.
Json handleJson(const UiState* state, UiKind kind);

template <class T>
Json toJson(T& value);

// One walker per element type, whatever the length: arrays of every size share it.
template <class E>
Json sequenceJson(std::span<E> elements) {
  Json array = Json::array();
  for (E& element : elements) array.push_back(toJson(element));
  return array;
}

struct JsonWriter : NullVisitor {
  Json& out;
  explicit JsonWriter(Json& o) : out(o) {}
  template <class T>
  void field(const char* name, T& value) { out[name] = toJson(value); }
  using NullVisitor::op;
};

template <class T>
Json toJson(T& value) {
  if constexpr (Handle<T>) {
    return handleJson(value.state(), T::kKind);
  } else if constexpr (ComponentRef<T>) {
    return value ? Json(value->name()) : Json(nullptr);
  } else if constexpr (Described<T>) {
    Json object = Json::object();
    JsonWriter writer(object);
    value.describe(writer);
    return object;
  } else if constexpr (Sequence<T>) {
    return sequenceJson(std::span<typename T::value_type>(value));
  } else if constexpr (OptionalText<T>) {
    return value ? Json(*value) : Json(nullptr);
  } else if constexpr (std::is_same_v<T, float>) {
    return Json(static_cast<double>(value));
  } else if constexpr (Scalar<T>) {
    return Json(value);
  } else {
    static_assert(kUnsupported<T>, "describe: this field type is not supported");
  }
}

}  // namespace deepore::reflect
