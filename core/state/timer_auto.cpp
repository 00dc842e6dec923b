#include "core/state/timer_auto.h"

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

void TimerAuto::onCreate() { GetData(); }
void TimerAuto::onPause(bool) { Saver(); }
void TimerAuto::onQuit() { Saver(); }
void TimerAuto::SaveTime() { SetData(); }

void TimerAuto::GetData() {
  const LoadResult result = loadRecord(store(), recordKey(), value, [this](auto& v) { bindValue(v); });
  logIncompleteLoad(log(), name(), recordKey(), result);
}

void TimerAuto::SetData() { saveRecord(store(), recordKey(), value, [this](auto& v) { bindValue(v); }); }

// Each notice replaces what is owed: time measured at an earlier notice and not
// yet turned into ore is dropped, never added twice.
void TimerAuto::Saver() {
  const std::optional<double> span = measureAndRestamp(store(), keys::TimeSaver3(), clock(), log(), name());
  if (!span) return;
  Times = *span;
  for (int miner = 1; miner <= kMiners; ++miner) owed(miner) = *span;
}

}  // namespace deepore
