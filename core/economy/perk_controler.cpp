// PerkControler: the level table, choosing a level, buying it, the tree's
// look of every frame and closing the panels.
#include "core/economy/perk_controler.h"

#include <string>

#include "core/flow/panel_delays.h"
#include "core/mining/game.h"
#include "core/text/display_form.h"
#include "platform/store.h"

namespace deepore {
namespace {

constexpr int slotOf(int line, int level) { return kPerkLevels * line + level - 1; }

// Entries of the table PerkText.
constexpr std::size_t kLineName = 0;  // + line
constexpr std::size_t kPricePrefix = 3;
constexpr std::size_t kPriceUnit = 4;
constexpr std::size_t kBackCaption = 5;
constexpr std::size_t kBuyCaption = 6;
constexpr std::size_t kPointsPrefix = 7;
constexpr std::size_t kBonusPrefix = 8;
constexpr std::size_t kBonusWhat = 9;  // + line
constexpr std::size_t kNoPointsMessage = 12;

// The owned connector's tint.
constexpr uint8_t kOwnedRed = 0, kOwnedGreen = 255, kOwnedBlue = 6, kOwnedAlpha = 255;

}  // namespace

// Every frame, so that a language change shows at once; the numbers are
// written without building a string.
void PerkControler::onFrame() {
  const Language::Table& texts = shownLanguage(Texts).PerkText;
  PerkPointsText.setText(entry(texts, kPointsPrefix), display_form::Integer(Values ? Values->Perk : 0).view());
  BackConfirn.setText(entry(texts, kBackCaption));
  BackPerk.setText(entry(texts, kBackCaption));
  BuyPerk.setText(entry(texts, kBuyCaption));
  ChekerBuy();
}

void PerkControler::PerkPick(int32_t Choice) { choose(0, Choice); }
void PerkControler::PerkForge(int32_t Choice) { choose(1, Choice); }
void PerkControler::PerkExp(int32_t Choice) { choose(2, Choice); }

void PerkControler::choose(int line, int32_t level) {
  ConfirnPanel.setActive(true);
  Mask.setActive(true);
  if (level < 1 || level > kPerkLevels || !Rules) return;
  const PerkLevel& rule = Rules->levels[static_cast<std::size_t>(level - 1)];
  Costs = rule.price;
  ChoicePerk = slotOf(line, level) + 1;
  const Language::Table& texts = shownLanguage(Texts).PerkText;
  const auto at = static_cast<std::size_t>(line);
  NamePerk.setText(entry(texts, kLineName + at));
  CostsPerk.setText(entry(texts, kPricePrefix) + std::to_string(Costs) + " " + entry(texts, kPriceUnit));
  BonusPerk.setText(entry(texts, kBonusPrefix) + " " + std::to_string(rule.bonusShown()) + "% " +
                    entry(texts, kBonusWhat + at));
}

double& PerkControler::multiplier(int line) {
  switch (line) {
    case 0:
      return Values->BonusPick;
    case 1:
      return Values->BonusForge;
    default:
      return Values->BonusExp;
  }
}

// The multiplier is set to the chosen level's value even when a higher level
// of the line is owned; the panel only offers the next level.
void PerkControler::Buy() {
  if (ChoicePerk < 1 || ChoicePerk > kPerkSlots || !Values || !Rules) return;
  const int slot = ChoicePerk - 1;
  const int line = slot / kPerkLevels;
  const int level = slot % kPerkLevels + 1;
  if (Values->Perk < Costs) {
    Error.setActive(true);
    ErrorText.setText(entry(shownLanguage(Texts).PerkText, kNoPointsMessage));
    return;  // the confirm panel stays; nothing is spent or stored
  }
  Values->Perk -= Costs;
  multiplier(line) = Rules->levels[static_cast<std::size_t>(level - 1)].multiplier;
  store().setString(perkKey(slot).encoded(), perkValue(slot));
  if (level < kPerkLevels) {
    BuyingPanel[slot + 1].setActive(false);
    BuyButton[slot + 1].setActive(true);
  }
  if (Anim) Anim->MethodOff();
  if (Screen) Screen->PerkOff();
  invokeLater("AnimationConfirn", panel_delay::kDialog);
}

// For each line, every owned level shows its marker instead of its button,
// tints the connector to the next level and offers the next level when it is
// not owned; an owned level 6 has no connector. What is not owned is left as
// it is: the scene's starting look and the purchases set it.
void PerkControler::ChekerBuy() {
  for (int line = 0; line < kPerkLines; ++line) {
    bool owned = hasKey(store(), perkKey(slotOf(line, 1)));
    for (int level = 1; level <= kPerkLevels; ++level) {
      const int slot = slotOf(line, level);
      const bool nextOwned = level < kPerkLevels && hasKey(store(), perkKey(slot + 1));
      if (owned) {
        ownedLook(slot);
        if (level < kPerkLevels) {
          Line[static_cast<std::size_t>((kPerkLevels - 1) * line + level - 1)].setColor(kOwnedRed, kOwnedGreen,
                                                                                     kOwnedBlue, kOwnedAlpha);
          if (!nextOwned) BuyButton[slot + 1].setActive(true);
        }
      }
      owned = nextOwned;
    }
  }
}

void PerkControler::ownedLook(int slot) {
  BuyingPanel[slot].setActive(true);
  BuyButton[slot].setActive(false);
}

void PerkControler::BackConfirnPanel() { invokeLater("AnimationConfirn", panel_delay::kDialog); }

void PerkControler::BackError() { invokeLater("AnimationError", panel_delay::kDialog); }

void PerkControler::AnimationConfirn() {
  ConfirnPanel.setActive(false);
  Mask.setActive(false);
}

void PerkControler::AnimationError() { Error.setActive(false); }

}  // namespace deepore
