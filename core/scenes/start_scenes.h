// The scenes between the first scene and the mining screen: the start screen
// (tutorial question, start control) and the loading screen.
#pragma once

#include "platform/scene.h"

namespace deepore {

void startScene(SceneBuilder& scene);
void loadingScene(SceneBuilder& scene);

}  // namespace deepore
