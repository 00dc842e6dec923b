// Walkers over a component's `describe` list: JSON of every field, reading and
// writing one field by path, calling an operation by name, and naming every UI
// handle. The list is declared once per component; everything here derives
// from it, so nothing is kept in step by hand.
//
//   [types]    which field types a describe list may hold
//   [json]     field values as JSON
//   [paths]    "Obj[3].Stones[1].active" resolved against the list
//   [values]   parsing a driver's text into a field of a given type
//   [ops]      operations by name, with no argument, an integer or a text
//   [handles]  naming and binding every UI handle field
//   [erased]   one table of function pointers per component type
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/component.h"
#include "platform/ui.h"

namespace deepore::reflect {

using Json = nlohmann::ordered_json;

// ---------------------------------------------------------------- [types]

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

// ---------------------------------------------------------------- [json]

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

// ---------------------------------------------------------------- [paths]

struct Segment {
  std::string name;  // a field or member name, or empty for an index
  int index = -1;
};

// "Stone.Obj[3].Stones[1]" -> Stone, Obj, [3], Stones, [1]. False with an error
// for a malformed path.
bool parsePath(std::string_view path, std::vector<Segment>& out, std::string& error);
std::string joinPath(std::string_view where, const Segment& segment);

// What to do with the field a path ends on: read it, or write a text into it.
struct Access {
  enum class Mode { Get, Set } mode = Mode::Get;
  std::string_view text;  // Set: the value as the driver wrote it
  Json result;            // Get: the value
  std::string error;
};

template <class T>
bool accessLeaf(T& value, std::string_view where, Access& access);
bool accessHandle(UiState* state, UiKind kind, std::string_view member, std::string_view where, Access& access);

template <class T>
bool resolve(T& value, std::span<const Segment> rest, std::string_view where, Access& access);

// Finds the field a path segment names. One finder for every record type, and
// the bookkeeping out of line, so a field's type adds only its resolve call.
struct FieldFinder : NullVisitor {
  const Segment& segment;
  std::span<const Segment> rest;
  std::string_view where;
  Access& access;
  bool found = false;
  bool ok = false;
  std::vector<std::string> names;

  FieldFinder(const Segment& s, std::span<const Segment> r, std::string_view w, Access& a)
      : segment(s), rest(r), where(w), access(a) {}

  template <class T>
  void field(const char* name, T& value) {
    if (takes(name)) ok = resolve(value, rest, joinPath(where, segment), access);
  }
  using NullVisitor::op;

 private:
  // Keeps the name for the error; true for the first field of the segment's name.
  bool takes(const char* name);
};

std::string listNames(const std::vector<std::string>& names);
// Whether `next` names an element of a list of `size`; else the error says which do.
bool isElement(const Segment& next, std::size_t size, std::string_view where, Access& access);

// One per element type, whatever the length: arrays of every size share it.
template <class E>
bool resolveElement(std::span<E> elements, std::span<const Segment> rest, std::string_view where, Access& access) {
  const Segment& next = rest.front();
  if (!isElement(next, elements.size(), where, access)) return false;
  return resolve(elements[static_cast<std::size_t>(next.index)], rest.subspan(1), joinPath(where, next), access);
}

template <class T>
bool resolve(T& value, std::span<const Segment> rest, std::string_view where, Access& access) {
  if (rest.empty()) return accessLeaf(value, where, access);
  const Segment& next = rest.front();
  if constexpr (Handle<T>) {
    if (next.name.empty() || rest.size() > 1) {
      access.error = std::string(where) + " is a UI handle; name one of its members, e.g. " + std::string(where) + ".active";
      return false;
    }
    return accessHandle(value.state(), T::kKind, next.name, where, access);
  } else if constexpr (Sequence<T>) {
    return resolveElement(std::span<typename T::value_type>(value), rest, where, access);
  } else if constexpr (Described<T>) {
    if (next.name.empty()) {
      access.error = std::string(where) + " is a record, not a list; name one of its fields";
      return false;
    }
    FieldFinder finder(next, rest.subspan(1), where, access);
    value.describe(finder);
    if (!finder.found) {
      access.error = std::string(where) + " has no field " + next.name + "; its fields are " + listNames(finder.names);
      return false;
    }
    return finder.ok;
  } else {
    access.error = std::string(where) + " is a single value; it has no " +
                   (next.name.empty() ? "elements" : "member " + next.name);
    return false;
  }
}

// ---------------------------------------------------------------- [values]

bool parseBool(std::string_view text, bool& out);
bool parseInteger(std::string_view text, long long low, long long high, long long& out);
bool parseNumber(std::string_view text, double& out);
std::string parseText(std::string_view text);  // a JSON string literal, or the text as it stands

template <class T>
bool accessLeaf(T& value, std::string_view where, Access& access) {
  if (access.mode == Access::Mode::Get) {
    access.result = toJson(value);
    return true;
  }
  const std::string path(where);
  if constexpr (Handle<T>) {
    access.error = path + " is a UI handle; set one of its members, e.g. set " + path + ".active true";
    return false;
  } else if constexpr (ComponentRef<T>) {
    access.error = path + " refers to another component and is wired by the scene; it cannot be set";
    return false;
  } else if constexpr (Described<T> || Sequence<T>) {
    access.error = path + " holds several values; set one of them";
    return false;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!parseBool(access.text, value)) {
      access.error = path + " is a flag; expected true or false";
      return false;
    }
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    long long parsed = 0;
    constexpr long long low = static_cast<long long>(std::numeric_limits<T>::min());
    constexpr long long high = static_cast<long long>(std::numeric_limits<T>::max());
    if (!parseInteger(access.text, low, high, parsed)) {
      access.error = path + " is an integer; expected a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high);
      return false;
    }
    value = static_cast<T>(parsed);
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    double parsed = 0;
    if (!parseNumber(access.text, parsed)) {
      access.error = path + " is a number; expected a decimal such as 2.5 or 1e6";
      return false;
    }
    value = static_cast<T>(parsed);
    return true;
  } else if constexpr (std::is_same_v<T, std::string> || OptionalText<T>) {
    value = parseText(access.text);
    return true;
  } else {
    static_assert(kUnsupported<T>, "describe: this field type is not supported");
  }
}

