#include "core/flow/start_scripts.h"

#include "core/state/keys.h"
#include "platform/store.h"

namespace deepore {
namespace {

constexpr std::size_t kQuestion = 19;  // of TrainingSample
constexpr std::size_t kStart = 4;      // of StartText

}  // namespace

// With no answer stored the question shows and the mask stays as the scene
// set it; with either answer both are hidden.
void StartScripts::onBegin() {
  KeyValueStore& s = store();
  const bool on = hasKey(s, keys::TrainingOn());
  const bool off = hasKey(s, keys::TrainingOff());
  if (!on || !off) {
    if (Texts) TrainingWant.setText(entry(Texts->Lang.TrainingSample, kQuestion));
    Training.setActive(true);
  }
  if (on || off) {
    PlayMask.setActive(false);
    Training.setActive(false);
  }
}

void StartScripts::onFrame() {
  if (Texts) StartButton.setText(entry(Texts->Lang.StartText, kStart));
}

void StartScripts::Yes() { answer(keys::TrainingOn()); }
void StartScripts::No() { answer(keys::TrainingOff()); }

void StartScripts::answer(const StoreKey& key) {
  store().setString(key.encoded(), kTrainingMarker);
  PlayMask.setActive(false);
  Training.setActive(false);
}

}  // namespace deepore
