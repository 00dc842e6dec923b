// TrainingMelt: the smelter tutorial, six text boxes shown one after another
// over the smelter panel. It shows for players who asked for the tutorials on
// the start screen until they finish it once; the decision is taken again
// every frame, so until then the overlay cannot stay hidden. Progress inside
// it is not stored: a new scene starts again from the first box.
#pragma once

#include <array>

#include "core/text/language.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

class TrainingMelt : public Component {
 public:
  Widget Training;                      // the whole overlay
  std::array<Widget, 6> TextMelt;        // text boxes
  std::array<Widget, 3> PromtMelt;       // pointer prompts
  std::array<Widget, 6> ButtonTraining;  // go-on controls
  std::array<Label, 6> MeltText;
  Russian* Texts = nullptr;  // the current language

  void onFrame() override;

  void Next_Steps1_1();
  void Next_Steps1_2();
  void Next_Steps1_3();
  void Next_Steps1_4();
  void Next_Steps1_5();
  void EndSteps();

  template <class V>
  void describe(V& v) {
    v.field("Training", Training);
    v.field("TextMelt", TextMelt);
    v.field("PromtMelt", PromtMelt);
    v.field("ButtonTraining", ButtonTraining);
    v.field("MeltText", MeltText);
    v.field("Texts", Texts);
    v.op("Next_Steps1_1", &TrainingMelt::Next_Steps1_1);
    v.op("Next_Steps1_2", &TrainingMelt::Next_Steps1_2);
    v.op("Next_Steps1_3", &TrainingMelt::Next_Steps1_3);
    v.op("Next_Steps1_4", &TrainingMelt::Next_Steps1_4);
    v.op("Next_Steps1_5", &TrainingMelt::Next_Steps1_5);
    v.op("EndSteps", &TrainingMelt::EndSteps);
  }

 private:
  void step(int index);
};

}  // namespace deepore
