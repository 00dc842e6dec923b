#include "core/scenes/language_arrows.h"
#include "core/scenes/mining_scene.h"
#include "core/text/settings_sample.h"

namespace deepore {

// The settings panel (Game.SettingsPanel): its carousel starts with the stored
// language and follows it every frame; its arrows and two buttons are controls.
void addSettings(SceneBuilder& scene, MiningScene& mining) {
  auto& settings = scene.add<SettingsSample>("SettingsSample");
  settings.Texts = mining.texts;
  addLanguageArrows(scene, "SettingsSample", "SwichLanguage", "SettingsLanguage");
  scene.control("SettingsLeaderboardButton", {{"SettingsSample", "ShowLeaderboard", {}}});
  scene.control("SettingsAchievementsButton", {{"SettingsSample", "ShowAchivemants", {}}});
}

}  // namespace deepore
