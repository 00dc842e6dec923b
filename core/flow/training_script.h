// TrainingScript: the mining tutorial, twelve steps of text boxes with a
// go-on control and a pointer prompt each, ending with a prompt at the stone.
// It runs on every creation of the mining screen while the player asked for
// it ("TrainingOn") and has not finished it ("TrainingEnd"); progress within
// it is not kept, so a tutorial left midway starts again from its first step.
#pragma once

#include <array>
#include <cstddef>

#include "core/text/language.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

class TrainingScript : public Component {
 public:
  static constexpr int kSteps = 12;
  static constexpr int kTexts = 13;

  Widget Training;        // the whole overlay
  Widget TrainingOwner;   // the text boxes and step controls
  Widget TrainingStone;   // the final overlay pointing at the stone
  std::array<Widget, kSteps> TrainingTextOwner;  // text box of each step
  std::array<Widget, kSteps> ButtonStepsOwner;   // go-on control of each step
  std::array<Widget, kSteps> PromtOwner;         // pointer prompt of each step
  std::array<Label, kTexts> TextTraining;
  Russian* Texts = nullptr;  // the current language

  void NextSteps1_1() { step(1); }
  void NextSteps1_2() { step(2); }
  void NextSteps1_3() { step(3); }
  void NextSteps1_4() { step(4); }
  void NextSteps1_5() { step(5); }
  void NextSteps1_6() { step(6); }
  void NextSteps1_7() { step(7); }
  void NextSteps1_8() { step(8); }
  void NextSteps1_9() { step(9); }
  void NextSteps1_10() { step(10); }
  void NextSteps1_11() { step(11); }
  void NextSteps1_12() { step(12); }
  void EndSteps();

  void onBegin() override;
  void onFrame() override;

  template <class V>
  void describe(V& v) {
    v.field("Training", Training);
    v.field("TrainingOwner", TrainingOwner);
    v.field("TrainingStone", TrainingStone);
    v.field("TrainingTextOwner", TrainingTextOwner);
    v.field("ButtonStepsOwner", ButtonStepsOwner);
    v.field("PromtOwner", PromtOwner);
    v.field("TextTraining", TextTraining);
    v.field("Texts", Texts);
    v.op("NextSteps1_1", &TrainingScript::NextSteps1_1);
    v.op("NextSteps1_2", &TrainingScript::NextSteps1_2);
    v.op("NextSteps1_3", &TrainingScript::NextSteps1_3);
    v.op("NextSteps1_4", &TrainingScript::NextSteps1_4);
    v.op("NextSteps1_5", &TrainingScript::NextSteps1_5);
    v.op("NextSteps1_6", &TrainingScript::NextSteps1_6);
    v.op("NextSteps1_7", &TrainingScript::NextSteps1_7);
    v.op("NextSteps1_8", &TrainingScript::NextSteps1_8);
    v.op("NextSteps1_9", &TrainingScript::NextSteps1_9);
    v.op("NextSteps1_10", &TrainingScript::NextSteps1_10);
    v.op("NextSteps1_11", &TrainingScript::NextSteps1_11);
    v.op("NextSteps1_12", &TrainingScript::NextSteps1_12);
    v.op("EndSteps", &TrainingScript::EndSteps);
  }

 private:
  // Step k (1..12): moves the text box and go-on control from k - 1 to k and
  // the prompt from k - 2 to k - 1; the last step hands over to the stone.
  void step(int k);
};

}  // namespace deepore
