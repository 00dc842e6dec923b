// The mining scene over a memory store that outlives restarts, with manual
// physics, so that a test decides when a broken stone's break step runs.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/flow/transition.h"
#include "core/mining/game.h"
#include "core/mining/random_object.h"
#include "core/mining/stone.h"
#include "core/state/keys.h"
#include "core/text/language.h"
#include "state/game_world.h"

namespace deepore::testing {

inline constexpr double kFrame = 1.0 / 60;

// Full hit points of each ore's stone, by ore index.
inline constexpr int32_t kFullHp[kOreCount] = {
    100,      300,      650,      1300,     2600,     5200,       10400,      20800,
    41600,    83200,    166400,   332800,   665600,   1331200,    2662400,    5324800,
    10649600, 21299200, 42598400, 1000000000, 1500000000, 2000000000};

struct MiningWorld : GameWorld {
  MiningWorld() { open(); }
  // The screen loaded but its first frame not run, for a world that sets the
  // state the screen opens with.
  struct Unopened {};
  explicit MiningWorld(Unopened) { load(); }

  // A new process with the mining screen loaded, before its first frame.
  // Reports go to `service`, or to the recording one.
  void load(GameService* service = nullptr) {
    engine.reset();
    engine = std::make_unique<Engine>(scenes(),
                                      EngineServices{&store, &clock, &log, &files, 1, service ? service : &gameService},
                                      shippedSettings());
    ASSERT_TRUE(engine->load("mining"));
    engine->setManualPhysics(true);
  }
  // The same after the screen's first frame.
  void open(GameService* service = nullptr) {
    load(service);
    frame();
  }

  Game& game() { return static_cast<Game&>(*engine->find("Game")); }
  Stone& stone() { return static_cast<Stone&>(*engine->find("Stone")); }
  RandomObject& spawner() { return static_cast<RandomObject&>(*engine->find("RandomObject")); }
  HitHelper& hitHelper() { return static_cast<HitHelper&>(*engine->find("HitHelper")); }
  Transition& transition() { return static_cast<Transition&>(*engine->find("Transition")); }
  Language& texts() { return static_cast<Russian&>(*engine->find("Russian")).Lang; }

  void frame(double dt = kFrame) { ASSERT_TRUE(engine->frame(dt)) << "the frame was refused"; }
  void physics() { engine->physicsStep(); }
  void tap() {
    std::string error;
    ASSERT_TRUE(engine->queueTap("Stone", &error)) << error;
  }
  // Presses the button of the operation of Game, as the page does (or runs it alone).
  void press(const char* operation, const char* component = "Game") {
    std::string error;
    ASSERT_TRUE(engine->queueButtonPress(component, operation, {}, &error)) << error;
  }

  // The next rolls of the spawner.
  void rolls(std::initializer_list<int32_t> values) {
    for (int32_t v : values) engine->randomSource().of("RandomObject").force(v);
  }
  std::size_t rollsLeft() { return engine->randomSource().of("RandomObject").forcedLeft(); }

  // One break as the screen sees it: a frame with the stone broken (the
  // spawner picks the next ore), the physics step that credits it, and a
  // frame that shows the result.
  void breakStone() {
    stone().Hp = 0;
    frame();
    physics();
    frame();
  }

  // What the player sees of a handle, by its scene name ("ShopHelper.YouHave").
  const UiState& ui(const std::string& name) {
    const UiState* state = engine->ui().find(name);
    EXPECT_NE(state, nullptr) << "no UI handle " << name;
    static const UiState kMissing;
    return state ? *state : kMissing;
  }
  bool shown(const std::string& name) { return ui(name).active; }
  const std::string& shownText(const std::string& name) { return ui(name).text; }

  bool hasKey(const StoreKey& key) const { return store.hasKey(key.encoded()); }
  bool present(int ore) const { return hasKey(presenceKey(ore)); }
  // The ores whose presence key is set.
  std::vector<int> presentOres() const {
    std::vector<int> out;
    for (int ore = 0; ore < kOreCount; ++ore)
      if (present(ore)) out.push_back(ore);
    return out;
  }
  // Leaves exactly this ore's presence key set, as if its stone were on screen.
  void showOre(int ore) {
    for (int o = 0; o < kOreCount; ++o) store.deleteKey(presenceKey(o).encoded());
    store.setInt(presenceKey(ore).encoded(), 1);
  }

  // The id a setting of the online game service gives.
  static std::string serviceId(const char* achievement) {
    const Json settings = shippedSettings().game;
    if (achievement == std::string("leaderboard")) return settings["services"]["leaderboard"].get<std::string>();
    return settings["services"]["achievements"][achievement].get<std::string>();
  }
};

// The name of element i of an array field: "Game.Ranks[3]".
inline std::string indexed(const std::string& field, int i) { return field + "[" + std::to_string(i) + "]"; }

// The four crack stages of one ore as shown (true) or hidden.
inline std::vector<bool> stagesOf(Stone& stone, int ore) {
  std::vector<bool> out;
  for (const Widget& stage : stone.Obj[ore].Stones) out.push_back(stage.isActive());
  return out;
}

// Which widgets of a list are shown.
template <class Widgets>
std::vector<int> shown(const Widgets& widgets) {
  std::vector<int> out;
  for (std::size_t i = 0; i < widgets.size(); ++i)
    if (widgets[i].isActive()) out.push_back(static_cast<int>(i));
  return out;
}

}  // namespace deepore::testing
