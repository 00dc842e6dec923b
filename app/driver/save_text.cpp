// Writing and checking the save text (format in save_text.h). Reading checks
// everything before it answers, so a refused text is never half applied.
#include "app/driver/save_text.h"

#include <cstdint>
#include <set>

#include <nlohmann/json.hpp>

#include "core/state/base64.h"
#include "core/state/utf8.h"

namespace deepore::save_text {
namespace {

// The JSON kind the rest of the game uses: a second kind would be a second
// copy of the JSON code in the web module.
using Json = nlohmann::ordered_json;

// Text counts as valid when repairing it would change nothing, so this check and the repair used
// in refusals cannot disagree.
bool validUtf8(std::string_view text) { return utf8::repaired(text) == text; }

std::string entryName(std::size_t index, const std::string& key) {
  return "entry " + std::to_string(index + 1) + " (key \"" + key + "\")";
}

std::string damaged(const std::string& what) { return "damaged: " + what; }

// The text after the prefix up to the colon is the format number.
std::optional<std::string_view> payloadOf(std::string_view text, std::string& whyNot) {
  if (text.empty()) {
    whyNot = "there is no text; paste a whole save, which starts with " + std::string(kPrefix);
    return std::nullopt;
  }
  if (text.substr(0, kPrefix.size()) != kPrefix) {
    whyNot = "this is not a Deep Ore save (it does not start with " + std::string(kPrefix) + ")";
    return std::nullopt;
  }
  // The view is a copy, so trimming it leaves the caller's own view alone. The payload returned
  // still points into the caller's text, which must outlive it.
  text.remove_prefix(kPrefix.size());
  const std::size_t colon = text.find(':');
  const std::string_view number = text.substr(0, colon);
  // At most nine digits, so std::stol below cannot overflow: 999999999 fits even a 32-bit long.
  // Being non-empty also makes number.front() valid. Without a colon, number is the whole rest,
  // and the next test refuses it.
  const bool digits = !number.empty() && number.size() <= 9 &&
                      number.find_first_not_of("0123456789") == std::string_view::npos;
  if (colon == std::string_view::npos || !digits) {
    whyNot = damaged(std::string(kPrefix) + " is not followed by a format number and a colon");
    return std::nullopt;
  }
  const std::string current = std::to_string(kFormat);
  // Compared as text, so 01 is not format 1. A leading zero makes a number unknown whatever its
  // value: 2 is refused as newer, 0 and 02 as unknown.
  if (number != current) {
    const bool newer = number.front() != '0' && std::stol(std::string(number)) > kFormat;
    whyNot = (newer ? "made by a newer version (format " : "an unknown format (format ") + std::string(number) +
             "); this game reads format " + current;
    return std::nullopt;
  }
  return text.substr(colon + 1);
}

// One [KEY, VALUE] pair of the entries array.
std::optional<StoreEntry> entryOf(const Json& pair, std::size_t index, std::string& whyNot) {
  // The order matters: the size and kind are known before pair[0] is touched, because indexing a
  // const value that is no array, or past its end, is undefined in the JSON library.
  if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string()) {
    whyNot = damaged("entry " + std::to_string(index + 1) + " is not a pair of a key and a value");
    return std::nullopt;
  }
  StoreEntry entry{pair[0].get<std::string>(), int32_t{0}};
  const Json& value = pair[1];
  // The parser keeps non-negative integers as unsigned, and is_number_integer is true for those as
  // well. They are tested as uint64_t first, because 18446744073709551615 read as int64_t would
  // become -1 and pass the range check.
  if (value.is_string()) {
    entry.value = value.get<std::string>();
  } else if (value.is_number_unsigned() && value.get<uint64_t>() <= INT32_MAX) {
    entry.value = static_cast<int32_t>(value.get<uint64_t>());
  } else if (value.is_number_integer() && !value.is_number_unsigned() && value.get<int64_t>() >= INT32_MIN &&
             value.get<int64_t>() <= INT32_MAX) {
    entry.value = static_cast<int32_t>(value.get<int64_t>());
  } else if (value.is_number_integer()) {
    whyNot = damaged("the value of " + entryName(index, entry.key) + ", " + value.dump() +
                     ", is beyond a 32-bit int (-2147483648 to 2147483647)");
    return std::nullopt;
  } else {
    // Floating-point values land here, even 5.0, and so do integers too large for 64 bits, which
    // the parser stores as floating point.
    whyNot = damaged("the value of " + entryName(index, entry.key) + " is " + value.dump() +
                     ", neither an int nor a string");
    return std::nullopt;
  }
  return entry;
}

}  // namespace

