// The first scene: the language choice, and the clean-up of keys that earlier
// builds left.
#pragma once

#include "platform/scene.h"

namespace deepore {

// "DeletedOldKey", then the carousel "English", which joins the process-wide
// "Russian" (the choice controller) when the scene is created; the arrows are
// the controls "LanguageNextButton<k>" and "LanguageBackButton<k>"; the
// control "ContinueButton" goes on to the start screen through "Decay".
void firstScene(SceneBuilder& scene);

}  // namespace deepore
