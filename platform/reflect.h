// What the engine and the driver do with a component, derived from its
// `describe` list: one table of functions per component type, made when a
// scene adds the component (platform/scene.h). The list is declared once per
// component; everything derives from it, so nothing is kept in step by hand.
//
//   platform/reflect/describe.h        which field types a describe list may hold
//   platform/reflect/json.h            field values as JSON
//   platform/reflect/paths.h           "Obj[3].Stones[1].active" resolved, read and written
//   platform/reflect/handle_members.h  what each kind of UI handle shows, member by member
//   platform/reflect/operations.h      operations by name, with no argument, an integer or a text
//   platform/reflect/handle_binding.h  naming and binding every UI handle field
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/reflect/handle_binding.h"
#include "platform/reflect/json.h"
#include "platform/reflect/operations.h"
#include "platform/reflect/paths.h"

namespace deepore::reflect {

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
