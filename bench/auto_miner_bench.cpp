// Catching up after a week away: every owned auto-miner is owed 604800
// seconds, 10080 cycles, and runs one cycle per frame until less than a
// cycle is left. Reports the frames it takes and the time per frame.
#include <benchmark/benchmark.h>

#include "bench/mining_world.h"
#include "core/state/keys.h"
#include "core/state/timer_auto.h"

namespace deepore {
namespace {

void WeekAwayCatchUp(benchmark::State& state) {
  const int miners = static_cast<int>(state.range(0));
  double frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    MemoryStore store;
    bench::MiningWorld world(store);
    Engine& engine = *world.engine;
    auto& timers = world.get<TimerAuto>("TimerAuto");
    for (int miner = 1; miner <= miners; ++miner) {
      store.setString(autoMinerKey(miner).encoded(), autoMinerValue(miner));
      timers.owed(miner) = 7 * 24 * 3600;
    }
    state.ResumeTiming();
    int run = 0;
    while (timers.owed(1) >= 60) {
      engine.frame(1.0 / 60);
      ++run;
    }
    frames = run;
  }
  state.counters["frames"] = frames;
  state.counters["per_frame_us"] =
      benchmark::Counter(frames, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert,
                         benchmark::Counter::kIs1000);
}
BENCHMARK(WeekAwayCatchUp)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace deepore
