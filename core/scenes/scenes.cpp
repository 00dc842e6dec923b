#include "core/scenes/scenes.h"

#include "core/scenes/mining_scene.h"
#include "core/state/deleted_old_key.h"
#include "core/text/language.h"

namespace deepore {
namespace {

void processWide(SceneBuilder& scene) { scene.add<Russian>("Russian"); }

void firstScene(SceneBuilder& scene) { scene.add<DeletedOldKey>("DeletedOldKey"); }

}  // namespace

SceneCatalog gameScenes() {
  SceneCatalog catalog;
  catalog.processWide = processWide;
  catalog.scenes["first"] = firstScene;
  catalog.scenes["mining"] = miningScene;
  return catalog;
}

}  // namespace deepore
