// PerkControler: the perk panel. Three lines of six levels (pick, forge,
// experience) are sold for perk points; level n of a line is offered once
// level n - 1 is owned, and buying it sets the line's multiplier in
// ResourceValue. Ownership is the presence of one store key per level, and the
// tree's owned look is rebuilt from those keys every frame.
#pragma once

// The components it points at come as whole types: the describe walkers
// look into them.

#include <array>
#include <cstdint>

#include "core/flow/inventory_anim.h"
#include "core/rules/economy_rules.h"
#include "core/state/keys.h"
#include "core/state/resource_value.h"
#include "core/text/language.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

// Connector c = 5 x line + (level - 1) joins level and level + 1 (levels 1..5).
inline constexpr int kPerkConnectors = kPerkLines * (kPerkLevels - 1);

class Game;

class PerkControler : public Component {
 public:
  ResourceValue* Values = nullptr;  // perk points and multipliers
  Label PerkPointsText;
  // The confirm panel: the chosen level's name, price and bonus.
  Label NamePerk;
  Label CostsPerk;
  Label BonusPerk;
  Label BackPerk;     // caption of the perk panel's close button
  Label BackConfirn;  // ... of the confirm panel's cancel button
  Label BuyPerk;      // ... of its buy button
  Widget ConfirnPanel;
  Widget Mask;  // blocks input behind the confirm panel
  Widget Error;
  Label ErrorText;
  // The tree, by slot s = 6 x line + (level - 1).
  std::array<ColorImage, kPerkConnectors> Line;
  std::array<Widget, kPerkSlots> BuyingPanel;  // owned marker
  std::array<Widget, kPerkSlots> BuyButton;
  InventoryAnim* Anim = nullptr;  // the perk panel's open flag
  Russian* Texts = nullptr;       // the current language
  // The mining screen: a purchase closes the perk panel as its close button
  // does, back to the stone. The open flag alone would slide the panel away
  // and leave the player on an empty screen.
  Game* Screen = nullptr;
  const PerkTable* Rules = nullptr;  // each level's price and multiplier

  void onFrame() override;

  // Choice = level 1..6: shows the confirm panel for that level of the line.
  // Any other choice shows the panel and changes nothing else.
  void PerkPick(int32_t Choice);
  void PerkForge(int32_t Choice);
  void PerkExp(int32_t Choice);
  // Buys the level shown in the confirm panel, or shows the error panel when
  // the perk points do not reach its price.
  void Buy();
  // Each hides its panel 0.3 s later.
  void BackConfirnPanel();
  void BackError();
  // The delayed halves: hide the confirm panel and its mask; hide the error panel.
  void AnimationConfirn();
  void AnimationError();

  template <class V>
  void describe(V& v) {
    v.field("Costs", Costs);
    v.field("ChoicePerk", ChoicePerk);
    v.field("Values", Values);
    v.field("PerkPointsText", PerkPointsText);
    v.field("NamePerk", NamePerk);
    v.field("CostsPerk", CostsPerk);
    v.field("BonusPerk", BonusPerk);
    v.field("BackPerk", BackPerk);
    v.field("BackConfirn", BackConfirn);
    v.field("BuyPerk", BuyPerk);
    v.field("ConfirnPanel", ConfirnPanel);
    v.field("Mask", Mask);
    v.field("Error", Error);
    v.field("ErrorText", ErrorText);
    v.field("Line", Line);
    v.field("BuyingPanel", BuyingPanel);
    v.field("BuyButton", BuyButton);
    v.field("Anim", Anim);
    v.field("Texts", Texts);
    v.field("Screen", Screen);
    v.op("PerkPick", &PerkControler::PerkPick);
    v.op("PerkForge", &PerkControler::PerkForge);
    v.op("PerkExp", &PerkControler::PerkExp);
    v.op("Buy", &PerkControler::Buy);
    v.op("BackConfirnPanel", &PerkControler::BackConfirnPanel);
    v.op("BackError", &PerkControler::BackError);
    v.op("AnimationConfirn", &PerkControler::AnimationConfirn);
    v.op("AnimationError", &PerkControler::AnimationError);
  }

 private:
  int32_t Costs = 0;       // price of the level in the confirm panel
  int32_t ChoicePerk = 0;  // its slot + 1; 0 until a level is chosen

  void choose(int line, int32_t level);
  void ChekerBuy();
  void ownedLook(int slot);
  double& multiplier(int line);
};

}  // namespace deepore
