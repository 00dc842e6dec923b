// Decay: the fade covers of a scene. The cover shown when the scene begins is
// removed shortly after; leaving shows the other cover and loads the next
// scene shortly after, so that the fades can play.
#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

class Decay : public Component {
 public:
  static constexpr double kFadeSeconds = 0.6;

  Widget ScreenOn;     // shown when the scene begins
  Widget ScreenOff;    // shown before leaving it
  int32_t Level = 0;   // the scene to load next (see scene_list.h)

  void NextLevel(int32_t Next);
  void AnimNext();
  void AnimScreen();

  void onBegin() override;

  template <class V>
  void describe(V& v) {
    v.field("ScreenOn", ScreenOn);
    v.field("ScreenOff", ScreenOff);
    v.field("Level", Level);
    v.op("NextLevel", &Decay::NextLevel);
    v.op("AnimNext", &Decay::AnimNext);
    v.op("AnimScreen", &Decay::AnimScreen);
  }
};

}  // namespace deepore
