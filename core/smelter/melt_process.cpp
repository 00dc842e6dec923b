// MeltDown: the batch count, starting a smelt, the countdown, the three
// catch-ups of time spent away from the panel, and leaving and dismissing.

#include "core/economy/perk_factor.h"
#include "core/flow/panel_delays.h"
#include "core/smelter/melt_down.h"
#include "core/smelter/melt_rules.h"
#include "core/state/keys.h"
#include "core/state/text_form.h"
#include "core/text/sample_text.h"
#include "platform/saturating.h"
#include "platform/store.h"

namespace deepore {

// The batch count.

void MeltDown::setCount(int32_t count) {
  if (!Ellemets || !Rules) return;
  Ellemets->CountMelt = count;
  CostsMelt = Rules->meltCost(count);
  TimerChoice = Rules->meltBaseSeconds(count, Values ? Values->BonusForge : 1.0);
}

// One press adds at most one batch, up to the level's cap; a level with no
// row leaves the count as it is.
void MeltDown::PlusCount() {
  if (!Ellemets || !Rules) return;
  if (const std::optional<int32_t> level = Rules->levelRow(Ellemets->LvMelt))
    SettingCount(Rules->batchCap(*level));
}

void MeltDown::SettingCount(int32_t cap) {
  if (Ellemets->CountMelt < cap) setCount(Ellemets->CountMelt + 1);
}

void MeltDown::MinusCount() {
  if (Ellemets && Ellemets->CountMelt > 1) setCount(Ellemets->CountMelt - 1);
}

// Starting a smelt. It does not look for a smelt already running: the
// controls that offer it are hidden while one runs.

void MeltDown::ProcessOn() {
  if (!Ellemets || !DataSample || !Values) return;
  const int32_t n = DataSample->Ore;
  if (n >= 1 && n <= kOreCount) SettingProcess(Ellemets->stock(n - 1), 0);
}

// The speed factor divides the base seconds, in which it already divides the
// batches after the first.
void MeltDown::SettingProcess(std::span<double> Ell, int Num) {
  setCount(Ellemets->CountMelt);  // a perk bought this frame already counts
  double& stock = Ell[static_cast<std::size_t>(Num)];
  if (!(stock >= CostsMelt)) {
    BuyError.setActive(true);
    YouHave.setText(sharedText(sample_text::kYouHave), text_form::write(stock));
    MaskMelteng.setActive(true);
    return;
  }
  SampleData& run = *DataSample;
  stock -= CostsMelt;
  run.Seconds = TimerChoice / perkDivisor(Values->BonusForge);
  run.RunCount = Ellemets->CountMelt;
  ButtonProcess[1].setActive(false);
  run.SaverSlider = saturatingCast<int32_t>(run.Seconds);
  store().setInt(keys::StartMelt().encoded(), kStartMeltMarker);
  TimerMelt();
  if (Sound) Sound->PlayMelt();
}

// The countdown: one second off each second of running time, the first at
// once. Time suspended does not count here; GoMeltDown applies it.

void MeltDown::TimerMelt() {
  stopCountdown();
  countdown_ = startRoutine([this]() {
    SampleData& run = *DataSample;
    if (!(run.Seconds > 0)) return Wait::done();
    run.Seconds -= 1;
    run.Effect += 1;
    return Wait::forSeconds(1);
  });
}

void MeltDown::stopCountdown() {
  if (countdown_) stopRoutine(countdown_);
  countdown_ = 0;
}

// Catch-ups. Each may take the smelt below zero; the frame step then clamps
// it and, with the panel shown, completes it.

void MeltDown::catchUp(float seconds) {
  DataSample->Seconds -= seconds;
  DataSample->Effect += seconds;
}

// The frames the panel was hidden, which the mining screen counted.
void MeltDown::TimerMethod() {
  if (!Ellemets || !DataSample) return;
  stopCountdown();
  if (!hasKey(store(), keys::StartMelt())) return;
  TimerMelt();
  catchUp(Ellemets->TimerMelt);
  Ellemets->TimerMelt = 0;
}

// The time the app was away and the frames counted while "DontMelt" exists.
// Both are owed to a running smelt only: applied with none, a span made
// negative by a clock set back would leave seconds to run and the frame step
// would start a smelt nobody paid for.
void MeltDown::GoMeltDown() {
  if (!DataSample) return;
  if (hasKey(store(), keys::StartMelt())) {
    if (Timer) catchUp(static_cast<float>(Timer->SetTime));
    catchUp(DataSample->SampleTimer);
  }
  DataSample->SampleTimer = 0;
  if (Timer) Timer->SetTime = 0;
}

// The key is never removed: from then on TimerMelt counts every frame into
// SampleTimer, and GoMeltDown takes it off the smelt.
void MeltDown::SaveFloatMelt() { store().setString(keys::DontMelt().encoded(), kDontMeltMarker); }

// Leaving and dismissing.

void MeltDown::BackMethod() {
  stopCountdown();
  store().deleteKey(keys::ChoicedOre().encoded());
  if (DataSample && DataSample->Seconds <= 0) OffOreOff();
}

// A running smelt keeps its own count: only the count chosen goes back to 1.
void MeltDown::BackBuy() {
  MaskMelteng.setActive(false);
  setCount(1);
  store().deleteKey(keys::ChoicedOre().encoded());
  OffOreOff();
  OffChoiceOff();
  invokeLater("AnimBackBuy", panel_delay::kDialog);
}

void MeltDown::AnimBackBuy() {
  BuyError.setActive(false);
  CompleteMelted.setActive(false);
}

}  // namespace deepore
