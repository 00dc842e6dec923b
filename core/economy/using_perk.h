// UsingPerk: the pick perk's timed boost. The button multiplies tap power by
// the pick multiplier for the boost's active seconds (perks.json); then the
// boost comes off and a cooldown runs before the button returns. The phases are store
// keys ("UsePerk", "UseDelay", "TimerDelay", "AbortPerk") that other screens
// read; a suspension cancels the cycle and leaves "AbortPerk" for the next
// frame to take the boost off.
//
// Taking the boost off gives back exactly the tap power the player would have
// without it (the power before the boost plus what picks added meanwhile)
// instead of dividing by the multiplier, which can leave the whole part of
// tap power one short (61 x 1.05 / 1.05 < 61). For that the cycle keeps
// `Base`, the unboosted power, and `Seen`, tap power as this component last
// saw it; a change between two looks is a pick's whole gain, a doubling or a
// halving (the timed bonus, by its power factor), which Base follows. Both, with the phase timers,
// are kept in the record "PerkBoost", so that a boost cut short outlives a
// restart and a new UsingPerk (the screen left and entered again) resumes the
// running phase's countdown.
#pragma once

// The components it points at come as whole types: the describe walkers
// look into them.

#include <array>

#include "core/rules/economy_rules.h"
#include "core/state/cipher_keys.h"
#include "core/state/keys.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"
#include "core/state/save_record.h"
#include "core/text/display_form.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

class UsingPerk : public Component {
 public:
  // The record "PerkBoost": the cycle's unboosted and last seen tap power and
  // the seconds left in its two phases. Present from an activation until the
  // cycle is over and no boost is left on tap power.
  struct BoostValue {
    RecordText SetBase;
    RecordText SetSeen;
    RecordText SetTimer;
    RecordText SetTimer2;
    template <class V>
    void describe(V& v) {
      v.field("SetBase", SetBase);
      v.field("SetSeen", SetSeen);
      v.field("SetTimer", SetTimer);
      v.field("SetTimer2", SetTimer2);
    }
  };

  std::array<Widget, kPerkLevels> Perk;  // icon of pick perk level 1..6
  Widget Perks;                          // the button area, shown once a pick level is owned
  Widget ButtonBonus;
  Widget MaskTimer;  // over the button while a phase runs
  Widget TextTimer;
  Widget TextTimer2;
  Label TimerText;
  Label TimerText2;
  FillImage Fill;
  Resource* Ellements = nullptr;   // tap power
  ResourceValue* Values = nullptr;  // the pick multiplier

  // The phases' lengths, and the timed bonus whose multiplying of tap power
  // the unboosted power follows; the scene hands them over before onBegin.
  void useRules(const PickBoost& boost, const TapBonus& tapBonus);

  // Starts the boost. Does nothing while a cycle runs.
  void GetBonus();

  void onBegin() override;
  void onFrame() override;
  void onPause(bool paused) override;  // the flag is not looked at
  void onQuit() override;

  template <class V>
  void describe(V& v) {
    v.field("Timer", active_.left);
    v.field("Timer2", cooldown_.left);
    v.field("_flag", _flag);
    v.field("Boosted", Boosted);
    v.field("Base", Base);
    v.field("Seen", Seen);
    v.field("Saver", Saver);
    v.field("Perk", Perk);
    v.field("Perks", Perks);
    v.field("ButtonBonus", ButtonBonus);
    v.field("MaskTimer", MaskTimer);
    v.field("TextTimer", TextTimer);
    v.field("TextTimer2", TextTimer2);
    v.field("TimerText", TimerText);
    v.field("TimerText2", TimerText2);
    v.field("Fill", Fill);
    v.field("Ellements", Ellements);
    v.field("Values", Values);
    v.op("GetBonus", &UsingPerk::GetBonus);
  }

  // The fields of "PerkBoost" in the order they are written and read.
  template <class V>
  void bindValues(V& v) {
    v.member(Saver.SetBase, Base, cipher_keys::kPerkBase, in_play::kAtLeastOne);  // tap powers
    v.member(Saver.SetSeen, Seen, cipher_keys::kPerkSeen, in_play::kAtLeastOne);
    v.member(Saver.SetTimer, active_.left, cipher_keys::kPerkTimer);
    v.member(Saver.SetTimer2, cooldown_.left, cipher_keys::kPerkTimer2);
  }

 private:
  // One phase of the cycle, the active one or the cooldown: the seconds left
  // (the fields "Timer" and "Timer2"), the routine counting them down and
  // their countdown text.
  struct Phase {
    void restart() { left = length; }
    float length = 0;
    float left = 0;
    RoutineId countdown = 0;  // 0 for none
    display_form::TimerText text;
  };

  Phase active_;
  Phase cooldown_;
  const TapBonus* tapBonus_ = nullptr;
  bool _flag = false;  // the boost of this activation has been taken off
  // Whether Base and Seen describe a boost that is on tap power now.
  bool Boosted = false;
  double Base = 0;  // tap power without the boost
  double Seen = 0;  // tap power when this component last looked
  BoostValue Saver;

  // Frame step parts and routines.
  void CheckerPerk();
  void Off();
  Wait Time(Phase& phase);
  void startTime(Phase& phase, bool resumed);
  void stop(Phase& phase);
  void showPhase(const Phase& phase);
  void suspend();

  // The boost and its record.
  void follow();
  void removeBoost();
  void takeOff();
  void takeOffAborted();
  bool readBoost();
  void writeBoost();
  void dropBoost();
  void resume(bool recorded);
};

}  // namespace deepore
