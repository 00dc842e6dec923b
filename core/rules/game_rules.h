// Every tuning value of the game, in one set of typed tables read from the
// rule files of data/rules/ (one file per table; data/rules/README.md says
// what each field is). The session reads them once, before the game starts,
// and the scenes hand each component the part it needs; nothing changes
// them while the game runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/rules/economy_rules.h"
#include "core/rules/mining_rules.h"
#include "core/rules/smelter_rules.h"
#include "platform/files.h"

namespace deepore {

struct GameRules {
  OreTable ores;
  DepthBandTable depthBands;
  AutoMinerTable autoMiners;
  LevelTable levels;
  SmelterTable smelter;
  PerkTable perks;
  BonusTable bonuses;
  ShopTable shop;
};

// The rules read, or why not: the first refusal, naming the file and the
// field ("rules/ores.json: ores[3].fullHp is 0; expected ...").
struct RulesRead {
  std::shared_ptr<const GameRules> rules;
  std::string error;
};

// The rule files' paths in the data folder, in the order they are read.
std::vector<std::string> ruleFiles();

// Reads every rule file from `files`; every one must be there and sound.
RulesRead readGameRules(const Files& files);

}  // namespace deepore
