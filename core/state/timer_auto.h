// TimerAuto: the seconds the eight auto-miners are owed for time the app spent
// away. Every suspension, resumption and quit notice measures the wall-clock
// time since the previous notice into all eight and stamps the clock anew
// ("TimeSaver3"); the mining screen turns owed time into ore. The record
// "ValueTimerSaver3" holds the owed seconds as of the last SaveTime and is
// loaded when the component is created.
#pragma once

#include <array>

#include "core/state/cipher_keys.h"
#include "core/state/save_record.h"
#include "platform/component.h"

namespace deepore {

class TimerAuto : public Component {
 public:
  static constexpr int kMiners = 8;

  // The record "ValueTimerSaver3".
  struct Value {
    RecordText EncryptAuto1, EncryptAuto2, EncryptAuto3, EncryptAuto4;
    RecordText EncryptAuto5, EncryptAuto6, EncryptAuto7, EncryptAuto8;
    template <class V>
    void describe(V& v) {
      v.field("EncryptAuto1", EncryptAuto1);
      v.field("EncryptAuto2", EncryptAuto2);
      v.field("EncryptAuto3", EncryptAuto3);
      v.field("EncryptAuto4", EncryptAuto4);
      v.field("EncryptAuto5", EncryptAuto5);
      v.field("EncryptAuto6", EncryptAuto6);
      v.field("EncryptAuto7", EncryptAuto7);
      v.field("EncryptAuto8", EncryptAuto8);
    }
  };

  double Times = 0;  // the last measured span, seconds
  double Auto1 = 0, Auto2 = 0, Auto3 = 0, Auto4 = 0, Auto5 = 0, Auto6 = 0, Auto7 = 0, Auto8 = 0;
  Value value;

  // The seconds owed to auto-miner `miner`, 1..8.
  double& owed(int miner);

  // Writes the record now; measures nothing.
  void SaveTime();

  void onCreate() override;
  void onPause(bool paused) override;
  void onQuit() override;

  template <class V>
  void describe(V& v) {
    v.field("Times", Times);
    v.field("Auto1", Auto1);
    v.field("Auto2", Auto2);
    v.field("Auto3", Auto3);
    v.field("Auto4", Auto4);
    v.field("Auto5", Auto5);
    v.field("Auto6", Auto6);
    v.field("Auto7", Auto7);
    v.field("Auto8", Auto8);
    v.field("value", value);
    v.op("SaveTime", &TimerAuto::SaveTime);
  }

  // The fields of "ValueTimerSaver3" in the order they are written and read.
  template <class V>
  void bindValue(V& v) {
    const std::array<RecordText*, kMiners> members = {&value.EncryptAuto1, &value.EncryptAuto2, &value.EncryptAuto3,
                                                      &value.EncryptAuto4, &value.EncryptAuto5, &value.EncryptAuto6,
                                                      &value.EncryptAuto7, &value.EncryptAuto8};
    for (int miner = 1; miner <= kMiners; ++miner)
      v.member(*members[miner - 1], owed(miner), cipher_keys::kAutoOwed[miner - 1]);
  }

 private:
  void GetData();
  void SetData();
  void Saver();
};

}  // namespace deepore
