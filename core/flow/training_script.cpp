#include "core/flow/training_script.h"

#include "core/state/keys.h"
#include "platform/store.h"

namespace deepore {
namespace {

// a -> b: hide element a, then show element b.
template <class Widgets>
void move(Widgets& widgets, int from, int to) {
  widgets[static_cast<std::size_t>(from)].setActive(false);
  widgets[static_cast<std::size_t>(to)].setActive(true);
}

}  // namespace

// Decided once, when the screen begins. With no answer stored the overlay
// stays as the scene set it.
void TrainingScript::onBegin() {
  KeyValueStore& s = store();
  const bool end = hasKey(s, keys::TrainingEnd());
  if (hasKey(s, keys::TrainingOn()) && !end) {
    Training.setActive(true);
  } else if (end || hasKey(s, keys::TrainingOff())) {
    Training.setActive(false);
  }
}

void TrainingScript::onFrame() {
  if (!Texts) return;
  for (std::size_t i = 0; i < TextTraining.size(); ++i) TextTraining[i].setText(entry(Texts->Lang.TrainingSample, i));
}

void TrainingScript::step(int k) {
  if (k < kSteps) {
    move(TrainingTextOwner, k - 1, k);
    move(ButtonStepsOwner, k - 1, k);
  }
  if (k == 1) {
    PromtOwner[0].setActive(true);
  } else {
    move(PromtOwner, k - 2, k - 1);
  }
  if (k == kSteps) {
    TrainingOwner.setActive(false);
    TrainingStone.setActive(true);
  }
}

void TrainingScript::EndSteps() {
  Training.setActive(false);
  store().setString(keys::TrainingEnd().encoded(), kTrainingMarker);
}

}  // namespace deepore
