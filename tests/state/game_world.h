// The game's scenes over a memory store that outlives restarts, for tests of
// what the state components store and restore.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/scenes/scenes.h"
#include "core/state/base64.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"
#include "core/state/deleted_old_key.h"
#include "engine/buffered_log.h"
#include "engine/engine.h"
#include "engine/folder_files.h"
#include "engine/manual_clock.h"
#include "engine/memory_store.h"

namespace deepore::testing {

using Json = nlohmann::ordered_json;

struct GameWorld {
  MemoryStore store;
  ManualClock clock;
  BufferedLog log;
  FolderFiles files{""};
  std::unique_ptr<Engine> engine;

  // A new process: loads the scene and runs its first frame.
  void start(const std::string& scene = "mining") {
    engine = std::make_unique<Engine>(gameScenes(), EngineServices{&store, &clock, &log, &files, 1});
    engine->load(scene);
    engine->frame(1.0 / 60);
  }
  Resource& resource() { return static_cast<Resource&>(*engine->find("Resource")); }
  ResourceValue& values() { return static_cast<ResourceValue&>(*engine->find("ResourceValue")); }

  bool has(const char* name) const { return store.hasKey(Base64::Encode(name)); }
  std::string text(const char* name) const { return store.getString(Base64::Encode(name)); }
  Json record(const char* name) const { return Json::parse(text(name), nullptr, false); }
  void put(const char* name, const std::string& text) { store.setString(Base64::Encode(name), text); }
  void putRecord(const char* name, const Json& record) { put(name, record.dump()); }
};

}  // namespace deepore::testing
