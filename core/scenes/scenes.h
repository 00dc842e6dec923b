// The game's scenes: which components each holds, in hook order, and how they
// are wired.
#pragma once

#include "platform/scene.h"

namespace deepore {

// "first" (start of the game) and "mining" (the play screen).
SceneCatalog gameScenes();

}  // namespace deepore
