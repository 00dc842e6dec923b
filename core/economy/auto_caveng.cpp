// AutoCaveng: opening and closing the panel, a purchase and its two
// refusals.
#include "core/economy/auto_caveng.h"

#include "core/flow/panel_delays.h"
#include "platform/store.h"

namespace deepore {
namespace {

// Auto-miner n (row n - 1) is for sale while the depth lies in band n - 1.
static_assert(kAutoMinerKeys == kDepthBands, "one auto-miner per depth band");

// Entries of the table AutoSample (0..7 and 8..15 are the two lines of each row).
constexpr std::size_t kSecondLine = 8;
constexpr std::size_t kNoMoneyMessage = 16;
constexpr std::size_t kBuyingMessage = 17;
constexpr std::size_t kBackCaption = 18;
constexpr std::size_t kBuyCaption = 19;
constexpr std::size_t kCountPrefix = 20;
constexpr std::size_t kDepthMessage = 21;

// The value rounded to a whole number, halves away from zero, without group
// separators, in the label's red markup followed by `unit`.
std::string inRed(double value, const char* unit) {
  return "<color=red>" + display_form::whole(value) + unit + "</color>";
}

}  // namespace

void AutoCaveng::onFrame() {
  if (Data) VillageMoneyText.setText(moneyText_.of(Data->Money));
  LoadText();
}

// Every frame, so that a language change shows at once.
void AutoCaveng::LoadText() {
  const Language::Table& texts = shownLanguage(Texts).AutoSample;
  for (std::size_t i = 0; i < kAutoMinerKeys; ++i) {
    Name1[i].setText(entry(texts, i));
    Name2[i].setText(entry(texts, kSecondLine + i));
    Buy[i].setText(entry(texts, kBuyCaption));
  }
  BackText.setText(entry(texts, kBackCaption));
  for (Label& back : BackError) back.setText(entry(texts, kBackCaption));
  BuyingText.setText(entry(texts, kBuyingMessage));
}

void AutoCaveng::OpenAuto() {
  cancelInvoke("ExitAnim");
  AutoPanel.setActive(true);
  for (int row = 0; row < kAutoMinerKeys; ++row) LoadBuying(autoMinerKey(row + 1), row);
}

void AutoCaveng::LoadBuying(const StoreKey& Key, int Mas) {
  if (hasKey(store(), Key)) ownedLook(Mas);
}

void AutoCaveng::ownedLook(int Mas) {
  for (auto* forSale : {&Off, &text, &BuyOff, &Image, &TextImage}) (*forSale)[Mas].setActive(false);
  On[Mas].setActive(true);
  TextBuying[Mas].setActive(true);
}

void AutoCaveng::BuyAuto(int32_t Num) {
  if (Num < 1 || Num > kAutoMinerKeys || !Data || !Ellements || !Bands || !Miners) return;
  const int row = Num - 1;
  // An owned miner is never sold again: its row just shows it as owned.
  if (hasKey(store(), autoMinerKey(Num))) return ownedLook(row);
  if (Bands->bandOf(Ellements->Metr) != row) return refuse(kDepthMessage, Ellements->Metr, "m");
  BuySettings(row, autoMinerKey(Num), autoMinerValue(Num), Miners->miners[row].price);
}

void AutoCaveng::BuySettings(int Mas, const StoreKey& Key1, const std::string& Key2, int32_t Costs) {
  if (!(Data->Money >= Costs)) return refuse(kNoMoneyMessage, Data->Money, "");
  Data->Money -= Costs;
  store().setString(Key1.encoded(), Key2);
  ownedLook(Mas);
  cancelInvoke("ErrorAnim");
  Buying.setActive(true);
  Mask.setActive(true);
}

// A refusal spends and stores nothing.
void AutoCaveng::refuse(std::size_t message, double shown, const char* unit) {
  cancelInvoke("ErrorAnim");
  Error.setActive(true);
  Mask.setActive(true);
  const Language::Table& texts = shownLanguage(Texts).AutoSample;
  ErrorText.setText(entry(texts, message));
  Count.setText(entry(texts, kCountPrefix), inRed(shown, unit));
}

void AutoCaveng::ExitAuto() { invokeLater("ExitAnim", panel_delay::kAutoMinerPanel); }

void AutoCaveng::ExitAnim() { AutoPanel.setActive(false); }

void AutoCaveng::ExitError() {
  Mask.setActive(false);
  invokeLater("ErrorAnim", panel_delay::kDialog);
}

void AutoCaveng::ErrorAnim() {
  Error.setActive(false);
  Buying.setActive(false);
}

}  // namespace deepore
