/*
 * Moves one record between the store and the fields through a single binding. When a load stops
 * early, the text is copied aside at once, because the next pause, quit or SetValue writes over
 * the record.
 */
#include "core/state/resource_value.h"

#include "core/state/store_key.h"

namespace deepore {
namespace {

const StoreKey& recordKey() {
  static const StoreKey key("SetHeshValue");
  return key;
}

}  // namespace

void ResourceValue::onBegin() { GetValues(); }
void ResourceValue::onPause(bool) { SetValues(); }
void ResourceValue::onQuit() { SetValues(); }
void ResourceValue::SetValue() { SetValues(); }

void ResourceValue::GetValues() {
  const LoadResult result = loadRecord(store(), recordKey(), Saver, [this](auto& v) { bindValues(v); });
  keepIncompleteLoad(store(), log(), name(), recordKey(), result);
}

void ResourceValue::SetValues() { saveRecord(store(), recordKey(), Saver, [this](auto& v) { bindValues(v); }); }

}  // namespace deepore
