// The game's scenes over a memory store that outlives restarts, for tests of
// what the state components store and restore.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/scenes/scenes.h"
#include "shipped_rules.h"
#include "core/state/b64x.h"
#include "core/state/base64.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"
#include "core/state/deleted_old_key.h"
#include "core/state/sample_data.h"
#include "core/state/timer_auto.h"
#include "core/state/timer_melt.h"
#include "engine/buffered_log.h"
#include "engine/engine.h"
#include "engine/folder_files.h"
#include "engine/manual_clock.h"
#include "engine/memory_store.h"

namespace deepore::testing {

using Json = nlohmann::ordered_json;

// The game's own settings file, as shipped.
inline EngineSettings shippedSettings() {
  EngineSettings settings;
  if (auto text = FolderFiles(DEEPORE_TEST_DATA).read("settings.json")) settings.game = Json::parse(*text, nullptr, false);
  return settings;
}

struct GameWorld {
  MemoryStore store;
  ManualClock clock;
  BufferedLog log;
  FolderFiles files{DEEPORE_TEST_DATA};
  RecordingGameService gameService;
  std::unique_ptr<Engine> engine;

  // The game's scenes, "records": the two state components alone, and
  // "timers": the smelt run, the two away timers and the ore stocks (whose
  // count of a smelt's frames TimerMelt keeps), for tests of what they store
  // apart from the rules of any screen.
  static SceneCatalog scenes() {
    SceneCatalog catalog = gameScenes(shippedRules());
    catalog.scenes["records"] = [](SceneBuilder& scene) {
      scene.add<Resource>("Resource");
      scene.add<ResourceValue>("ResourceValue");
    };
    catalog.scenes["timers"] = [](SceneBuilder& scene) {
      Resource& resource = scene.add<Resource>("Resource");
      SampleData& sample = scene.add<SampleData>("SampleData");
      scene.add<TimerAuto>("TimerAuto");
      TimerMelt& melt = scene.add<TimerMelt>("TimerMelt");
      melt.Data = &sample;
      melt.Ellements = &resource;
    };
    return catalog;
  }

  // A new process: loads the scene and runs its first frame.
  void start(const std::string& scene = "records") {
    engine.reset();
    engine = std::make_unique<Engine>(scenes(), EngineServices{&store, &clock, &log, &files, 1, &gameService},
                                      shippedSettings());
    engine->load(scene);
    engine->frame(1.0 / 60);
  }
  Resource& resource() { return static_cast<Resource&>(*engine->find("Resource")); }
  ResourceValue& values() { return static_cast<ResourceValue&>(*engine->find("ResourceValue")); }
  SampleData& sample() { return static_cast<SampleData&>(*engine->find("SampleData")); }
  TimerAuto& timerAuto() { return static_cast<TimerAuto&>(*engine->find("TimerAuto")); }
  TimerMelt& timerMelt() { return static_cast<TimerMelt&>(*engine->find("TimerMelt")); }

  bool has(const std::string& name) const { return store.hasKey(Base64::Encode(name)); }
  std::string text(const std::string& name) const { return store.getString(Base64::Encode(name)); }
  Json record(const char* name) const { return Json::parse(text(name), nullptr, false); }
  void put(const char* name, const std::string& text) { store.setString(Base64::Encode(name), text); }
  void putRecord(const char* name, const Json& record) { put(name, record.dump()); }
};

// The deciphered text of one member element (or scalar member, with index -1).
inline std::string plain(const Json& record, const char* member, int index, std::string_view key) {
  const Json& m = index < 0 ? record[member] : record[member][static_cast<std::size_t>(index)];
  if (!m.is_string()) return "<no text>";
  return B64X::Decrypt(m.get<std::string>(), key).value_or("<not base64>");
}

}  // namespace deepore::testing
