/*
 * Ties each of two records to its fields through one binding used for both loading and saving, so
 * the two directions share the same order. Loading happens once, at creation; pausing, resuming,
 * quitting and SetParams then write both records. A load that stops early has its text copied
 * aside at once, ahead of those writes.
 */
#include "core/state/resource.h"

#include "core/state/store_key.h"

namespace deepore {
namespace {

const StoreKey& valueKey() {
  static const StoreKey key("Value");
  return key;
}
const StoreKey& updateValueKey() {
  static const StoreKey key("UpdateValue");
  return key;
}

}  // namespace

std::span<double> Resource::stock(int ore) {
  switch (ore) {
// Each case returns a view of the field itself, so writes through the span change the stock. Its
// length is that ore's slot count: 4 for Gold, 2 for Iron.
#define DEEPORE_ORE_CASE(name) \
  case ore::name:              \
    return name;
    DEEPORE_ORES(DEEPORE_ORE_CASE)
#undef DEEPORE_ORE_CASE
    default:
      // An index outside 0..21 gives an empty span; callers that subscript the result must pass a
      // real ore.
      return {};
  }
}

// Each record loads on its own: a bad "Value" does not keep a sound
// "UpdateValue" from loading. Both are rewritten only when every field that
// was stored came back.
void Resource::onCreate() {
  const bool hadValue = hasKey(store(), valueKey());
  const bool hadUpdateValue = hasKey(store(), updateValueKey());
  // An absent record counts as complete: a first run writes nothing, while one sound record
  // without the other causes both to be written.
  const bool valueComplete = !hadValue || GetValues();
  const bool updateValueComplete = !hadUpdateValue || GetValues2();
  if ((hadValue || hadUpdateValue) && valueComplete && updateValueComplete) {
    SetValues();
    SetValues2();
  }
}

void Resource::onPause(bool) {
  SetValues();
  SetValues2();
}

void Resource::onQuit() {
  SetValues();
  SetValues2();
}

void Resource::SetParams() {
  SetValues();
  SetValues2();
}

bool Resource::GetValues() {
  const LoadResult result = loadRecord(store(), valueKey(), Sv, [this](auto& v) { bindValues(v); });
  keepIncompleteLoad(store(), log(), name(), valueKey(), result);
  return result.complete;
}

void Resource::SetValues() { saveRecord(store(), valueKey(), Sv, [this](auto& v) { bindValues(v); }); }

bool Resource::GetValues2() {
  const LoadResult result = loadRecord(store(), updateValueKey(), Usv, [this](auto& v) { bindUpdateValues(v); });
  keepIncompleteLoad(store(), log(), name(), updateValueKey(), result);
  return result.complete;
}

void Resource::SetValues2() { saveRecord(store(), updateValueKey(), Usv, [this](auto& v) { bindUpdateValues(v); }); }

}  // namespace deepore
