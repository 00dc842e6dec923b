// VillageSound: short cues for buying, errors, count changes and the like;
// each operation plays its one sound and does nothing else.
#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

// Pairs fourteen sound handles with fourteen methods that take no arguments, and each method calls
// play() on its own handle. The class never assigns the handles itself; describe() offers them to
// a visitor by name, along with the methods. The methods share no state and check nothing first,
// so they can be called in any order.
class VillageSound : public Component {
 public:
  SoundHandle ErrorVillage;
  SoundHandle BuyVillage;
  SoundHandle ClearMarket;
  SoundHandle BuyMarket;
  SoundHandle PlusCountMarket;
  SoundHandle MinusCountMarket;
  SoundHandle PlusCountForge;
  SoundHandle MinusCountForge;
  SoundHandle PlusCountSend;
  SoundHandle MinusCountSend;
  SoundHandle RestoreOne;
  SoundHandle RelaxOne;
  SoundHandle RestoreTwo;
  SoundHandle RelaxTwo;

  void DontBuyVillage() { ErrorVillage.play(); }
  // The Play suffix is needed because C++ does not let a data member and a method of one class
  // share a name.
  void BuyVillagePlay() { BuyVillage.play(); }
  void ClearPlay() { ClearMarket.play(); }
  void BuyMarketPlay() { BuyMarket.play(); }
  void PlusMarket() { PlusCountMarket.play(); }
  void MinusMarket() { MinusCountMarket.play(); }
  void PlusForge() { PlusCountForge.play(); }
  void MinusForge() { MinusCountForge.play(); }
  void PlusSend() { PlusCountSend.play(); }
  void MinusSend() { MinusCountSend.play(); }
  void RestoreOnePlay() { RestoreOne.play(); }
  void RelaxOnePlay() { RelaxOne.play(); }
  void RestoreTwoPlay() { RestoreTwo.play(); }
  void RelaxTwoPlay() { RelaxTwo.play(); }

  // A visitor type needs field(name, member) and op(name, method pointer). Members are passed as
  // non-const lvalues, so a visitor may fill them as well as read them. A new cue needs a line in
  // both groups, since the compiler does not notice a missing one.
  template <class V>
  void describe(V& v) {
    v.field("ErrorVillage", ErrorVillage);
    v.field("BuyVillage", BuyVillage);
    v.field("ClearMarket", ClearMarket);
    v.field("BuyMarket", BuyMarket);
    v.field("PlusCountMarket", PlusCountMarket);
    v.field("MinusCountMarket", MinusCountMarket);
    v.field("PlusCountForge", PlusCountForge);
    v.field("MinusCountForge", MinusCountForge);
    v.field("PlusCountSend", PlusCountSend);
    v.field("MinusCountSend", MinusCountSend);
    v.field("RestoreOne", RestoreOne);
    v.field("RelaxOne", RelaxOne);
    v.field("RestoreTwo", RestoreTwo);
    v.field("RelaxTwo", RelaxTwo);
    // These pointers are not bound to an object, so calling one also takes a VillageSound
    // instance.
    v.op("DontBuyVillage", &VillageSound::DontBuyVillage);
    v.op("BuyVillagePlay", &VillageSound::BuyVillagePlay);
    v.op("ClearPlay", &VillageSound::ClearPlay);
    v.op("BuyMarketPlay", &VillageSound::BuyMarketPlay);
    v.op("PlusMarket", &VillageSound::PlusMarket);
    v.op("MinusMarket", &VillageSound::MinusMarket);
    v.op("PlusForge", &VillageSound::PlusForge);
    v.op("MinusForge", &VillageSound::MinusForge);
    v.op("PlusSend", &VillageSound::PlusSend);
    v.op("MinusSend", &VillageSound::MinusSend);
    v.op("RestoreOnePlay", &VillageSound::RestoreOnePlay);
    v.op("RelaxOnePlay", &VillageSound::RelaxOnePlay);
    v.op("RestoreTwoPlay", &VillageSound::RestoreTwoPlay);
    v.op("RelaxTwoPlay", &VillageSound::RelaxTwoPlay);
  }
};

}  // namespace deepore
