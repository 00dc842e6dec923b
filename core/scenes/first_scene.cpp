#include "core/scenes/first_scene.h"

#include "core/scenes/language_arrows.h"
#include "core/state/deleted_old_key.h"
#include "core/text/language.h"

namespace deepore {

// The old keys go first, before anything reads the store. The carousel shows
// nothing until the starting language is installed.
void firstScene(SceneBuilder& scene) {
  scene.add<DeletedOldKey>("DeletedOldKey");
  auto& carousel = scene.add<English>("English");
  carousel.Choice = scene.processWide<Russian>("Russian");
  if (!carousel.Choice) scene.warn("no process-wide Russian; the first scene chooses no language");
  addLanguageArrows(scene, "Russian", "SwichButton", "Language");
  scene.afterBinding([&carousel] { carousel.carousel().hideAll(); });
}

}  // namespace deepore
