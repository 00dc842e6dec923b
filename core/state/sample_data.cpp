#include "core/state/sample_data.h"

#include "core/state/store_key.h"

namespace deepore {
namespace {

const StoreKey& recordKey() {
  static const StoreKey key("MeltDownData");
  return key;
}

}  // namespace

// Loading never rewrites the record: a damaged one stays until the next save.
void SampleData::onCreate() { DataLoader(); }
void SampleData::onPause(bool) { DataSaver(); }
void SampleData::onQuit() { DataSaver(); }
void SampleData::SetData() { DataSaver(); }

// A record without the batch count (written before it was kept) loads whole:
// the count stays 0, which the smelter reads as "not known".
void SampleData::DataLoader() {
  const LoadResult result = loadRecord(store(), recordKey(), Sample, [this](auto& v) { bindSample(v); });
  keepIncompleteLoad(store(), log(), name(), recordKey(), result);
  if (!result.existed || !Sample.EncryptCount) return;
  RecordLoader count;
  bindRunCount(count);
  keepIncompleteLoad(store(), log(), name(), recordKey(), {true, count.complete(), "the batch count: " + count.failure()});
}

void SampleData::DataSaver() {
  saveRecord(store(), recordKey(), Sample, [this](auto& v) {
    bindSample(v);
    bindRunCount(v);
  });
}

}  // namespace deepore
