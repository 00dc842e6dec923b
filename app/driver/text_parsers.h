// How the driver reads the words of its commands: flags, whole numbers,
// decimals, texts and field paths, each taken whole (nothing may trail) and
// in the "C" locale. The native command, the balance simulator and the page
// read their own options and arguments with them too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/paths.h"
#include "platform/reflect/text_reader.h"

namespace deepore::drive {

// Spaces and tabs off both ends, and line ends off the end.
std::string_view trim(std::string_view text);

bool parseBool(std::string_view text, bool& out);  // true or false
bool parseInteger(std::string_view text, long long low, long long high, long long& out);
bool parseNumber(std::string_view text, double& out);  // a finite decimal: 2.5, -1e6
std::string parseText(std::string_view text);          // a JSON string literal, or the text as it stands

// "Stone.Obj[3].Stones[1]" -> Stone, Obj, [3], Stones, [1]. False with an error
// for a malformed path.
bool parsePath(std::string_view path, std::vector<reflect::Segment>& out, std::string& error);

// The parsers above, for a `set` of a field or a handle member.
const reflect::TextReader& textReader();

}  // namespace deepore::drive
