// The game's scenes: which components each holds, in hook order, and how they
// are wired.
#pragma once

#include <memory>

#include "core/rules/game_rules.h"
#include "platform/scene.h"

namespace deepore {

// "first" (language choice), "start" (tutorial question, sign-in), "loading"
// and "mining" (the play screen); core/flow/scene_list.h gives their indices.
// The scenes keep the rules for as long as the catalog lives.
SceneCatalog gameScenes(std::shared_ptr<const GameRules> rules);

}  // namespace deepore
