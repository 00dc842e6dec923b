// TimerMelt: the seconds the running smelt is owed for the time the game was
// away; the smelter takes SetTime off the run when its panel shows. Its stamp
// "TimeSaver2" works as TimerAuto's: leaving the game and every save during
// play (SaveTime) stamp the clock, coming back (the mining screen created, the
// app resumed) adds the time since the stamp to SetTime. The time the game
// was played is counted by frames instead: with the panel shown by the
// countdown, with it hidden by the mining screen in Ellements->TimerMelt,
// which is never stored; so every stamp first moves that count into the
// stored Data->SampleTimer, and writes both records with the stamp. Each
// frame it also counts the frames of a run into Data->SampleTimer while
// "DontMelt" exists. The record "ValueTimerSaver2" holds SetTime and is
// loaded when the component is created.
#pragma once

#include "core/state/away_stamp.h"
#include "core/state/cipher_keys.h"
#include "core/state/keys.h"
#include "core/state/resource.h"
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

  double Times = 0;             // the time away credited when the game last came back, seconds; 0 when none
  double SetTime = 0;           // seconds owed to the running smelt
  SampleData* Data = nullptr;   // the scene's smelt run
  Resource* Ellements = nullptr;  // its TimerMelt: the frames of a run away from the smelter panel
  Value value;

  // Played up to now: keeps the frames counted for the run, writes the
  // records and stamps the clock.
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
    v.field("Ellements", Ellements);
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
  void comeBack();
  void leave(PlayStamp::Leaving how);

  PlayStamp stamp_{keys::TimeSaver2()};
};

}  // namespace deepore
