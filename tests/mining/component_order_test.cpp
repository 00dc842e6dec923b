// The mining scene's components in the order every hook runs them. The order
// is the game's: the records restore before anything reads them, the stone's
// frame step runs before the spawner's, the autosave comes last so that it
// saves what the frame changed. A change to it shows here, in one list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mining_world.h"

namespace deepore::testing {
namespace {

TEST(MiningScene, HoldsItsComponentsInTheGamesOrder) {
  MiningWorld w;
  std::vector<std::string> order;
  for (const SceneComponent* item : w.engine->allComponents()) order.push_back(item->name);
  EXPECT_EQ(order, (std::vector<std::string>{
                       // process-wide, first in every hook
                       "Russian", "AdsOrbex",
                       // the scene
                       "Resource", "ResourceValue", "SampleData", "TimerAuto", "TimerMelt", "Transition", "Stone",
                       "HitHelper", "RewardPanelAnimation", "Game", "RandomObject", "ShopSounds", "ShopHelper",
                       "AutoCaveng", "Decay", "TrainingScript", "VillageSound", "ResourcePanelAnimation",
                       "ShopPanelAnimation", "InfoPanelAnimation", "MeltPanelAnimation", "AdsPurchase", "BonusMelt",
                       "Bonuses", "MoneyBonusCloser", "SettingsSample", "SoundsControler", "MeltDown", "TrainingMelt",
                       "PerkPanelAnimation", "PerkControler", "UsingPerk", "AwayReport", "AutoSave"}));
}

}  // namespace
}  // namespace deepore::testing
