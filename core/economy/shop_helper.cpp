// ShopHelper: opening, the captions of every frame, a purchase and closing
// the result panels.
#include "core/economy/shop_helper.h"

#include <string>

#include "core/flow/panel_delays.h"
#include "core/state/text_form.h"
#include "core/text/sample_text.h"
#include "platform/saturating.h"

namespace deepore {
namespace {

// Caption entries of the table ShopSample (0..21 are the pick names).
constexpr std::size_t kBuyCaption = 22;
constexpr std::size_t kBackCaption = 24;
constexpr std::size_t kErrorMessage = 25;
constexpr std::size_t kBackCompleteCaption = 26;
constexpr std::size_t kBuyingMessage = 27;

// The next price. The price is a 32-bit number: a doubling that would pass
// its largest value stops there, so a much-bought pick keeps a price and
// stays buyable instead of wrapping round to a negative one.
int32_t doubled(int32_t price) { return saturatingAdd(price, price); }

std::string countText(int32_t count) { return "+" + text_form::write(count); }

bool isPick(int32_t choice) { return choice >= 0 && choice < kShopItems; }

}  // namespace

void ShopHelper::onBegin() {
  if (!Ellements) return;  // the scene wires it
  for (int k = 0; k < kShopItems; ++k) {
    Ellements->PriceText[k] = text_form::write(Ellements->Costs[k]);
    Ellements->UpgradeText[k] = countText(Ellements->BuyCount[k]);
  }
  // Only carried in the saved record; nothing reads them.
  if (Ellements->OnFlag) {
    Ellements->_flag.fill(true);
    Ellements->OnFlag = false;
  }
}

// Every frame, so that a language change shows at once.
void ShopHelper::onFrame() {
  if (!Ellements) return;
  const Language::Table& shop = shownLanguage(Texts).ShopSample;
  BackText.setText(entry(shop, kBackCaption));
  ErrorText.setText(entry(shop, kErrorMessage));
  BackCompleteText.setText(entry(shop, kBackCompleteCaption));
  BuyingText.setText(entry(shop, kBuyingMessage));
  for (int k = 0; k < kShopItems; ++k) {
    Ellements->BuyText[k] = entry(shop, kBuyCaption);
    BuyText[k].setText(Ellements->BuyText[k]);
    PriceText[k].setText(Ellements->PriceText[k]);
    UpgradeText[k].setText(Ellements->UpgradeText[k]);
    NamedPick[k].setText(entry(shop, static_cast<std::size_t>(k)));
  }
}

void ShopHelper::Buy(int32_t Choice) {
  if (isPick(Choice)) BuySettings(Choice, Choice, Choice, Choice, Choice, Choice);
}

// Btext is not changed by a purchase: the buy caption is the same for every
// pick and comes from the language each frame.
void ShopHelper::BuySettings(int Num, int Money, int Count, [[maybe_unused]] int Btext, int Ptext, int UpText) {
  if (!Ellements) return;
  double& stock = Ellements->stock(Num)[1];
  const double price = Ellements->Costs[Money];
  if (!(stock >= price)) {
    cancelInvoke("BackError");
    ErrorBuy.setActive(true);
    YouHave.setText(entry(shownLanguage(Texts).SampleText, sample_text::kYouHave), text_form::write(stock));
    MaskError.setActive(true);
    return;
  }
  stock -= price;
  Ellements->BuyCount[Count] = saturatingAdd(Ellements->BuyCount[Count], 1);
  Ellements->Power += pickPower(Num);
  Ellements->Costs[Money] = doubled(Ellements->Costs[Money]);
  Ellements->PriceText[Ptext] = text_form::write(Ellements->Costs[Money]);
  if (Sound) Sound->Sounds.play();
  Ellements->UpgradeText[UpText] = countText(Ellements->BuyCount[Count]);
  cancelInvoke("BackError");
  BuyingPanel.setActive(true);
  MaskError.setActive(true);
}

void ShopHelper::ExitError() {
  MaskError.setActive(false);
  invokeLater("BackError", panel_delay::kDialog);
}

void ShopHelper::BackError() {
  ErrorBuy.setActive(false);
  BuyingPanel.setActive(false);
}

}  // namespace deepore
