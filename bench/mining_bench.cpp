// The mining screen's frame step in steady state: a stone on screen, no tap.
// Budget: 0.1 % of a 60 Hz frame (17 µs).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "core/scenes/scenes.h"
#include "core/state/resource.h"
#include "engine/buffered_log.h"
#include "engine/engine.h"
#include "engine/folder_files.h"
#include "engine/manual_clock.h"
#include "engine/memory_store.h"

namespace deepore {
namespace {

void MiningFrameStep(benchmark::State& state) {
  MemoryStore store;
  ManualClock clock;
  BufferedLog log;
  FolderFiles files{""};
  Engine engine(gameScenes(), EngineServices{&store, &clock, &log, &files, 1});
  engine.load("mining");
  engine.frame(1.0 / 60);
  auto& resource = static_cast<Resource&>(*engine.find("Resource"));
  for (int ore = 0; ore < kOreCount; ++ore) resource.stock(ore)[0] = 1000 + ore;
  resource.Metr = 12345;
  for (auto _ : state) engine.frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MiningFrameStep);

}  // namespace
}  // namespace deepore
