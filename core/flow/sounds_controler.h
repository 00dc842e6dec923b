// SoundsControler: the smelter's sounds. The smelt sound plays while a smelt
// runs; its play-on-create flag makes it start again by itself whenever its
// object is shown again (the smelter panel reopened). The clear sound is
// played by the clear control.
#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

class SoundsControler : public Component {
 public:
  SoundHandle Source;       // the smelt sound, looping while a smelt runs
  SoundHandle SourceClear;  // the clear sound

  void PlayMelt() {
    Source.play();
    Source.setPlayOnCreate(true);
  }
  void StopMelt() {
    Source.stop();
    Source.setPlayOnCreate(false);
  }
  void PlayClear() { SourceClear.play(); }

  template <class V>
  void describe(V& v) {
    v.field("Source", Source);
    v.field("SourceClear", SourceClear);
    v.op("PlayMelt", &SoundsControler::PlayMelt);
    v.op("StopMelt", &SoundsControler::StopMelt);
    v.op("PlayClear", &SoundsControler::PlayClear);
  }
};

}  // namespace deepore