// ---------------------------------------------------------------- [ops]

using OpArg = std::variant<std::monostate, int32_t, std::string>;

std::string describeArg(const OpArg& arg);

template <class Self>
struct OpCaller : NullVisitor {
  Self* self;
  std::string_view name;
  const OpArg& arg;
  bool run;  // false: only check that the call is possible
  bool found = false;
  bool ok = false;
  std::string error;
  std::vector<std::string> names;

  OpCaller(Self* s, std::string_view n, const OpArg& a, bool r) : self(s), name(n), arg(a), run(r) {}

  using NullVisitor::field;

  template <class C, class... A>
  void op(const char* opName, void (C::*method)(A...)) {
    names.emplace_back(opName);
    if (found || name != opName) return;
    found = true;
    call<C, std::remove_cvref_t<A>...>(method);
  }

 private:
  template <class C>
  void call(void (C::*method)()) {
    if (!std::holds_alternative<std::monostate>(arg))
      return fail("takes no argument; press it without one");
    ok = true;
    if (run) (self->*method)();
  }
  template <class C, class P, class M>
  void call(M method) {
    if constexpr (std::is_integral_v<P>) {
      const int32_t* v = std::get_if<int32_t>(&arg);
      if (!v) return fail("takes an integer argument, e.g. " + std::string(name) + " 1");
      ok = true;
      if (run) (self->*method)(static_cast<P>(*v));
    } else {
      static_assert(std::is_same_v<P, std::string> || std::is_same_v<P, std::string_view>,
                    "describe: an operation takes nothing, an integer or a text");
      std::string text = std::holds_alternative<int32_t>(arg) ? std::to_string(std::get<int32_t>(arg))
                         : std::holds_alternative<std::string>(arg) ? std::get<std::string>(arg)
                                                                     : std::string();
      if (std::holds_alternative<std::monostate>(arg)) return fail("takes a text argument");
      ok = true;
      if (run) (self->*method)(text);
    }
  }
  void fail(const std::string& why) { error = std::string(name) + " " + why; }
};

// ---------------------------------------------------------------- [handles]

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

// ---------------------------------------------------------------- [erased]

// Everything the engine and the driver do with a component, for one type.
struct Reflection {
  Json (*dump)(Component&);
  bool (*access)(Component&, std::span<const Segment> path, std::string_view where, Access&);
  // Calls operation `op` with `arg`; with run false only checks that it could.
  bool (*call)(Component&, std::string_view op, const OpArg& arg, bool run, std::string& error);
  void (*bind)(Component&, const HandleMaker&);
};

template <class T>
const Reflection& reflectionOf() {
  static_assert(Described<T>, "a component lists its fields and operations in describe(V&)");
  static const Reflection table{
      [](Component& c) { return toJson(static_cast<T&>(c)); },
      [](Component& c, std::span<const Segment> path, std::string_view where, Access& access) {
        return resolve(static_cast<T&>(c), path, where, access);
      },
      [](Component& c, std::string_view op, const OpArg& arg, bool run, std::string& error) {
        OpCaller<T> caller(&static_cast<T&>(c), op, arg, run);
        static_cast<T&>(c).describe(caller);
        if (!caller.found) {
          error = c.name() + " has no operation " + std::string(op) +
                  (caller.names.empty() ? "; it has none" : "; its operations are " + listNames(caller.names));
          return false;
        }
        if (!caller.ok) error = c.name() + "." + caller.error;
        return caller.ok;
      },
      [](Component& c, const HandleMaker& make) {
        HandleBinder binder(c.name(), make);
        static_cast<T&>(c).describe(binder);
      },
  };
  return table;
}

}  // namespace deepore::reflect
