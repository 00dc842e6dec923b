#include "core/scenes/scenes.h"

#include "core/scenes/first_scene.h"
#include "core/scenes/mining_scene.h"
#include "core/scenes/services_scene.h"
#include "core/scenes/start_scenes.h"
#include "core/text/language.h"

namespace deepore {
namespace {

// The language and the video adapter live for the whole process: a video
// watched to the end grants its bonuses whatever scene is loaded.
void processWide(SceneBuilder& scene) {
  scene.add<Russian>("Russian");
  addAdsOrbex(scene);
}

}  // namespace

SceneCatalog gameScenes(std::shared_ptr<const GameRules> rules) {
  SceneCatalog catalog;
  catalog.processWide = processWide;
  catalog.scenes["first"] = firstScene;
  catalog.scenes["start"] = startScene;
  catalog.scenes["loading"] = loadingScene;
  catalog.scenes["mining"] = [rules = std::move(rules)](SceneBuilder& scene) { miningScene(scene, *rules); };
  return catalog;
}

}  // namespace deepore
