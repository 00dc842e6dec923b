#include "core/scenes/scenes.h"

#include "core/state/deleted_old_key.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"

namespace deepore {
namespace {

void firstScene(SceneBuilder& scene) { scene.add<DeletedOldKey>("DeletedOldKey"); }

void miningScene(SceneBuilder& scene) {
  scene.add<Resource>("Resource");
  scene.add<ResourceValue>("ResourceValue");
}

}  // namespace

SceneCatalog gameScenes() {
  SceneCatalog catalog;
  catalog.scenes["first"] = firstScene;
  catalog.scenes["mining"] = miningScene;
  return catalog;
}

}  // namespace deepore
