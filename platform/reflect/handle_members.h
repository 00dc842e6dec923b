// What each kind of UI handle shows, member by member: one table per kind,
// walked by a handle's JSON (the driver's get and dump, the page's changes)
// and by the driver's set of one member.
#pragma once

#include <span>
#include <string_view>

#include "platform/reflect/json.h"
#include "platform/reflect/text_reader.h"
#include "platform/ui.h"

namespace deepore::reflect {

struct HandleMember {
  const char* name;
  Json (*read)(const UiState& state);
  // Writes the member from a text; false when the text is not such a value.
  // nullptr: the UI keeps the member and it cannot be set.
  bool (*write)(UiState& state, std::string_view text, const TextReader& reader);
  const char* expected;  // what a refused text is told, after the member's path
};

// The members of a kind, in the order its JSON lists them.
std::span<const HandleMember> handleMembers(UiKind kind);

}  // namespace deepore::reflect
