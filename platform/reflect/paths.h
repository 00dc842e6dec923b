// A field path ("Obj[3].Stones[1].active") resolved against the describe
// list, and the field it ends on read as JSON or written from a text: the
// driver's get and set. The driver turns its text into segments
// (app/driver/text_parsers.h); everything here works on segments.
#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/json.h"
#include "platform/reflect/text_reader.h"

namespace deepore::reflect {

struct Segment {
  std::string name;  // a field or member name, or empty for an index
  int index = -1;
};

std::string joinPath(std::string_view where, const Segment& segment);

// What to do with the field a path ends on: read it, or write a text into it.
struct Access {
  enum class Mode { Get, Set };
  Access() = default;  // reads
  Access(std::string_view valueText, const TextReader& textReader)
      : mode(Mode::Set), text(valueText), reader(&textReader) {}

  Mode mode = Mode::Get;
  std::string_view text;               // Set: the value as the driver wrote it
  const TextReader* reader = nullptr;  // Set: how that text reads as the field's type
  Json result;                         // Get: the value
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
    if (!access.reader->flag(access.text, value)) {
      access.error = path + " is a flag; expected true or false";
      return false;
    }
    return true;
  } else if constexpr (std::is_integral_v<T>) {
    long long parsed = 0;
    constexpr long long low = static_cast<long long>(std::numeric_limits<T>::min());
    constexpr long long high = static_cast<long long>(std::numeric_limits<T>::max());
    if (!access.reader->integer(access.text, low, high, parsed)) {
      access.error = path + " is an integer; expected a whole number from " + std::to_string(low) + " to " +
                     std::to_string(high);
      return false;
    }
    value = static_cast<T>(parsed);
    return true;
  } else if constexpr (std::is_floating_point_v<T>) {
    double parsed = 0;
    if (!access.reader->number(access.text, parsed)) {
      access.error = path + " is a number; expected a decimal such as 2.5 or 1e6";
      return false;
    }
    value = static_cast<T>(parsed);
    return true;
  } else if constexpr (std::is_same_v<T, std::string> || OptionalText<T>) {
    value = access.reader->text(access.text);
    return true;
  } else {
    static_assert(kUnsupported<T>, "describe: this field type is not supported");
  }
}

}  // namespace deepore::reflect
