// TrainingMelt: the show and hide rule of every frame, and the six steps.
#include "core/smelter/training_melt.h"

#include "core/state/keys.h"
#include "platform/store.h"

namespace deepore {
namespace {

constexpr std::size_t kFirstText = 13;  // TrainingSample entries 13..18 are the six texts

// Each step hides one element of a kind and shows the next; -1: no change.
struct Step {
  int textHide, textShow;
  int promptHide, promptShow;
  int buttonHide, buttonShow;
};
constexpr Step kSteps[] = {
    {0, 1, -1, 0, 0, 1},   // Next_Steps1_1
    {1, 2, 0, 1, 1, 2},    // Next_Steps1_2
    {2, 3, 1, 2, 2, 3},    // Next_Steps1_3
    {3, 4, 2, -1, 3, 4},   // Next_Steps1_4
    {4, 5, -1, -1, 4, 5},  // Next_Steps1_5
};

template <class Widgets>
void hideThenShow(Widgets& widgets, int hide, int show) {
  if (hide >= 0) widgets[static_cast<std::size_t>(hide)].setActive(false);
  if (show >= 0) widgets[static_cast<std::size_t>(show)].setActive(true);
}

}  // namespace

// With no answer stored yet the overlay is left as it is.
void TrainingMelt::onFrame() {
  KeyValueStore& s = store();
  const bool ended = hasKey(s, keys::TrainingEnd2());
  if (hasKey(s, keys::TrainingOn()) && !ended)
    Training.setActive(true);
  else if (hasKey(s, keys::TrainingOff()) || ended)
    Training.setActive(false);
  const Language::Table& texts = shownLanguage(Texts).TrainingSample;
  for (std::size_t i = 0; i < MeltText.size(); ++i) MeltText[i].setText(entry(texts, kFirstText + i));
}

void TrainingMelt::step(int index) {
  const Step& s = kSteps[index];
  hideThenShow(TextMelt, s.textHide, s.textShow);
  hideThenShow(PromtMelt, s.promptHide, s.promptShow);
  hideThenShow(ButtonTraining, s.buttonHide, s.buttonShow);
}

void TrainingMelt::Next_Steps1_1() { step(0); }
void TrainingMelt::Next_Steps1_2() { step(1); }
void TrainingMelt::Next_Steps1_3() { step(2); }
void TrainingMelt::Next_Steps1_4() { step(3); }
void TrainingMelt::Next_Steps1_5() { step(4); }

void TrainingMelt::EndSteps() {
  Training.setActive(false);
  store().setString(keys::TrainingEnd2().encoded(), kTrainingMarker);
}

}  // namespace deepore
