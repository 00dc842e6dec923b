// Which file holds which table, and reading them all.
#include <nlohmann/json.hpp>

#include "core/rules/game_rules.h"
#include "core/rules/table_reader.h"

namespace deepore {
namespace {

// Pairs a path with a plain function pointer, so that tables of different types fit in one
// constexpr list.
struct RuleFile {
  const char* path;
  void (*read)(GameRules& rules, rules::TableReader& reader);
};

// One instance per member pointer: readTable<&GameRules::ores> calls rules.ores.describe(reader),
// and so has the signature RuleFile wants.
template <auto Table>
void readTable(GameRules& rules, rules::TableReader& reader) {
  (rules.*Table).describe(reader);
}

// Files are read in this order and the first refusal ends the reading, so of two bad files the
// upper one is reported.
constexpr RuleFile kRuleFiles[] = {
    {"rules/ores.json", readTable<&GameRules::ores>},
    {"rules/depth_bands.json", readTable<&GameRules::depthBands>},
    {"rules/auto_miners.json", readTable<&GameRules::autoMiners>},
    {"rules/levels.json", readTable<&GameRules::levels>},
    {"rules/smelter.json", readTable<&GameRules::smelter>},
    {"rules/perks.json", readTable<&GameRules::perks>},
    {"rules/bonuses.json", readTable<&GameRules::bonuses>},
    {"rules/shop.json", readTable<&GameRules::shop>},
};

// Returns the refusal, or an empty string once the table is read.
std::string readFile(const Files& files, const RuleFile& file, GameRules& rules) {
  const std::string path = file.path;
  const std::optional<std::string> text = files.read(path);
  if (!text) return path + ": the file is missing; the game reads this table from it";
  // With exceptions turned off, a syntax error yields a discarded value, which the next line
  // tests.
  const rules::Json json = rules::Json::parse(*text, nullptr, false);
  if (json.is_discarded()) return path + ": the file is not JSON; expected one table of fields, in JSON";
  if (!json.is_object()) return path + ": the file holds " + json.dump() + "; expected one table of fields";
  // The reader keeps a reference to `json`, so `json` must outlive it.
  rules::TableReader reader(path, json);
  reader.read([&](rules::TableReader& table) { file.read(rules, table); });
  return reader.error();
}

}  // namespace

std::vector<std::string> ruleFiles() {
  std::vector<std::string> out;
  for (const RuleFile& file : kRuleFiles) out.emplace_back(file.path);
  return out;
}

// A refusal drops the half-filled rules: the caller gets either complete rules and no error, or
// null and the reason.
RulesRead readGameRules(const Files& files) {
  auto rules = std::make_shared<GameRules>();
  for (const RuleFile& file : kRuleFiles)
    if (std::string error = readFile(files, file, *rules); !error.empty()) return {nullptr, std::move(error)};
  return {std::move(rules), {}};
}

}  // namespace deepore
