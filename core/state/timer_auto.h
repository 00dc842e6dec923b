// TimerAuto: the seconds the eight auto-miners are owed for the time the game
// was away. The stamp "TimeSaver3" marks the moment up to which the game was
// played: leaving it (suspension, quit) and every save during play (SaveTime)
// set it to now. Coming back (the mining screen created, so also the app's
// start, and the app resumed) adds the time since the stamp to what all eight
// are owed, and the mining screen turns owed time into ore. The record
// "ValueTimerSaver3" holds the owed seconds and the ore the miners dug that
// the player has not collected yet (the mining screen keeps it current); it
// is loaded when the component is created and written together with every
// new stamp, so that a game killed at any moment finds them agreeing: time
// turned into ore is either still owed or dug, never both and never neither.
#pragma once

#include <array>

#include "core/state/away_stamp.h"
#include "core/state/cipher_keys.h"
#include "core/state/keys.h"
#include "core/state/ores.h"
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
    RecordTexts EncryptUncollected;  // nothing in a record from before it was kept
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
      v.field("EncryptUncollected", EncryptUncollected);
    }
  };

  double Times = 0;  // the time away credited when the game last came back, seconds; 0 when none
  double Auto1 = 0, Auto2 = 0, Auto3 = 0, Auto4 = 0, Auto5 = 0, Auto6 = 0, Auto7 = 0, Auto8 = 0;
  // Ore dug by the miners and not collected yet, by ore index.
  std::array<double, kOreCount> Uncollected{};
  Value value;

  // The seconds owed to auto-miner `miner`, 1..8.
  double& owed(int miner);

  // Played up to now: writes the record and stamps the clock.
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
    v.field("Uncollected", Uncollected);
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
  // The ore not collected, written with the rest and read only when the
  // record has it.
  template <class V>
  void bindUncollected(V& v) {
    for (std::size_t ore = 0; ore < Uncollected.size(); ++ore)
      v.element(value.EncryptUncollected, ore, Uncollected[ore], cipher_keys::kUncollected);
  }

 private:
  void GetData();
  void SetData();
  void comeBack();
  void leave(PlayStamp::Leaving how);

  PlayStamp stamp_{keys::TimeSaver3()};
};

}  // namespace deepore
