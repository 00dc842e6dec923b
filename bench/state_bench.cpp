// Costs of the store and of the save records: what a suspension pays.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "bench/mining_world.h"
#include "core/state/resource.h"
#include "core/state/store_key.h"
#include "engine/sqlite_store.h"

namespace deepore {
namespace {

// The mining scene with a full shop and every stock slot in use.
struct Mining : bench::MiningWorld {
  explicit Mining(KeyValueStore& store) : MiningWorld(store) {
    Resource& r = resource();
    for (int ore = 0; ore < kOreCount; ++ore)
      for (double& slot : r.stock(ore)) slot = 123456.789 * (ore + 1);
    for (int i = 0; i < kShopItems; ++i) {
      r.Costs[i] = 1 << (i % 30);
      r.BuyText[i] = "Buy";
      r.PriceText[i] = std::to_string(r.Costs[i]);
      r.UpgradeText[i] = "+" + std::to_string(i);
    }
  }
  Resource& resource() { return get<Resource>("Resource"); }
};

// A fresh store file for one benchmark, removed with its journal files after it.
struct TempStoreFile {
  std::string path = (std::filesystem::temp_directory_path() / "deepore_bench.db").string();
  TempStoreFile() { remove(); }
  ~TempStoreFile() { remove(); }
  void remove() const {
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
  }
};

void StoreHasKeyEncoded(benchmark::State& state) {
  MemoryStore store;
  const StoreKey key("NotificationResouerce17");
  store.setString(key.encoded(), "NotificationRes17");
  for (auto _ : state) benchmark::DoNotOptimize(store.hasKey(key.encoded()));
}
BENCHMARK(StoreHasKeyEncoded);

void SqliteHasKeyEncoded(benchmark::State& state) {
  const TempStoreFile file;
  SqliteStore store(file.path);
  const StoreKey key("NotificationResouerce17");
  store.setString(key.encoded(), "NotificationRes17");
  store.commit();
  for (auto _ : state) benchmark::DoNotOptimize(store.hasKey(key.encoded()));
}
BENCHMARK(SqliteHasKeyEncoded);

// Enciphering every field of "Value" and writing its JSON, in memory.
void ValueRecordWrite(benchmark::State& state) {
  MemoryStore store;
  Mining mining(store);
  for (auto _ : state) mining.resource().SetParams();
}
BENCHMARK(ValueRecordWrite);

// Parsing and deciphering "Value" as a new scene does.
void ValueRecordRead(benchmark::State& state) {
  MemoryStore store;
  Mining mining(store);
  Resource& r = mining.resource();
  r.SetParams();
  const StoreKey key("Value");
  for (auto _ : state) {
    const LoadResult result = loadRecord(store, key, r.Sv, [&r](auto& v) { r.bindValues(v); });
    if (!result.complete) state.SkipWithError("the record did not load");
  }
}
BENCHMARK(ValueRecordRead);

// A whole suspension notice on the SQLite file: every record written and
// committed.
void SuspendOnSqlite(benchmark::State& state) {
  const TempStoreFile file;
  SqliteStore store(file.path);
  Mining mining(store);
  for (auto _ : state) {
    mining.engine->pause(true);
    mining.engine->pause(false);
  }
  state.SetLabel("two notices per iteration");
}
BENCHMARK(SuspendOnSqlite);

}  // namespace
}  // namespace deepore
