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
  GetData();
  comeBack();
}

void TimerMelt::onPause(bool paused) { paused ? leave(PlayStamp::Leaving::Suspension) : comeBack(); }
void TimerMelt::onQuit() { leave(PlayStamp::Leaving::Quit); }
void TimerMelt::SaveTime() { leave(PlayStamp::Leaving::Save); }

// Time away is owed only to a run: with none, whatever a notice measured is
// dropped at the next frame.
void TimerMelt::onFrame() {
  if (Data && hasKey(store(), keys::DontMelt())) Data->SampleTimer += frameDelta();
  if (!hasKey(store(), keys::StartMelt())) SetTime = 0;
}

void TimerMelt::GetData() {
  const LoadResult result = loadRecord(store(), recordKey(), value, [this](auto& v) { bindValue(v); });
  keepIncompleteLoad(store(), log(), name(), recordKey(), result);
  SetTime = owedOrNothing(SetTime);
}

void TimerMelt::SetData() { saveRecord(store(), recordKey(), value, [this](auto& v) { bindValue(v); }); }

// Added to what is still owed, as TimerAuto does; owed only to a running smelt.
void TimerMelt::comeBack() {
  Times = stamp_.cameBack(store(), clock(), log(), name());
  if (hasKey(store(), keys::StartMelt())) SetTime += Times;
  SetData();
}

// The smelter applies SampleTimer as it applies the mining screen's count, so
// moving one into the other changes nothing but that it is kept.
void TimerMelt::leave(PlayStamp::Leaving how) {
  if (Data && Ellements) {
    Data->SampleTimer += Ellements->TimerMelt;
    Ellements->TimerMelt = 0;
  }
  stamp_.left(how, store(), clock());
  SetData();
  if (Data) Data->SetData();
}

}  // namespace deepore
