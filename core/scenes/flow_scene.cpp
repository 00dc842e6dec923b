// The mining screen's flow: the panel switcher's controls with the panels'
// open flags, the fades and the leave control, the mining tutorial and the
// sound cues.
#include <string>

#include "core/flow/decay.h"
#include "core/flow/inventory_anim.h"
#include "core/flow/melt_animation.h"
#include "core/flow/scene_list.h"
#include "core/flow/training_script.h"
#include "core/flow/village_sound.h"
#include "core/scenes/mining_scene.h"
#include "core/scenes/scene_look.h"

namespace deepore {
namespace {

// Each panel's open and back controls: the switch, then the panel's open flag.
void bindPanels(SceneBuilder& scene) {
  const std::pair<const char*, const char*> panels[] = {
      {"Resource", "GoToResource"}, {"Shop", "GoToShop"}, {"Info", "GoToInfo"}};
  for (const auto& [panel, operation] : panels) {
    const std::string animation = std::string(panel) + "PanelAnimation";
    scene.add<InventoryAnim>(animation);
    scene.control(std::string(panel) + "OpenButton", {{"Transition", operation, 0}, {animation, "MethodOn", {}}});
    scene.control(std::string(panel) + "BackButton", {{"Transition", operation, 1}, {animation, "MethodOff", {}}});
  }
  // The smelter panel opens with the mining screen's smelter control, which
  // saves first; the panel shows before the smelter's catch-ups run on it.
  scene.add<MeltAnimation>("MeltPanelAnimation");
  const OpBinding openMelt[] = {{"Transition", "GoToMeltDown", 0}, {"MeltPanelAnimation", "MethodOn", {}}};
  for (const OpBinding& binding : openMelt)
    if (scene.alsoRun("MeltButton", binding) == 0) scene.warn("the mining screen has no MeltButton; the smelter panel cannot open");
}

// Leaving writes every record the next scene reads, then fades out to the
// start screen.
void bindLeaving(SceneBuilder& scene) {
  const OpBinding leave[] = {{"TimerMelt", "SaveTime", {}}, {"Decay", "NextLevel", kStartScene}};
  for (const OpBinding& binding : leave)
    if (scene.alsoRun("LeaveButton", binding) == 0) scene.warn("the mining screen has no LeaveButton; it cannot be left");
}

void bindTutorial(SceneBuilder& scene) {
  const char* steps[TrainingScript::kSteps] = {"NextSteps1_1", "NextSteps1_2",  "NextSteps1_3",  "NextSteps1_4",
                                               "NextSteps1_5", "NextSteps1_6",  "NextSteps1_7",  "NextSteps1_8",
                                               "NextSteps1_9", "NextSteps1_10", "NextSteps1_11", "NextSteps1_12"};
  for (int i = 0; i < TrainingScript::kSteps; ++i)
    scene.control("TrainingNextButton" + std::to_string(i + 1), {{"TrainingScript", steps[i], {}}});
  scene.control("TrainingEndButton", {{"TrainingScript", "EndSteps", {}}});
}

}  // namespace

void addFlow(SceneBuilder& scene, MiningScene& mining) {
  auto& decay = scene.add<Decay>("Decay");
  auto& training = scene.add<TrainingScript>("TrainingScript");
  scene.add<VillageSound>("VillageSound");
  decay.Level = kStartScene;
  training.Texts = mining.texts;
  bindPanels(scene);
  bindLeaving(scene);
  bindTutorial(scene);

  // The main panel shows, the four panels are hidden (a smelt completes only
  // while the smelter panel shows, so a smelt running at start waits for the
  // player to open it). The tutorial overlay is
  // hidden unless the player asked for it (TrainingScript shows it): a screen
  // reached with no answer stored plays without it. Inside it, the first text
  // box and go-on control show; the prompts and the stone's overlay do not.
  Transition& transition = mining.transition;
  scene.afterBinding([&transition, &decay, &training] {
    transition.SamplePanel.setActive(true);
    hide({&transition.ResourcePanel, &transition.ShopPanel, &transition.InfoPanel, &transition.MeltDown,
          &transition.ButtonBack});
    decay.ScreenOn.setActive(true);
    decay.ScreenOff.setActive(false);
    training.Training.setActive(false);
    training.TrainingOwner.setActive(true);
    training.TrainingStone.setActive(false);
    hideAll(training.PromtOwner);
    for (int i = 0; i < TrainingScript::kSteps; ++i) {
      training.TrainingTextOwner[static_cast<std::size_t>(i)].setActive(i == 0);
      training.ButtonStepsOwner[static_cast<std::size_t>(i)].setActive(i == 0);
    }
  });
}

}  // namespace deepore
