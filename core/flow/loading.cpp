#include "core/flow/loading.h"

#include <cmath>
#include <cstdio>

#include "core/flow/scene_list.h"
#include "platform/log.h"

namespace deepore {
namespace {

// The engine's own load: asked for now, switched to after this frame.
class EngineSceneLoad final : public SceneLoad {
 public:
  float progress() const override { return 0.9f; }
  bool isDone() const override { return false; }
};

// The share of the load that shows as full.
constexpr float kPrepared = 0.9f;

}  // namespace

std::string Loading::percentText(float fill) {
  char text[32];
  std::snprintf(text, sizeof text, "%.0f%%", std::round(fill * 100));
  return text;
}

void Loading::onBegin() { AsyncLoad(); }

void Loading::AsyncLoad() {
  const std::string_view scene = sceneName(SceneNum);
  if (scene.empty()) {
    log().write("Loading: no scene has index " + std::to_string(SceneNum) + "; set SceneNum to 0 to " +
                std::to_string(kSceneNames.size() - 1));
    return;
  }
  if (loader_) {
    load_ = loader_(*this, scene);
  } else {
    loadScene(scene);
    load_ = std::make_unique<EngineSceneLoad>();
  }
  if (!load_) return;
  startRoutine([this] { return loadStep(); });
}

// No final update once done: the platform switches to the loaded scene.
Wait Loading::loadStep() {
  if (load_->isDone()) return Wait::done();
  const float fill = load_->progress() / kPrepared;
  LoadingImg.setFill(fill);
  LoadText.setText(percentText(fill));
  return Wait::nextFrame();
}

}  // namespace deepore
