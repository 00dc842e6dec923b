// MeltDown: completing a smelt (credit, notification key, achievements) and
// clearing one (a full refund of its raw ore).
#include "core/smelter/melt_down.h"

#include "core/services/achievement_report.h"
#include "core/smelter/melt_rules.h"
#include "core/state/keys.h"
#include "core/state/ore_notices.h"
#include "platform/store.h"

namespace deepore {

// The count the smelt was started with. A run restored from a record written
// before the count was kept with it has none: the count chosen is the best
// guess, as it was all a run had then.
int32_t MeltDown::runningCount() const {
  if (!DataSample) return 0;
  return DataSample->RunCount > 0 ? DataSample->RunCount : (Ellemets ? Ellemets->CountMelt : 0);
}

void MeltDown::completeSmelt() {
  SampleData& run = *DataSample;
  const int32_t count = runningCount();
  OffOreOff();
  run.Seconds = 0;
  run.Effect = 0;
  ProcessEffect.setValue(0);
  stopCountdown();
  store().deleteKey(keys::StartMelt().encoded());
  CompleteMelted.setActive(true);
  MeltCompleteText.setText(meltText(melt_rules::text::kMeltComplete));
  BackCompleteMelt.setText(meltText(melt_rules::text::kBackCompleteMelt));
  if (Sound) Sound->StopMelt();
  run.RunCount = 0;
  const int32_t n = run.Ore;
  if (n < 1 || n > kOreCount) return;
  const int ore = n - 1;
  notices::post(store(), notices::smelted(ore));
  std::span<double> slots = Ellemets->stock(ore);
  slots[1] += count;
  if (const int achievement = achievementIndex(ore); achievement >= 0)
    countTowardAchievement(slots[3], count, Achievements[achievement], gameService(), log());
  if (ore == ore::BlackOpal) setCount(1);
  run.Ore = 0;
}

// Whatever time had passed, clearing gives back 30 raw units for every batch
// the running smelt was paid for, and nothing smelted. With no smelt running
// there is nothing to give back.
void MeltDown::ClearProgress() {
  if (!Ellemets || !DataSample || !Rules) return;
  SampleData& run = *DataSample;
  const int32_t count = hasKey(store(), keys::StartMelt()) ? runningCount() : 0;
  run.Seconds = 0;
  run.Effect = 0;
  Ellemets->TimerMelt = 0;
  OffOreOff();
  ProcessEffect.setValue(0);
  stopCountdown();
  if (Sound) Sound->StopMelt();
  setCount(1);
  if (run.Ore >= 1 && run.Ore <= kOreCount) Ellemets->stock(run.Ore - 1)[0] += static_cast<double>(count) * Rules->batchCost;
  run.RunCount = 0;
  store().deleteKey(keys::StartMelt().encoded());
  store().deleteKey(keys::ChoicedOre().encoded());
}

}  // namespace deepore
