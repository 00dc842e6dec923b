// Operations by name, from the describe list: a control, a tap or the
// driver's press calls one with no argument, an integer or a text, and the
// scene set-up checks beforehand that the call is possible.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/reflect/describe.h"

namespace deepore::reflect {

using OpArg = std::variant<std::monostate, int32_t, std::string>;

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

}  // namespace deepore::reflect
