// Game: what a break credits, the new-ore badges and the achievements.
#include "core/mining/game.h"

#include "core/economy/perk_factor.h"
#include "core/mining/stone.h"
#include "core/services/achievement_report.h"
#include "core/state/keys.h"
#include "core/state/ore_notices.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"
#include "platform/store.h"

namespace deepore {

// Slot 0 of the ore's stock takes the credited units and slot 2 the achievement count. Experience
// is scaled by the bonus: BonusExp 2 and experience 1.25 add 2.5.
void Game::breakOre(int ore) {
  std::span<double> slots = Ellements->stock(ore);
  slots[0] += Resource->Reward;
  Values->Xp += Values->BonusExp * Ores->ores[ore].experience;
  // A negative index means the ore has no achievement, and its slot 2 is then left alone.
  if (const int achievement = achievementIndex(ore); achievement >= 0)
    countTowardAchievement(slots[2], 1, Achievements[achievement], gameService(), log());
  const int32_t fullHp = Ores->ores[ore].fullHp;
  // RandomObject::onFrame rolls a new stone in each frame with Hp below 1, so this refill is what
  // stops the rolling.
  Resource->Hp = fullHp;
  // The plain stone's bar is never divided by the pick perk.
  Health.setMax(ore == 0 ? static_cast<float>(fullHp) : static_cast<float>(fullHp) / perkDivisor(Values->BonusPick));
  notices::post(store(), notices::broken(ore));
}

// Badges only show; nothing but OffNotification hides them.
void Game::rawBadges() {
  for (int ore = 0; ore < kOreCount; ++ore) {
    // Both conditions must hold: a stock of exactly 1 in slot 0 and the notice breakOre posts.
    if (Ellements->stock(ore)[0] == 1 && notices::posted(store(), notices::broken(ore))) {
      Notification.setActive(true);
      NotificationOre[ore].setActive(true);
    }
  }
}

void Game::smeltedBadges() {
  for (int ore = 0; ore < kOreCount; ++ore) {
    if (Ellements->stock(ore)[1] == 1 && notices::posted(store(), notices::smelted(ore))) {
      Notification.setActive(true);
      NotificationMelt[ore].setActive(true);
    }
  }
}

void Game::OffNotification() {
  // The keys count from 1, so the last one is included.
  for (int n = 1; n <= kNotificationKeys; ++n) store().deleteKey(notificationKey(n).encoded());
  Notification.setActive(false);
  for (int ore = 0; ore < kOreCount; ++ore) {
    NotificationOre[ore].setActive(false);
    NotificationMelt[ore].setActive(false);
  }
  // NotificationOre has one entry more than there are ores, which the loop above does not reach.
  NotificationOre[kOreCount].setActive(false);
}

}  // namespace deepore
