// ShopSounds: holds the pick shop's purchase sound, so that controls can play
// it and the shop's purchase plays the same handle.
#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

class ShopSounds : public Component {
 public:
  SoundHandle Sounds;

  void PlayBuy() { Sounds.play(); }

  template <class V>
  void describe(V& v) {
    v.field("Sounds", Sounds);
    v.op("PlayBuy", &ShopSounds::PlayBuy);
  }
};

}  // namespace deepore
