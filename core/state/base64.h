// Standard Base64 (A-Z a-z 0-9 + /, "=" padding, no line breaks). Every store
// key name is encoded with it before it reaches the store, and the value
// cipher wraps its bytes in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace deepore {

struct Base64 {
  static std::string Encode(std::string_view bytes);
  // The bytes of a padded Base64 text; nothing when the text is not one
  // (a stray character, a length that is not a multiple of four, misplaced
  // padding).
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace deepore
