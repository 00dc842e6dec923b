// The perk panel and the pick perk button of the mining screen.
#include <string>

#include "core/economy/perk_controler.h"
#include "core/economy/using_perk.h"
#include "core/flow/inventory_anim.h"
#include "core/scenes/mining_scene.h"
#include "core/scenes/scene_look.h"

namespace deepore {

void addPerks(SceneBuilder& scene, MiningScene& mining) {
  auto& panelAnimation = scene.add<InventoryAnim>("PerkPanelAnimation");
  auto& perks = scene.add<PerkControler>("PerkControler");
  auto& usingPerk = scene.add<UsingPerk>("UsingPerk");

  perks.Values = &mining.values;
  perks.Anim = &panelAnimation;
  perks.Texts = mining.texts;
  perks.Screen = &mining.game;
  perks.Rules = &mining.rules.perks;
  usingPerk.Ellements = &mining.resource;
  usingPerk.Values = &mining.values;
  usingPerk.useRules(mining.rules.perks.pickBoost, mining.rules.bonuses.tapBonus);

  // Opening and closing the panel set its open flag too; a purchase closes it.
  scene.alsoRun("PerkOpenButton", {"PerkPanelAnimation", "MethodOn", {}});
  scene.alsoRun("PerkCloseButton", {"PerkPanelAnimation", "MethodOff", {}});
  const std::pair<const char*, const char*> lines[] = {
      {"PerkPickButton", "PerkPick"}, {"PerkForgeButton", "PerkForge"}, {"PerkExpButton", "PerkExp"}};
  for (const auto& [control, operation] : lines)
    for (int32_t level = 1; level <= kPerkLevels; ++level)
      scene.control(control + std::to_string(level), {{"PerkControler", operation, level}});
  scene.control("PerkBuyButton", {{"PerkControler", "Buy", {}}});
  scene.control("PerkConfirmBackButton", {{"PerkControler", "BackConfirnPanel", {}}});
  scene.control("PerkErrorCloseButton", {{"PerkControler", "BackError", {}}});
  scene.control("PerkBonusButton", {{"UsingPerk", "GetBonus", {}}});

  // Panels hidden; of the tree only the first level of each line for sale;
  // the perk button area hidden until a pick level is owned, its button ready.
  scene.afterBinding([&perks, &usingPerk] {
    hide({&perks.ConfirnPanel, &perks.Mask, &perks.Error});
    hideAll(perks.BuyingPanel);
    for (int slot = 0; slot < kPerkSlots; ++slot) perks.BuyButton[slot].setActive(slot % kPerkLevels == 0);
    hide({&usingPerk.Perks, &usingPerk.MaskTimer, &usingPerk.TextTimer, &usingPerk.TextTimer2});
    hideAll(usingPerk.Perk);
    usingPerk.ButtonBonus.setActive(true);
    usingPerk.Fill.setFill(1);
  });
}

}  // namespace deepore
