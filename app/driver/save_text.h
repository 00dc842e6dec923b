// The whole save as one line of text, for the player to copy out of the game
// and paste back in (a backup, another device). Format 1:
//
//   DEEPORE-SAVE-1:<Base64 of {"entries":[[KEY,VALUE],...]}>
//
// KEY is a store key as stored (encoded); VALUE is a JSON integer for an int
// entry or a JSON string for a string entry. The Base64 is the store keys'
// alphabet, padded, with no line breaks, so the text survives copy and paste.
// A later format would be DEEPORE-SAVE-2:, and this game refuses it by name.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store.h"

namespace deepore::save_text {

inline constexpr std::string_view kPrefix = "DEEPORE-SAVE-";
inline constexpr int kFormat = 1;

// The text of these entries. Nothing, and `whyNot` says which entry, when a
// key or a string value is not valid UTF-8 (JSON text cannot carry it).
std::optional<std::string> encode(const std::vector<StoreEntry>& entries, std::string& whyNot);

// The entries of a save text, checked whole: a known prefix and format, valid
// Base64, UTF-8 and JSON of exactly the shape above, every value an int of 32
// bits or a string, no key twice. Nothing, and `whyNot` says what is wrong,
// for anything else.
std::optional<std::vector<StoreEntry>> decode(std::string_view text, std::string& whyNot);

}  // namespace deepore::save_text
