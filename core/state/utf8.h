// UTF-8 as the game reads text it did not write itself.
#pragma once

#include <string>
#include <string_view>

namespace deepore::utf8 {

// The bytes as UTF-8 text: every ill-formed sequence (a stray continuation
// byte, a truncated or overlong sequence, a surrogate, a code point above
// U+10FFFF) becomes one U+FFFD per maximal invalid subpart.
std::string repaired(std::string_view bytes);

}  // namespace deepore::utf8
