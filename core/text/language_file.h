// Reading a language file: a UTF-8 JSON object with one member per table of
// Language, each a list of texts holding at least the table's entries. Other
// members are ignored; longer lists are kept as they are.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/text/language.h"

namespace deepore {

// The language the file holds, or nothing with `why` saying what is wrong
// ("table MeltSample has 120 entries; at least 128 are needed").
std::optional<Language> parseLanguage(std::string_view text, std::string& why);

}  // namespace deepore
