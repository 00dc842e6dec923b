// The balance simulator's speed and footprint: simulated frames per second of
// the active bot in the app (budget: 100 000 natively), and the heap a run
// holds after a simulated month.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include "app/sim/sim_run.h"

namespace deepore::sim {
namespace {

RunOptions benchOptions(double hours) {
  RunOptions o;
  o.hours = hours;
  o.sampleSeconds = 600;  // what `deepore sim` samples at
  o.dataDir = DEEPORE_BENCH_DATA;
  return o;
}

Policy shipped(const char* name) {
  Policy p;
  readPolicy(std::string(DEEPORE_BENCH_DATA) + "/policies/" + name + ".json", p);
  return p;
}

// Steady state: the active bot an hour into a new game (picks, smelts, perks
// and videos all under way), then one bot step (one frame, and the moves due
// in it) per iteration. The bot's panel and video frames count as frames.
void SimFrames(benchmark::State& state) {
  const Policy active = shipped("active");
  SimRun run(active, benchOptions(24 * 365));
  if (!run.error().empty()) {
    state.SkipWithError(run.error().c_str());
    return;
  }
  run.playUntil(1);
  const int64_t framesBefore = run.bot().counts().frames;
  for (auto _ : state) run.step();
  state.SetItemsProcessed(run.bot().counts().frames - framesBefore);
  state.counters["frames/s"] =
      benchmark::Counter(static_cast<double>(run.bot().counts().frames - framesBefore), benchmark::Counter::kIsRate);
}
BENCHMARK(SimFrames)->Unit(benchmark::kMicrosecond);

// A month of the casual bot (ten minutes in the app every waking hour), the
// heap in use before the run and at its end: what a long run keeps.
void SimMonthMemory(benchmark::State& state) {
  for (auto _ : state) {
    const std::size_t before = mallinfo2().uordblks;
    const Policy casual = shipped("casual");
    SimRun run(casual, benchOptions(30 * 24));
    while (!run.done()) run.step();
    const std::size_t after = mallinfo2().uordblks;
    state.counters["heap_MiB"] = static_cast<double>(after - before) / (1 << 20);
    state.counters["frames"] = static_cast<double>(run.bot().counts().frames);
  }
}
BENCHMARK(SimMonthMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace deepore::sim
