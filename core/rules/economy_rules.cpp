// The fields of the shop's, the perks' and the bonuses' tables, with their ranges.
#include "core/rules/economy_rules.h"

#include <cmath>
#include <limits>

#include "core/rules/table_reader.h"

namespace deepore {
namespace {

using rules::number;
using rules::TableReader;
using rules::whole;

// A double holds every int32_t exactly, so this bound is not rounded.
constexpr double kMostInt = std::numeric_limits<int32_t>::max();
constexpr double kDay = 86400;
constexpr double kMostFactor = 1e6;

}  // namespace

// A price doubles with each purchase, so one of 0 would stay 0 for good; hence the minimum of 1.
void ShopTable::describe(TableReader& t) { t.field("startingPrices", startingPrices, whole(1, kMostInt)); }

void PerkLevel::describe(TableReader& t) {
  // A level may be free, but its multiplier never drops below 1, which keeps bonusShown from going
  // negative.
  t.field("price", price, whole(0, kMostInt));
  t.field("multiplier", multiplier, number(1, kMostFactor));
}

// 1.05 shows 5 (%).
int32_t PerkLevel::bonusShown() const { return static_cast<int32_t>(std::lround((multiplier - 1) * 100)); }

// The countdowns step whole seconds.
void PickBoost::describe(TableReader& t) {
  // The fields are floats, yet whole seconds up to 86400 fit a float exactly.
  t.field("activeSeconds", activeSeconds, whole(1, kDay));
  t.field("cooldownSeconds", cooldownSeconds, whole(1, kDay));
}

void PerkTable::describe(TableReader& t) {
  t.rows("levels", levels);
  t.table("pickBoost", pickBoost);
}

void TapBonus::describe(TableReader& t) {
  t.field("seconds", seconds, whole(1, kDay));
  t.field("powerFactor", powerFactor, number(1, kMostFactor));
}

// The seconds left are divided by this factor: at least 1 rules out a division by zero and a bonus
// that lengthens the smelt.
void SmelterBonus::describe(TableReader& t) { t.field("speedFactor", speedFactor, number(1, kMostFactor)); }

void MoneyBonus::describe(TableReader& t) { t.field("money", money, number(0, 1e15)); }

void BonusTable::describe(TableReader& t) {
  t.table("tapBonus", tapBonus);
  t.table("smelterBonus", smelterBonus);
  t.table("moneyBonus", moneyBonus);
}

}  // namespace deepore
