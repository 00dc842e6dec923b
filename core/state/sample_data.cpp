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

void SampleData::DataLoader() {
  const LoadResult result = loadRecord(store(), recordKey(), Sample, [this](auto& v) { bindSample(v); });
  logIncompleteLoad(log(), name(), recordKey(), result);
}

void SampleData::DataSaver() { saveRecord(store(), recordKey(), Sample, [this](auto& v) { bindSample(v); }); }

}  // namespace deepore
