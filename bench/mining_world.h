// The mining scene over a given store, run headless for the benchmarks: its
// first frame has run.
#pragma once

#include <memory>
#include <string>

#include "core/scenes/scenes.h"
#include "engine/buffered_log.h"
#include "engine/engine.h"
#include "engine/folder_files.h"
#include "engine/manual_clock.h"
#include "engine/memory_store.h"

namespace deepore::bench {

// The shipped rule tables, read once.
inline std::shared_ptr<const GameRules> shippedRules() {
  static const std::shared_ptr<const GameRules> rules = readGameRules(FolderFiles(DEEPORE_BENCH_DATA)).rules;
  return rules;
}

struct MiningWorld {
  ManualClock clock;
  BufferedLog log;
  FolderFiles files{""};
  std::unique_ptr<Engine> engine;

  explicit MiningWorld(KeyValueStore& store) {
    engine = std::make_unique<Engine>(gameScenes(shippedRules()), EngineServices{&store, &clock, &log, &files, 1});
    engine->load("mining");
    engine->frame(1.0 / 60);
  }
  template <class T>
  T& get(const char* name) {
    return static_cast<T&>(*engine->find(name));
  }
};

}  // namespace deepore::bench
