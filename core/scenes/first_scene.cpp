#include "core/scenes/first_scene.h"

#include "core/flow/decay.h"
#include "core/flow/scene_list.h"
#include "core/scenes/language_arrows.h"
#include "core/state/deleted_old_key.h"
#include "core/text/language.h"

namespace deepore {

// The old keys go first, before anything reads the store. The carousel shows
// nothing until the starting language is installed. The continue control
// (captioned by ChoiceScene[2]) fades out into the start screen.
void firstScene(SceneBuilder& scene) {
  scene.add<DeletedOldKey>("DeletedOldKey");
  auto& carousel = scene.add<English>("English");
  auto& decay = scene.add<Decay>("Decay");
  carousel.Choice = scene.processWide<Russian>("Russian");
  if (!carousel.Choice) scene.warn("no process-wide Russian; the first scene chooses no language");
  decay.Level = kStartScene;
  addLanguageArrows(scene, "Russian", "SwichButton", "Language");
  scene.control("ContinueButton", {{"Decay", "NextLevel", kStartScene}});
  scene.afterBinding([&carousel, &decay] {
    carousel.carousel().hideAll();
    decay.ScreenOn.setActive(true);
    decay.ScreenOff.setActive(false);
  });
}

}  // namespace deepore
