// The loading screen: loads the mining screen and shows how far it got.
#include "core/flow/loading.h"
#include "core/flow/scene_list.h"
#include "core/scenes/start_scenes.h"

namespace deepore {

void loadingScene(SceneBuilder& scene) {
  auto& loading = scene.add<Loading>("Loading");
  loading.SceneNum = kMiningScene;
  scene.afterBinding([&loading] {
    loading.LoadingImg.setFill(0);
    loading.LoadText.setText("0%");
  });
}

}  // namespace deepore
