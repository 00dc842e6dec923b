// StartScripts: the start screen asks once whether to take the tutorial; the
// answer is a store key ("TrainingOn" or "TrainingOff") that the mining and
// smelter tutorials read.
#pragma once

#include "core/state/store_key.h"
#include "core/text/language.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

class StartScripts : public Component {
 public:
  Label TrainingWant;  // the question
  Label StartButton;   // caption of the start control
  Widget Training;     // the question panel with its yes and no controls
  Widget PlayMask;     // blocks the start screen until the question is answered
  Russian* Texts = nullptr;  // the current language

  void Yes();
  void No();

  void onBegin() override;
  void onFrame() override;

  template <class V>
  void describe(V& v) {
    v.field("TrainingWant", TrainingWant);
    v.field("StartButton", StartButton);
    v.field("Training", Training);
    v.field("PlayMask", PlayMask);
    v.field("Texts", Texts);
    v.op("Yes", &StartScripts::Yes);
    v.op("No", &StartScripts::No);
  }

 private:
  void answer(const StoreKey& key);
};

}  // namespace deepore
