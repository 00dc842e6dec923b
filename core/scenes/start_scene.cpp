// The start screen: asks once whether to take the tutorial, signs in to the
// game service; its start control fades out into the loading screen.
#include "core/flow/decay.h"
#include "core/flow/scene_list.h"
#include "core/flow/start_scripts.h"
#include "core/scenes/services_scene.h"
#include "core/scenes/start_scenes.h"
#include "core/text/language.h"

namespace deepore {

void startScene(SceneBuilder& scene) {
  auto& start = scene.add<StartScripts>("StartScripts");
  addGoogleServices(scene);
  scene.shareHandle("GoogleServices.PlayMask", "StartScripts.PlayMask");
  auto& decay = scene.add<Decay>("Decay");
  start.Texts = scene.processWide<Russian>("Russian");
  decay.Level = kLoadingScene;

  scene.control("TrainingYesButton", {{"StartScripts", "Yes", {}}});
  scene.control("TrainingNoButton", {{"StartScripts", "No", {}}});
  scene.control("StartButton", {{"Decay", "NextLevel", kLoadingScene}});

  // The mask blocks the screen until the question is answered; the question
  // itself shows when no answer is stored (StartScripts decides).
  scene.afterBinding([&start, &decay] {
    start.PlayMask.setActive(true);
    start.Training.setActive(false);
    decay.ScreenOn.setActive(true);
    decay.ScreenOff.setActive(false);
  });
}

}  // namespace deepore
