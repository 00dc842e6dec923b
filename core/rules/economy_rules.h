// The rule tables of the shop, the perks and the rewarded bonuses, each read
// from its file of data/rules/ (rule_files.cpp).
#pragma once

#include <array>
#include <cstdint>

#include "core/state/keys.h"
#include "core/state/ores.h"

namespace deepore {

namespace rules {
class TableReader;
}

// shop.json: the first price of each pick, in smelted units of its ore; it
// doubles with every purchase. A fresh game starts from these; a stored game
// restores its own.
struct ShopTable {
  std::array<int32_t, kOreCount> startingPrices{};
  void describe(rules::TableReader& t);
};

// perks.json: the same for every line: level n costs levels[n - 1].price
// perk points and sets the line's multiplier to its multiplier; the panel
// shows the bonus as the multiplier's gain in whole per cent.
struct PerkLevel {
  int32_t price = 0;
  double multiplier = 1;
  void describe(rules::TableReader& t);
  int32_t bonusShown() const;
};

// The pick perk's timed boost: tap power times the pick multiplier for
// activeSeconds, then a cooldown before the button returns.
struct PickBoost {
  float activeSeconds = 0;
  float cooldownSeconds = 0;
  void describe(rules::TableReader& t);
};

struct PerkTable {
  std::array<PerkLevel, kPerkLevels> levels{};
  PickBoost pickBoost;
  void describe(rules::TableReader& t);
};

// bonuses.json: what a rewarded video watched to the end gives.
struct TapBonus {
  float seconds = 0;       // how long tap power is multiplied
  double powerFactor = 1;  // what it is multiplied by
  void describe(rules::TableReader& t);
};

struct SmelterBonus {
  double speedFactor = 1;  // the running smelt's seconds left are divided by it, its seconds done multiplied
  void describe(rules::TableReader& t);
};

struct MoneyBonus {
  double money = 0;
  void describe(rules::TableReader& t);
};

struct BonusTable {
  TapBonus tapBonus;
  SmelterBonus smelterBonus;
  MoneyBonus moneyBonus;
  void describe(rules::TableReader& t);
};

}  // namespace deepore
