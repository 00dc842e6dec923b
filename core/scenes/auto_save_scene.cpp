#include "core/scenes/mining_scene.h"
#include "core/scenes/scene_settings.h"
#include "core/state/auto_save.h"
#include "core/state/keys.h"

namespace deepore {

// Last in the scene, so that it saves what the frame changed. The controls
// that buy or change something save right after their own operations.
void addAutoSave(SceneBuilder& scene, MiningScene& mining) {
  auto& autoSave = scene.add<AutoSave>("AutoSave");
  readSetting(scene, {"autosave", "intervalSeconds"}, autoSave.IntervalSeconds);
  autoSave.Ellements = &mining.resource;
  autoSave.Values = &mining.values;
  autoSave.Sample = &mining.smelt;
  autoSave.Times = &mining.timerAuto;
  autoSave.Melt = &mining.timerMelt;
  autoSave.watch(keys::StartMelt());

  const OpBinding save{"AutoSave", "SaveNow", {}};
  for (const char* purchase : {"ShopBuyButton", "AutoBuyButton", "PerkBuyButton", "MeltStartButton", "MeltClearButton",
                               "MeltUpgradeBuyButton"})
    scene.alsoRun(purchase, save);
}

}  // namespace deepore
