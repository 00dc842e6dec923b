// The game's scenes from the start screen on, over a store that outlives
// restarts, for the tutorial rules, the fades and the panel switcher.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "core/flow/decay.h"
#include "core/flow/start_scripts.h"
#include "core/flow/training_script.h"
#include "mining/mining_world.h"

namespace deepore::testing {

struct FlowWorld : MiningWorld {
  // A new process showing `scene`, after its first frame.
  void startAt(const char* scene) {
    engine.reset();
    engine = std::make_unique<Engine>(scenes(), EngineServices{&store, &clock, &log, &files, 1, &gameService},
                                      shippedSettings());
    ASSERT_TRUE(engine->load(scene));
    frame();
  }
  template <class T>
  T& get(const char* name) {
    Component* c = engine->find(name);
    EXPECT_NE(c, nullptr) << name << " is not in scene " << engine->sceneName();
    return static_cast<T&>(*c);
  }
  StartScripts& start() { return get<StartScripts>("StartScripts"); }
  TrainingScript& training() { return get<TrainingScript>("TrainingScript"); }
  Decay& decay() { return get<Decay>("Decay"); }
  // Frames of `dt` until `seconds` of frame time have passed.
  void run(double seconds, double dt = 0.05) {
    for (double t = 0; t < seconds - 1e-9; t += dt) frame(dt);
  }
};

}  // namespace deepore::testing