std::optional<std::string> encode(const std::vector<StoreEntry>& entries, std::string& whyNot) {
  Json pairs = Json::array();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const StoreEntry& e = entries[i];
    const std::string* text = std::get_if<std::string>(&e.value);
    // Checked before dump(), which throws on bytes that are not UTF-8. The key is repaired for the
    // message, so the refusal itself is valid text.
    if (!validUtf8(e.key) || (text && !validUtf8(*text))) {
      whyNot = entryName(i, utf8::repaired(e.key)) + " holds bytes that are not UTF-8 text";
      return std::nullopt;
    }
    if (text)
      pairs.push_back(Json::array({e.key, *text}));
    else
      pairs.push_back(Json::array({e.key, std::get<int32_t>(e.value)}));
  }
  // An empty list gives {"entries":[]}, which decode accepts as a save with no entries. Keys must
  // be unique here, as decode refuses a repeat.
  const Json save = {{"entries", std::move(pairs)}};
  return std::string(kPrefix) + std::to_string(kFormat) + ":" + Base64::Encode(save.dump());
}

std::optional<std::vector<StoreEntry>> decode(std::string_view text, std::string& whyNot) {
  const std::optional<std::string_view> payload = payloadOf(text, whyNot);
  if (!payload) return std::nullopt;
  // Looked for before the Base64 is decoded, so a wrapped paste gets a refusal that names the line
  // break.
  if (payload->find_first_of("\r\n") != std::string_view::npos) {
    whyNot = damaged("it holds a line break; a save is one line, paste it whole");
    return std::nullopt;
  }
  const std::optional<std::string> bytes = Base64::Decode(*payload);
  if (!bytes) {
    whyNot = damaged("the text after the colon is not Base64 (a character was lost or changed in the copy)");
    return std::nullopt;
  }
  if (!validUtf8(*bytes)) {
    whyNot = damaged("its contents hold bytes that are not UTF-8 text");
    return std::nullopt;
  }
  // JSON lets a member repeat and keeps the last one; a save has one list only.
  int topMembers = 0;
  // Keys of the outermost object arrive at depth 1, so {"entries":[],"entries":[]} counts two,
  // although the parsed object would hold one. Returning true keeps what was parsed.
  const Json::parser_callback_t countMembers = [&](int depth, Json::parse_event_t event, Json&) {
    if (event == Json::parse_event_t::key && depth == 1) ++topMembers;
    return true;
  };
  const Json save = Json::parse(*bytes, countMembers, false);
  if (save.is_discarded()) {
    whyNot = damaged("its contents are not JSON");
    return std::nullopt;
  }
  if (!save.is_object() || topMembers != 1 || !save.contains("entries") || !save["entries"].is_array()) {
    whyNot = damaged("its contents are not {\"entries\":[[KEY,VALUE],...]} and nothing else");
    return std::nullopt;
  }
  std::vector<StoreEntry> entries;
  std::set<std::string, std::less<>> keys;
  const Json& pairs = save["entries"];
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    std::optional<StoreEntry> entry = entryOf(pairs[i], i, whyNot);
    if (!entry) return std::nullopt;
    if (!keys.insert(entry->key).second) {
      whyNot = damaged(entryName(i, entry->key) + " repeats a key");
      return std::nullopt;
    }
    entries.push_back(std::move(*entry));
  }
  return entries;
}

}  // namespace deepore::save_text
