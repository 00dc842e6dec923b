// AutoCaveng: the auto-miner panel. Eight auto-miners are sold for money,
// each only while the depth lies in its band. Ownership is the presence of
// the store key "Auto" + n, which the mining controller reads to produce ore.
#pragma once

// The components it points at come as whole types: the describe walkers
// look into them.

#include <array>
#include <cstdint>
#include <string>

#include "core/rules/mining_rules.h"
#include "core/state/keys.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"
#include "core/text/display_form.h"
#include "core/text/language.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

class AutoCaveng : public Component {
 public:
  Widget AutoPanel;
  // Row i shows auto-miner i + 1. Hidden once it is owned:
  std::array<Widget, kAutoMinerKeys> Off;
  std::array<Widget, kAutoMinerKeys> text;
  std::array<Widget, kAutoMinerKeys> BuyOff;
  std::array<Widget, kAutoMinerKeys> Image;
  std::array<Widget, kAutoMinerKeys> TextImage;
  // ... and shown once it is owned:
  std::array<Widget, kAutoMinerKeys> On;
  std::array<Widget, kAutoMinerKeys> TextBuying;
  // The two result panels and the mask behind them.
  Widget Error;
  Widget Buying;
  Widget Mask;
  Label ErrorText;
  Label Count;  // the error panel's second line: the depth or the money the player has
  Label BuyingText;
  std::array<Label, kAutoMinerKeys> Name1;
  std::array<Label, kAutoMinerKeys> Name2;
  std::array<Label, kAutoMinerKeys> Buy;
  Label BackText;
  std::array<Label, 2> BackError;  // close buttons of the two result panels
  Label VillageMoneyText;
  ResourceValue* Data = nullptr;  // money
  Resource* Ellements = nullptr;  // depth
  Russian* Texts = nullptr;       // the current language
  const DepthBandTable* Bands = nullptr;  // where each miner is for sale
  const AutoMinerTable* Miners = nullptr;  // and at what price

  void onFrame() override;

  void OpenAuto();
  // Hides the panel 1 s later.
  void ExitAuto();
  // Num = 1..8; any other number does nothing.
  void BuyAuto(int32_t Num);
  // Hides the mask now and both result panels 0.3 s later.
  void ExitError();
  void ExitAnim();
  void ErrorAnim();

  template <class V>
  void describe(V& v) {
    v.field("AutoPanel", AutoPanel);
    v.field("Off", Off);
    v.field("text", text);
    v.field("BuyOff", BuyOff);
    v.field("Image", Image);
    v.field("TextImage", TextImage);
    v.field("On", On);
    v.field("TextBuying", TextBuying);
    v.field("Error", Error);
    v.field("Buying", Buying);
    v.field("Mask", Mask);
    v.field("ErrorText", ErrorText);
    v.field("Count", Count);
    v.field("BuyingText", BuyingText);
    v.field("Name1", Name1);
    v.field("Name2", Name2);
    v.field("Buy", Buy);
    v.field("BackText", BackText);
    v.field("BackError", BackError);
    v.field("VillageMoneyText", VillageMoneyText);
    v.field("Data", Data);
    v.field("Ellements", Ellements);
    v.field("Texts", Texts);
    v.op("OpenAuto", &AutoCaveng::OpenAuto);
    v.op("ExitAuto", &AutoCaveng::ExitAuto);
    v.op("BuyAuto", &AutoCaveng::BuyAuto);
    v.op("ExitError", &AutoCaveng::ExitError);
    v.op("ExitAnim", &AutoCaveng::ExitAnim);
    v.op("ErrorAnim", &AutoCaveng::ErrorAnim);
  }

 private:
  // Row Mas bought under Key1 with the marker Key2, for Costs money.
  void BuySettings(int Mas, const StoreKey& Key1, const std::string& Key2, int32_t Costs);
  // Gives row Mas its owned look when the store holds Key.
  void LoadBuying(const StoreKey& Key, int Mas);
  void ownedLook(int Mas);
  void LoadText();
  void refuse(std::size_t message, double shown, const char* unit);

  display_form::StockText moneyText_;
};

}  // namespace deepore
