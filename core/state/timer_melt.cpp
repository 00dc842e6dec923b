#include "core/state/timer_melt.h"

#include "core/state/away_stamp.h"
#include "core/state/keys.h"
#include "core/state/store_key.h"
#include "platform/store.h"

namespace deepore {
namespace {

const StoreKey& recordKey() {
  static const StoreKey key("ValueTimerSaver2");
  return key;
}

}  // namespace

void TimerMelt::onCreate() {
  if (!Data) log().write(name() + ": Data is not set; the scene must point it at its SampleData, or no away frames are counted");
  GetData();
}

void TimerMelt::onPause(bool) { Saver(); }
void TimerMelt::onQuit() { Saver(); }

void TimerMelt::SaveTime() {
  SetData();
  Saver();
}

// Time away is owed only to a run: with none, whatever a notice measured is
// dropped at the next frame.
void TimerMelt::onFrame() {
  if (Data && store().hasKey(keys::DontMelt().encoded())) Data->SampleTimer += frameDelta();
  if (!store().hasKey(keys::StartMelt().encoded())) SetTime = 0;
}

void TimerMelt::GetData() {
  const LoadResult result = loadRecord(store(), recordKey(), value, [this](auto& v) { bindValue(v); });
  logIncompleteLoad(log(), name(), recordKey(), result);
}

void TimerMelt::SetData() { saveRecord(store(), recordKey(), value, [this](auto& v) { bindValue(v); }); }

// Replaces what is owed, as TimerAuto does.
void TimerMelt::Saver() {
  const std::optional<double> span = measureAndRestamp(store(), keys::TimeSaver2(), clock(), log(), name());
  if (!span) return;
  Times = *span;
  SetTime = *span;
}

}  // namespace deepore
