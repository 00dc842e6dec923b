/*
 * Runs each fade as a delayed call whose string must match an operation name in describe.
 */
#include "core/flow/decay.h"

#include <string>

#include "core/flow/scene_list.h"
#include "platform/log.h"

namespace deepore {

void Decay::onBegin() { invokeLater("AnimScreen", kFadeSeconds); }

void Decay::AnimScreen() { ScreenOn.setActive(false); }

void Decay::NextLevel(int32_t Next) {
  // AnimNext reads this after the delay, so a second call meanwhile replaces the target scene.
  Level = Next;
  ScreenOff.setActive(true);
  invokeLater("AnimNext", kFadeSeconds);
}

void Decay::AnimNext() {
  const std::string_view scene = sceneName(Level);
  if (scene.empty()) {
    log().write("Decay: no scene has index " + std::to_string(Level) + "; the scene stays");
    return;
  }
  loadScene(scene);
}

}  // namespace deepore
