// The welcome-back summary on the mining screen: its component, its dismiss
// control and its starting look.
#include "core/mining/away_report.h"
#include "core/scenes/mining_scene.h"
#include "core/scenes/scene_look.h"
#include "core/scenes/scene_settings.h"

namespace deepore {

// After the mining controller, so that a frame's summary sees the cycles the
// frame ran.
void addAwayReport(SceneBuilder& scene, MiningScene& mining) {
  auto& report = scene.add<AwayReport>("AwayReport");
  readSetting(scene, {"awayReport", "minSeconds"}, report.MinSeconds);
  report.Times = &mining.timerAuto;
  report.Melt = &mining.timerMelt;
  report.Mining = &mining.game;
  report.Smelt = &mining.smelt;
  report.Ellements = &mining.resource;
  report.Texts = mining.texts;
  scene.control("AwayCloseButton", {{"AwayReport", "Close", {}}});
  scene.afterBinding([&report] {
    report.Panel.setActive(false);
    hideAll(report.OreText);
    report.SmeltText.setActive(false);
  });
}

}  // namespace deepore
