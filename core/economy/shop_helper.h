// ShopHelper: the pick shop. Pick k is paid with the smelted stock of ore k,
// adds 2^k to the tap power and doubles its own price on every purchase. All
// it changes lives in Resource, which saves it; the shop stores nothing.
#pragma once

// The components it points at come as whole types: the describe walkers
// look into them.

#include <array>
#include <cmath>
#include <cstdint>

#include "core/economy/shop_sounds.h"
#include "core/state/resource.h"
#include "core/text/language.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

// The tap power pick k (0 to 21) adds with each purchase: 2^k.
inline double pickPower(int pick) { return std::ldexp(1.0, pick); }

class ShopHelper : public Component {
 public:
  // Row k of the shop.
  std::array<Label, kShopItems> BuyText;
  std::array<Label, kShopItems> PriceText;
  std::array<Label, kShopItems> UpgradeText;  // "+" and the purchase count
  std::array<Label, kShopItems> NamedPick;
  // The two result panels and the mask behind them.
  Label BackText;          // close button of the error panel
  Label BackCompleteText;  // close button of the success panel
  Label ErrorText;
  Label BuyingText;
  Label YouHave;  // the error panel's second line: the stock the player has
  Widget BuyingPanel;
  Widget ErrorBuy;
  Widget MaskError;
  Resource* Ellements = nullptr;
  ShopSounds* Sound = nullptr;
  Russian* Texts = nullptr;  // the current language

  void onBegin() override;
  void onFrame() override;

  // Choice = k, 0..21; any other choice does nothing.
  void Buy(int32_t Choice);
  // Hides the mask now and both result panels 0.3 s later.
  void ExitError();
  void BackError();

  template <class V>
  void describe(V& v) {
    v.field("BuyText", BuyText);
    v.field("PriceText", PriceText);
    v.field("UpgradeText", UpgradeText);
    v.field("NamedPick", NamedPick);
    v.field("BackText", BackText);
    v.field("BackCompleteText", BackCompleteText);
    v.field("ErrorText", ErrorText);
    v.field("BuyingText", BuyingText);
    v.field("YouHave", YouHave);
    v.field("BuyingPanel", BuyingPanel);
    v.field("ErrorBuy", ErrorBuy);
    v.field("MaskError", MaskError);
    v.field("Ellements", Ellements);
    v.field("Sound", Sound);
    v.field("Texts", Texts);
    v.op("Buy", &ShopHelper::Buy);
    v.op("ExitError", &ShopHelper::ExitError);
    v.op("BackError", &ShopHelper::BackError);
  }

 private:
  // One purchase: Num the ore and the gain, Money the price entry, Count the
  // count entry, and the row's three label entries. Buy passes k for all six.
  void BuySettings(int Num, int Money, int Count, int Btext, int Ptext, int UpText);
};

}  // namespace deepore
