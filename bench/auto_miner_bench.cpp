// Coming back to owned auto-miners after a long time away, as a player meets
// it: the game on the mining screen with the shipped settings is suspended,
// the wall clock moves on, the game resumes, and frames of 1/60 s run until
// no owned miner has a cycle owed. Each frame catches up as many rounds of
// cycles as its budget (mining.autoMinerCyclesPerFrame) allows.
//
// Counters: frames (until caught up), max_frame_ms (the longest of them, over
// every iteration), cycles (run per iteration) and ns_per_cycle; the time is
// that of the frames alone, without the set-up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "app/driver/session.h"
#include "core/rules/game_rules.h"
#include "core/mining/game.h"
#include "core/state/keys.h"
#include "core/state/timer_auto.h"
#include "engine/engine.h"

namespace deepore {
namespace {

constexpr double kWeek = 7 * 86400.0;
constexpr double kTenYears = 315576000;  // 3652.5 days

template <class T>
T& component(drive::Session& session, const char* name) {
  return *static_cast<T*>(session.engine().find(name));
}

bool ok(const std::string& answer) { return answer.rfind("{\"ok\":true", 0) == 0; }

// A new game on the mining screen owning miners 1..miners, `seconds` away and
// just resumed. Empty when set, else what failed.
std::string comeBackAfter(drive::Session& session, int miners, double seconds) {
  for (const char* line : {"scene first", "scene mining", "frame"})
    if (!ok(session.run(line))) return std::string("\"") + line + "\" was refused";
  for (int miner = 1; miner <= miners; ++miner)  // as their purchases leave them
    session.engine().store().setString(autoMinerKey(miner).encoded(), autoMinerValue(miner));
  for (const std::string& line : {std::string("suspend"), "clock +" + std::to_string(seconds), std::string("resume")})
    if (!ok(session.run(line))) return "\"" + line + "\" was refused";
  if (!component<Game>(session, "Game").autoMinersCatchingUp()) return "nothing is owed after the resumption";
  return {};
}

void catchUp(benchmark::State& state, double seconds) {
  const int miners = static_cast<int>(state.range(0));
  drive::Options options;
  options.dataDir = DEEPORE_BENCH_DATA;
  int64_t frames = 0, cycles = 0;
  double maxFrame = 0, allFrames = 0;
  for (auto _ : state) {
    drive::Session session(options);
    if (const std::string why = session.startError().empty() ? comeBackAfter(session, miners, seconds)
                                                               : session.startError();
        !why.empty()) {
      state.SkipWithError(why.c_str());
      return;
    }
    Game& game = component<Game>(session, "Game");
    auto& timers = component<TimerAuto>(session, "TimerAuto");
    double owedBefore = 0;
    for (int miner = 1; miner <= miners; ++miner) owedBefore += timers.owed(miner);
    // One round a frame would be the slowest a game could be; more than that
    // means the catch-up does not end.
    const int64_t mostFrames = static_cast<int64_t>(seconds / session.rules()->autoMiners.cycleSeconds) + 2;
    double total = 0;
    frames = 0;
    while (game.autoMinersCatchingUp()) {
      if (frames == mostFrames) {
        state.SkipWithError("the auto-miners never caught up");
        return;
      }
      const auto start = std::chrono::steady_clock::now();
      session.frame(1.0 / 60);
      const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      total += took;
      maxFrame = std::max(maxFrame, took);
      ++frames;
    }
    state.SetIterationTime(total);
    allFrames += total;
    double owedAfter = 0;
    for (int miner = 1; miner <= miners; ++miner) owedAfter += timers.owed(miner);
    cycles = static_cast<int64_t>((owedBefore - owedAfter) / session.rules()->autoMiners.cycleSeconds + 0.5);
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["max_frame_ms"] = maxFrame * 1e3;
  state.counters["cycles"] = static_cast<double>(cycles);
  // The library's rate counters divide by CPU time, which here holds the
  // set-up too: worked out from the frames' own time instead.
  if (cycles > 0 && state.iterations() > 0)
    state.counters["ns_per_cycle"] =
        allFrames * 1e9 / static_cast<double>(state.iterations()) / static_cast<double>(cycles);
}

// A week away: 10 080 cycles for each owned miner.
void WeekAwayCatchUp(benchmark::State& state) { catchUp(state, kWeek); }
BENCHMARK(WeekAwayCatchUp)->Arg(1)->Arg(8)->UseManualTime()->Unit(benchmark::kMillisecond);

// Ten years away: 5 259 600 cycles for each, more than one frame's budget.
void TenYearsAwayCatchUp(benchmark::State& state) { catchUp(state, kTenYears); }
BENCHMARK(TenYearsAwayCatchUp)->Arg(8)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace deepore
