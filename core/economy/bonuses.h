// Bonuses: the tap bonus. A video watched to the end multiplies tap power by
// the bonus's power factor for its seconds (bonuses.json: doubled for 60
// seconds); then it is divided back.
//
// Tap power is saved with the doubling on from the moment the bonus starts and
// without it from the moment it ends, and the record "ValueBonus" holds a
// timer above 0 exactly while a bonus runs. So a process killed mid-bonus
// comes back with the doubled power and knows it: the bonus then ends on its
// first frame and halves it once (a new grant restarts it instead).
#pragma once

#include "core/rules/economy_rules.h"
#include "core/state/cipher_keys.h"
#include "core/state/resource.h"
#include "core/state/save_record.h"
#include "core/economy/rewarded_press.h"
#include "core/text/display_form.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

class Bonuses : public Component {
 public:
  // The record "ValueBonus".
  struct Value {
    RecordText SetTimer;
    template <class V>
    void describe(V& v) {
      v.field("SetTimer", SetTimer);
    }
  };

  float Timer = 0;  // seconds left of the running bonus
  Label TimerText;         // the countdown
  Widget TimerBonuses;     // countdown area, shown while the bonus runs
  Widget BonusButton;      // hidden while the bonus runs
  FillImage Fill;          // the part of the bonus left
  Resource* Ellements = nullptr;  // tap power
  const TapBonus* Rules = nullptr;  // how long, how much
  Value value;

  // The bonus button: shows a video, or asks for one and tries again next frame.
  void GetBonus();

  void onCreate() override;
  void onFrame() override;
  void onPause(bool paused) override;  // the flag is not looked at
  void onQuit() override;

  template <class V>
  void describe(V& v) {
    v.field("Timer", Timer);
    v.field("TimerText", TimerText);
    v.field("TimerBonuses", TimerBonuses);
    v.field("BonusButton", BonusButton);
    v.field("Fill", Fill);
    v.field("Ellements", Ellements);
    v.field("value", value);
    v.op("GetBonus", &Bonuses::GetBonus);
  }

  template <class V>
  void bindValue(V& v) {
    v.member(value.SetTimer, Timer, cipher_keys::kBonusTimer);
  }

 private:
  RetryStep retry_;
  void SetData();
  bool GetData();
  Wait Time();
  void startBonus();
  void endBonus();
  void idleTimer();

  bool doubled_ = false;  // tap power holds this bonus's factor
  RoutineId time_ = 0;
  display_form::TimerText timerText_;
};

}  // namespace deepore
