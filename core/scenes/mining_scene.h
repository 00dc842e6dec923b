// The mining scene: its core (state, stone, controller, spawner) and the
// subsystems that join it, each set up in a file of its own with the parts of
// the core it needs.
#pragma once

#include "core/flow/transition.h"
#include "core/mining/game.h"
#include "core/mining/random_object.h"
#include "core/mining/stone.h"
#include "core/rules/game_rules.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"
#include "core/state/sample_data.h"
#include "core/state/timer_auto.h"
#include "core/state/timer_melt.h"
#include "core/text/language.h"
#include "platform/scene.h"

namespace deepore {

// The core of the mining screen, for the subsystems to wire to.
struct MiningScene {
  Resource& resource;
  ResourceValue& values;
  SampleData& smelt;
  TimerAuto& timerAuto;
  TimerMelt& timerMelt;
  Transition& transition;
  Stone& stone;
  Game& game;
  RandomObject& spawner;
  Russian* texts;  // the current language (process-wide)
  const GameRules& rules;
};

void miningScene(SceneBuilder& scene, const GameRules& rules);

// The subsystems, in the order their components join the scene.
void addShops(SceneBuilder& scene, MiningScene& mining);  // pick shop, auto-miner panel
void addFlow(SceneBuilder& scene, MiningScene& mining);  // panel switching, fades, leaving, mining tutorial, sound cues
void addBonuses(SceneBuilder& scene, MiningScene& mining);  // money, smelter and tap bonuses
void addSettings(SceneBuilder& scene, MiningScene& mining);  // settings panel: language, leaderboard, achievements
void addSmelter(SceneBuilder& scene, MiningScene& mining);  // smelter panel, its sounds and tutorial
void addPerks(SceneBuilder& scene, MiningScene& mining);  // perk panel, pick perk button
void addAwayReport(SceneBuilder& scene, MiningScene& mining);  // the welcome-back summary
void addAutoSave(SceneBuilder& scene, MiningScene& mining);  // last: saves during play

}  // namespace deepore
