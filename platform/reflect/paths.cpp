/*
 * Carries the non-template half of path resolution: joining segments, matching names, checking
 * indexes and reading or writing a handle's member. The templates in the header recurse through
 * the fields and call these at each step; a failure leaves its message in access.error and returns
 * false.
 */
#include "platform/reflect/paths.h"

#include "platform/reflect/handle_members.h"

namespace deepore::reflect {

std::string joinPath(std::string_view where, const Segment& segment) {
  if (segment.name.empty()) return std::string(where) + "[" + std::to_string(segment.index) + "]";
  if (where.empty()) return segment.name;
  return std::string(where) + "." + segment.name;
}

bool FieldFinder::takes(const char* name) {
  // Recorded before the early return, so a failed search can list every field, not just those up
  // to some point.
  names.emplace_back(name);
  if (found || segment.name != name) return false;
  found = true;
  return true;
}

// For a list of 3, index 2 passes, while index 3 or a field name is refused with a message
// offering [0] to [2].
bool isElement(const Segment& next, std::size_t size, std::string_view where, Access& access) {
  if (next.name.empty() && next.index >= 0 && static_cast<std::size_t>(next.index) < size) return true;
  const std::string path(where);
  access.error = path + " has " + std::to_string(size) + " elements; name one as " + path + "[0] to " + path + "[" +
                 std::to_string(size == 0 ? 0 : size - 1) + "]";
  return false;
}

bool accessHandle(UiState* state, UiKind kind, std::string_view member, std::string_view where, Access& access) {
  const HandleMember* found = nullptr;
  std::vector<std::string> names;
  for (const HandleMember& m : handleMembers(kind)) {
    names.emplace_back(m.name);
    if (!found && member == m.name) found = &m;
  }
  if (!found) {
    access.error = std::string(where) + " is a " + uiKindName(kind) + "; its members are " + listNames(names);
    return false;
  }
  if (!state) {
    access.error = std::string(where) + " is not bound to the scene's UI";
    return false;
  }
  if (access.mode == Access::Mode::Get) {
    access.result = found->read(*state);
    return true;
  }
  const std::string path = std::string(where) + "." + std::string(member);
  if (!found->write) {
    access.error = path + " is kept by the UI and cannot be set";
    return false;
  }
  if (!found->write(*state, access.text, *access.reader)) {
    access.error = path + " " + found->expected;
    return false;
  }
  // Set only after a successful write, even if the value stayed the same.
  state->changed = true;
  return true;
}

}  // namespace deepore::reflect
