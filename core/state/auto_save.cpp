/*
 * Compares the watched keys with their last seen presence each frame and, on a change or a full
 * interval, has every connected record write itself.
 */
#include "core/state/auto_save.h"

#include "platform/store.h"

namespace deepore {

void AutoSave::onBegin() {
  watchedKeysChanged();  // what is there at the start is no change
}

void AutoSave::onFrame() {
  sinceSave_ += frameDelta();
  if (watchedKeysChanged() || sinceSave_ >= IntervalSeconds) SaveNow();
}

void AutoSave::SaveNow() {
  sinceSave_ = 0;
  if (Ellements) Ellements->SetParams();
  if (Values) Values->SetValue();
  if (Sample) Sample->SetData();
  if (Times) Times->SaveTime();
  if (Melt) Melt->SaveTime();
}

bool AutoSave::watchedKeysChanged() {
  bool changed = false;
  for (Watched& w : watched_) {
    const bool present = hasKey(store(), *w.key);
    // No early exit, since a key skipped here would show up as a fresh change next frame.
    changed = changed || present != w.present;
    w.present = present;
  }
  return changed;
}

}  // namespace deepore
