// Game: what a break credits, the new-ore badges and the achievements.
#include "core/mining/game.h"

#include "core/economy/perk_factor.h"
#include "core/mining/ore_rules.h"
#include "core/mining/stone.h"
#include "core/state/keys.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"
#include "platform/game_service.h"
#include "platform/log.h"
#include "platform/store.h"

namespace deepore {

const std::string* Game::achievementOf(int ore) const {
  switch (ore) {
    case ore::Stone: return &StoneLover;
    case ore::Gold: return &GoldLover;
    case ore::Eremeevit: return &EremeevitLover;
    case ore::Taffeite: return &TaffeiteLover;
    case ore::Emeralde: return &EmeraldLover;
    case ore::Paraiba: return &ParaibaLover;
    case ore::RDiamond: return &RDiamondLover;
    default: return nullptr;
  }
}

// The count has no memory: from the 100th break on, every break of the ore
// reports its achievement again.
void Game::breakOre(int ore) {
  std::span<double> slots = Ellements->stock(ore);
  const std::string* achievement = achievementOf(ore);
  slots[0] += Resource->Reward;
  if (achievement) slots[2] += 1;
  Values->Xp += Values->BonusExp * kOreRules[ore].experience;
  if (achievement && slots[2] >= 100) GiveAchive(*achievement);
  Resource->Hp = kOreRules[ore].fullHp;
  // The plain stone's bar is never divided by the pick perk.
  Health.setMax(ore == 0 ? 100.0f
                         : static_cast<float>(kOreRules[ore].fullHp) / perkDivisor(Values->BonusPick));
  store().setString(notificationKey(ore + 1).encoded(), notificationValue(ore + 1));
}

void Game::GiveAchive(const std::string& ID) {
  // The answer may come after this screen is gone: it needs only the log.
  gameService().reportProgress(ID, 100.0, [&log = log(), ID](bool success) {
    if (success) log.write("Получено Достижение" + ID);
  });
}

// Badges only show; nothing but OffNotification hides them.
void Game::rawBadges() {
  for (int ore = 0; ore < kOreCount; ++ore) {
    if (Ellements->stock(ore)[0] == 1 && hasKey(store(), notificationKey(ore + 1))) {
      Notification.setActive(true);
      NotificationOre[ore].setActive(true);
    }
  }
}

void Game::smeltedBadges() {
  for (int ore = 0; ore < kOreCount; ++ore) {
    if (Ellements->stock(ore)[1] == 1 && hasKey(store(), notificationKey(23 + ore))) {
      Notification.setActive(true);
      NotificationMelt[ore].setActive(true);
    }
  }
}

void Game::OffNotification() {
  for (int n = 1; n <= kNotificationKeys; ++n) store().deleteKey(notificationKey(n).encoded());
  Notification.setActive(false);
  for (int ore = 0; ore < kOreCount; ++ore) {
    NotificationOre[ore].setActive(false);
    NotificationMelt[ore].setActive(false);
  }
  NotificationOre[kOreCount].setActive(false);
}

}  // namespace deepore
