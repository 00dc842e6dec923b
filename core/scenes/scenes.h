// The game's scenes: which components each holds, in hook order, and how they
// are wired.
#pragma once

#include "platform/scene.h"

namespace deepore {

// "first" (language choice), "start" (tutorial question, sign-in), "loading"
// and "mining" (the play screen); core/flow/scene_list.h gives their indices.
SceneCatalog gameScenes();

}  // namespace deepore
