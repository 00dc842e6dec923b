// SampleData: the one smelt run the smelter can have at a time. The smelter
// starts, advances and clears it; TimerMelt adds the frames that pass while the
// run is away from the smelter screen; the smelt bonus shortens it. Restores
// itself from the record "MeltDownData" when created and writes it back on
// every suspension, resumption and quit, and on SetData. The run's batch count
// came later: records written before it lack the member and still load.
#pragma once

#include <cstdint>

#include "core/state/cipher_keys.h"
#include "core/state/save_record.h"
#include "platform/component.h"

namespace deepore {

class SampleData : public Component {
 public:
  // The record "MeltDownData".
  struct SaverSample {
    RecordText EncryptSample;                // SampleTimer
    RecordTexts EcryptMelt = RecordTexts(4);  // Ore, Seconds, Effect, SaverSlider
    RecordText EncryptCount;                  // RunCount; nothing in a record from before it was kept
    template <class V>
    void describe(V& v) {
      v.field("EncryptSample", EncryptSample);
      v.field("EcryptMelt", EcryptMelt);
      v.field("EncryptCount", EncryptCount);
    }
  };

  SaverSample Sample;
  float SampleTimer = 0;    // seconds counted while "DontMelt" exists; applied when the smelter screen opens
  int32_t Ore = 0;          // ore number 1..22 of the run; 0: none chosen
  float Seconds = 0;        // seconds left; done at 0 or less while "StartMelt" exists
  float Effect = 0;         // seconds done (the progress bars' value)
  int32_t SaverSlider = 0;  // the full length in whole seconds (the progress bars' maximum)
  int32_t RunCount = 0;     // batches of the run, as it was started; 0: none, or not known (an older record)

  // Writes the record now.
  void SetData();

  void onCreate() override;
  void onPause(bool paused) override;
  void onQuit() override;

  template <class V>
  void describe(V& v) {
    v.field("Sample", Sample);
    v.field("SampleTimer", SampleTimer);
    v.field("Ore", Ore);
    v.field("Seconds", Seconds);
    v.field("Effect", Effect);
    v.field("SaverSlider", SaverSlider);
    v.field("RunCount", RunCount);
    v.op("SetData", &SampleData::SetData);
  }

  // The fields of "MeltDownData" in the order they are written and read. The
  // seconds left may be below zero (a smelt due); the rest never are.
  template <class V>
  void bindSample(V& v) {
    using namespace in_play;
    v.member(Sample.EncryptSample, SampleTimer, cipher_keys::kSampleTimer, kNonNegative);
    v.element(Sample.EcryptMelt, 0, Ore, cipher_keys::kMelt, Range{0, kOreCount});
    v.element(Sample.EcryptMelt, 1, Seconds, cipher_keys::kMelt, kAny);
    v.element(Sample.EcryptMelt, 2, Effect, cipher_keys::kMelt, kNonNegative);
    v.element(Sample.EcryptMelt, 3, SaverSlider, cipher_keys::kMelt, kNonNegative);
  }
  // The run's batch count, written with the rest and read only when the
  // record has it.
  template <class V>
  void bindRunCount(V& v) {
    v.member(Sample.EncryptCount, RunCount, cipher_keys::kRunCount, in_play::kNonNegative);
  }

 private:
  void DataLoader();
  void DataSaver();
};

}  // namespace deepore
