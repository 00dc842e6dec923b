// TimerMelt: the seconds the running smelt is owed for time the app spent away.
// Every suspension, resumption and quit notice measures the wall-clock time
// since the previous notice into SetTime and stamps the clock anew
// ("TimeSaver2"); the smelter takes SetTime off the run when its screen opens.
// Each frame it also counts the frames a run spends away from the smelter
// screen into Data->SampleTimer. The record "ValueTimerSaver2" holds SetTime as
// of the last SaveTime and is loaded when the component is created.
#pragma once

#include "core/state/cipher_keys.h"
#include "core/state/sample_data.h"
#include "core/state/save_record.h"
#include "platform/component.h"

namespace deepore {

class TimerMelt : public Component {
 public:
  // The record "ValueTimerSaver2".
  struct Value {
    RecordText EncryptSetTimer;
    template <class V>
    void describe(V& v) {
      v.field("EncryptSetTimer", EncryptSetTimer);
    }
  };

  double Times = 0;             // the last measured span, seconds
  double SetTime = 0;           // seconds owed to the running smelt
  SampleData* Data = nullptr;   // the scene's smelt run
  Value value;

  // Writes the record with the owed seconds as they are, then measures and
  // stamps as a notice does.
  void SaveTime();

  void onCreate() override;
  void onFrame() override;
  void onPause(bool paused) override;
  void onQuit() override;

  template <class V>
  void describe(V& v) {
    v.field("Times", Times);
    v.field("SetTime", SetTime);
    v.field("Data", Data);
    v.field("value", value);
    v.op("SaveTime", &TimerMelt::SaveTime);
  }

  // The fields of "ValueTimerSaver2" in the order they are written and read.
  template <class V>
  void bindValue(V& v) {
    v.member(value.EncryptSetTimer, SetTime, cipher_keys::kSetTimer);
  }

 private:
  void GetData();
  void SetData();
  void Saver();
};

}  // namespace deepore
