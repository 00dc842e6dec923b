/*
 * Declares the smelter table's fields and ranges to the reader, which checks each value before
 * storing it.
 */
#include "core/rules/smelter_rules.h"

#include <limits>

#include "core/rules/table_reader.h"

namespace deepore {

void SmelterLevel::describe(rules::TableReader& t) { t.field("batchCap", batchCap, rules::whole(1, 1e6)); }

void SmelterTable::describe(rules::TableReader& t) {
  t.field("batchCost", batchCost, rules::whole(1, std::numeric_limits<int32_t>::max()));
  t.field("batchSeconds", batchSeconds, rules::number(1, 1e7));
  t.field("upgradePrice", upgradePrice, rules::whole(0, 1e15));
  // At least one row, so a table read without refusal has a lastLevel() of 1 or more.
  t.rows("levels", levels, {1, kOreCount});
}

}  // namespace deepore
