// ResourceValue: money, experience, level, perk points and the perk
// multipliers. Restores itself from the record "SetHeshValue" before its first
// frame and writes it back on every suspension, resumption and quit, and on
// SetValue.
#pragma once

#include <array>
#include <cstdint>

#include "core/state/cipher_keys.h"
#include "core/state/save_record.h"
#include "platform/component.h"

namespace deepore {

inline constexpr std::size_t kLevelUpFlags = 92;  // levels 2 to 93
inline constexpr Range kLevelRange{1, kLevelUpFlags + 1};  // the levels, 1 to 93

// The record "SetHeshValue".
struct SetValue {
  RecordText SetMoney;
  RecordText SetResource;
  RecordText SetXp;
  RecordText SetLvL;
  RecordText SetPerk;
  RecordTexts SetLvlUp = RecordTexts(kLevelUpFlags);
  RecordText SetPick;
  RecordText SetForge;
  RecordText SetExp;

  template <class V>
  void describe(V& v) {
    v.field("SetMoney", SetMoney);
    v.field("SetResource", SetResource);
    v.field("SetXp", SetXp);
    v.field("SetLvL", SetLvL);
    v.field("SetPerk", SetPerk);
    v.field("SetLvlUp", SetLvlUp);
    v.field("SetPick", SetPick);
    v.field("SetForge", SetForge);
    v.field("SetExp", SetExp);
  }
};

class ResourceValue : public Component {
 public:
  double Money = 0;
  double Resource = 0;  // a second balance: only stored and restored
  double Xp = 0;
  int32_t LvL = 1;
  int32_t Perk = 0;
  std::array<bool, kLevelUpFlags> LvlUp{};  // LvlUp[k]: the points for level k + 2 were granted
  double BonusPick = 1;
  double BonusForge = 1;
  double BonusExp = 1;
  deepore::SetValue Saver;

  // Writes the record now.
  void SetValue();

  void onBegin() override;
  void onPause(bool paused) override;
  void onQuit() override;

  template <class V>
  void describe(V& v) {
    v.field("Money", Money);
    v.field("Resource", Resource);
    v.field("Xp", Xp);
    v.field("LvL", LvL);
    v.field("Perk", Perk);
    v.field("LvlUp", LvlUp);
    v.field("BonusPick", BonusPick);
    v.field("BonusForge", BonusForge);
    v.field("BonusExp", BonusExp);
    v.field("Saver", Saver);
    v.op("SetValue", &ResourceValue::SetValue);
  }

  // The fields of "SetHeshValue" in the order they are written and read.
  // Balances, experience and perk points are never negative in play, the
  // level is one of the 93, and the perk multipliers start at 1 and only grow
  // (the smelter divides by one).
  template <class V>
  void bindValues(V& v) {
    namespace keys = cipher_keys;
    using namespace in_play;
    v.member(Saver.SetMoney, Money, keys::kMoney, kNonNegative);
    v.member(Saver.SetResource, Resource, keys::kResource, kNonNegative);
    v.member(Saver.SetXp, Xp, keys::kXp, kNonNegative);
    v.member(Saver.SetLvL, LvL, keys::kLvL, kLevelRange);
    v.member(Saver.SetPerk, Perk, keys::kPerk, kNonNegative);
    for (std::size_t k = 0; k < kLevelUpFlags; ++k) v.element(Saver.SetLvlUp, k, LvlUp[k], keys::kLvlUp);
    v.member(Saver.SetPick, BonusPick, keys::kBonusPick, kAtLeastOne);
    v.member(Saver.SetForge, BonusForge, keys::kBonusForge, kAtLeastOne);
    v.member(Saver.SetExp, BonusExp, keys::kBonusExp, kAtLeastOne);
  }

 private:
  void GetValues();
  void SetValues();
};

}  // namespace deepore
