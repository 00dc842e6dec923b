// The mining screen's frame step in steady state: a stone on screen, no tap.
// Budget: 0.1 % of a 60 Hz frame (17 µs).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "bench/mining_world.h"
#include "core/state/resource.h"

namespace deepore {
namespace {

void MiningFrameStep(benchmark::State& state) {
  MemoryStore store;
  bench::MiningWorld world(store);
  Engine& engine = *world.engine;
  auto& resource = world.get<Resource>("Resource");
  for (int ore = 0; ore < kOreCount; ++ore) resource.stock(ore)[0] = 1000 + ore;
  resource.Metr = 12345;
  for (auto _ : state) engine.frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MiningFrameStep);

}  // namespace
}  // namespace deepore
