// The game's scenes with the three local service stand-ins held outside the
// engine, as the driver holds them, and a "signin" scene with the start
// screen's sign-in controller alone.
#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/scenes/scenes.h"
#include "shipped_rules.h"
#include "core/scenes/services_scene.h"
#include "core/services/ads_orbex.h"
#include "core/services/google_services.h"
#include "core/state/base64.h"
#include "engine/buffered_log.h"
#include "engine/engine.h"
#include "engine/folder_files.h"
#include "engine/manual_clock.h"
#include "engine/memory_store.h"
#include "state/game_world.h"  // shippedSettings

namespace deepore::testing {

using Json = nlohmann::ordered_json;

struct ServicesWorld {
  MemoryStore store;
  ManualClock clock;
  BufferedLog log;
  FolderFiles files{DEEPORE_TEST_DATA};
  LocalGameService game;
  LocalAdService ads;
  LocalConsentService consent;
  ConsentService* consentOverride = nullptr;  // a consent service of a test's own
  std::unique_ptr<Engine> engine;

  static SceneCatalog scenes() {
    SceneCatalog catalog = gameScenes(shippedRules());
    catalog.scenes["signin"] = [](SceneBuilder& scene) { addGoogleServices(scene); };
    return catalog;
  }

  // A new process (the stand-ins drop what they owed the old one), with the
  // scene loaded and its first frame run.
  void start(const std::string& scene = "first") {
    game.dropCallbacks();
    ads.dropCallbacks();
    consent.dropCallbacks();
    engine.reset();
    EngineServices services{&store, &clock, &log, &files, 1, &game, &ads,
                            consentOverride ? consentOverride : &consent};
    engine = std::make_unique<Engine>(scenes(), services, shippedSettings());
    engine->load(scene);
    Language& texts = static_cast<Russian&>(*engine->find("Russian")).Lang;
    texts.StartText = {"Signed in", "Welcome back", "Not signed in", "Playing offline", "Start", "Sign in"};
    frame();
  }
  void frame(double dt = 1.0 / 60) { engine->frame(dt); }
  void run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.1) frame(0.1);
  }

  AdsOrbex& adapter() { return static_cast<AdsOrbex&>(*engine->find("AdsOrbex")); }
  GoogleServices& signIn() { return static_cast<GoogleServices&>(*engine->find("GoogleServices")); }

  // A rewarded video loaded, shown, and ended as `end` says.
  void watch(LocalAdService::ShownEnd end) {
    adapter().cacheRewardedVideo();
    ASSERT_TRUE(ads.answerLoad(true));
    ASSERT_TRUE(adapter().isLoadedRewardedVideo());
    adapter().showRewardedVideo();
    ASSERT_TRUE(ads.answerShown(end));
  }

  bool has(const char* name) const { return store.hasKey(Base64::Encode(name)); }
  void put(const char* name, const std::string& text) { store.setString(Base64::Encode(name), text); }
};

}  // namespace deepore::testing
