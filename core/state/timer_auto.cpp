#include "core/state/timer_auto.h"

#include <cmath>

#include "core/state/away_stamp.h"
#include "core/state/keys.h"
#include "core/state/store_key.h"

namespace deepore {
namespace {

const StoreKey& recordKey() {
  static const StoreKey key("ValueTimerSaver3");
  return key;
}

}  // namespace

// A miner number outside 1..8 is a programming error and stops the game, as
// every other table lookup by number does.
double& TimerAuto::owed(int miner) {
  static constexpr std::array<double TimerAuto::*, kMiners> kOwed = {
      &TimerAuto::Auto1, &TimerAuto::Auto2, &TimerAuto::Auto3, &TimerAuto::Auto4,
      &TimerAuto::Auto5, &TimerAuto::Auto6, &TimerAuto::Auto7, &TimerAuto::Auto8};
  return this->*kOwed.at(static_cast<std::size_t>(miner - 1));
}

void TimerAuto::onCreate() {
  GetData();
  comeBack();
}

void TimerAuto::onPause(bool paused) { paused ? leave(PlayStamp::Leaving::Suspension) : comeBack(); }
void TimerAuto::onQuit() { leave(PlayStamp::Leaving::Quit); }
void TimerAuto::SaveTime() { leave(PlayStamp::Leaving::Save); }

// A record from before the uncollected ore was kept loads whole, with none.
void TimerAuto::GetData() {
  const LoadResult result = loadRecord(store(), recordKey(), value, [this](auto& v) { bindValue(v); });
  keepIncompleteLoad(store(), log(), name(), recordKey(), result);
  if (result.existed && !value.EncryptUncollected.empty()) {
    RecordLoader dug;
    bindUncollected(dug);
    keepIncompleteLoad(store(), log(), name(), recordKey(), {true, dug.complete(), "the ore not collected: " + dug.failure()});
  }
  for (int miner = 1; miner <= kMiners; ++miner) owed(miner) = owedOrNothing(owed(miner));
  for (double& ore : Uncollected)
    if (!std::isfinite(ore)) ore = 0;
}

void TimerAuto::SetData() {
  saveRecord(store(), recordKey(), value, [this](auto& v) {
    bindValue(v);
    bindUncollected(v);
  });
}

// Added to what is still owed: time away not yet turned into ore is never
// dropped by the next notice.
void TimerAuto::comeBack() {
  Times = stamp_.cameBack(store(), clock(), log(), name());
  for (int miner = 1; miner <= kMiners; ++miner) owed(miner) += Times;
  SetData();
}

void TimerAuto::leave(PlayStamp::Leaving how) {
  stamp_.left(how, store(), clock());
  SetData();
}

}  // namespace deepore
