#include "core/text/language_file.h"

#include <nlohmann/json.hpp>

namespace deepore {
namespace {

// The JSON kind the rest of the game uses: a second kind would be a second
// copy of the JSON code in the web module.
using Json = nlohmann::ordered_json;

// Fills each table of a new Language from the file, checking it against the
// size the new record gives it (the entries the screens read).
struct TableReader {
  const Json& file;
  std::string& why;

  void field(const char* name, Language::Table& table) {
    if (!why.empty()) return;
    const auto member = file.find(name);
    if (member == file.end()) {
      why = std::string("has no table ") + name;
      return;
    }
    if (!member->is_array()) {
      why = std::string("table ") + name + " is not a list of texts";
      return;
    }
    if (member->size() < table.size()) {
      why = std::string("table ") + name + " has " + std::to_string(member->size()) + " entries; at least " +
            std::to_string(table.size()) + " are needed";
      return;
    }
    Language::Table read;
    read.reserve(member->size());
    for (const Json& entry : *member) {
      if (!entry.is_string()) {
        why = std::string("table ") + name + " entry " + std::to_string(read.size()) + " is not a text";
        return;
      }
      read.push_back(entry.get<std::string>());
    }
    table = std::move(read);
  }
};

}  // namespace

std::optional<Language> parseLanguage(std::string_view text, std::string& why) {
  why.clear();
  // Without exceptions (the web build): a bad file parses to a discarded value.
  const Json file = Json::parse(text.begin(), text.end(), nullptr, false);
  if (file.is_discarded()) {
    why = "is not valid UTF-8 JSON";
    return std::nullopt;
  }
  if (!file.is_object()) {
    why = "is not a JSON object of tables";
    return std::nullopt;
  }
  Language language;
  TableReader reader{file, why};
  language.describe(reader);
  if (!why.empty()) return std::nullopt;
  return language;
}

}  // namespace deepore
