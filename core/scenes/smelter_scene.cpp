// The smelter on the mining screen: its controller, sounds and tutorial, the
// controls of its panels and their starting look.
#include <string>

#include "core/flow/sounds_controler.h"
#include "core/scenes/mining_scene.h"
#include "core/scenes/scene_look.h"
#include "core/scenes/scene_settings.h"
#include "core/smelter/melt_down.h"
#include "core/smelter/training_melt.h"

namespace deepore {
namespace {

// Showing the smelter panel applies the time that passed away from it: the
// mining screen's control for the smelter ("MeltButton") shows the panel and
// then runs the catch-ups.
void bindToShowingThePanel(SceneBuilder& scene) {
  const OpBinding catchUps[] = {{"MeltDown", "TimerMethod", {}}, {"MeltDown", "GoMeltDown", {}}};
  for (const OpBinding& catchUp : catchUps)
    if (scene.alsoRun("MeltButton", catchUp) == 0)
      scene.warn("the mining screen has no MeltButton; showing the smelter panel applies no time spent away");
}

void bindControls(SceneBuilder& scene) {
  bindToShowingThePanel(scene);
  // Going back from the smelter panel: the switch, the panel's open flag,
  // then the smelter's own leaving step.
  scene.control("MeltBackButton", {{"Transition", "GoToMeltDown", 1},
                                   {"MeltPanelAnimation", "MethodOff", {}},
                                   {"MeltDown", "BackMethod", {}}});
  scene.control("MeltChoiceOpenButton", {{"MeltDown", "GoToChoicePanel", 0}});
  scene.control("MeltChoiceCloseButton", {{"MeltDown", "GoToChoicePanel", 1}});
  for (int32_t ore = 0; ore < kOreCount; ++ore)
    scene.control("MeltOreButton" + std::to_string(ore), {{"MeltDown", "ChoiceOre", ore}});
  scene.control("MeltChoiceConfirmButton", {{"MeltDown", "ChoiceImage", {}}});
  scene.control("MeltDialogOpenButton", {{"MeltDown", "GoMeltChoice", {}}});
  scene.control("MeltDialogCloseButton", {{"MeltDown", "BakcMeltChoice", {}}});
  scene.control("MeltPlusButton", {{"MeltDown", "PlusCount", {}}});
  scene.control("MeltMinusButton", {{"MeltDown", "MinusCount", {}}});
  scene.control("MeltStartButton", {{"MeltDown", "ProcessOn", {}}});
  scene.control("MeltClearButton", {{"MeltDown", "ClearProgress", {}}, {"SoundsControler", "PlayClear", {}}});
  scene.control("MeltErrorCloseButton", {{"MeltDown", "BackBuy", {}}});
  scene.control("MeltDoneCloseButton", {{"MeltDown", "BackBuy", {}}});
  scene.control("MeltUpgradeOpenButton", {{"MeltDown", "UpgradeOn", {}}});
  scene.control("MeltUpgradeBuyButton", {{"MeltDown", "BuyUpgrade", {}}});
  scene.control("MeltUpgradeCloseButton", {{"MeltDown", "BackUpgrade", {}}});
  const char* steps[] = {"Next_Steps1_1", "Next_Steps1_2", "Next_Steps1_3", "Next_Steps1_4", "Next_Steps1_5"};
  for (int i = 0; i < 5; ++i)
    scene.control("MeltTrainingNextButton" + std::to_string(i + 1), {{"TrainingMelt", steps[i], {}}});
  scene.control("MeltTrainingEndButton", {{"TrainingMelt", "EndSteps", {}}});
  // SaveFloatMelt is bound to nothing here: on this screen the mining
  // controller already counts a smelt's frames, and TimerMelt would count
  // them a second time.
}

}  // namespace

// After the mining controller, whose frame step counts the frames of a smelt
// that the smelter's frame step then takes over.
void addSmelter(SceneBuilder& scene, MiningScene& mining) {
  auto& sounds = scene.add<SoundsControler>("SoundsControler");
  auto& melt = scene.add<MeltDown>("MeltDown");
  auto& training = scene.add<TrainingMelt>("TrainingMelt");
  readAchievementIds(scene, &OreAchievement::smelted, melt.Achievements);

  melt.Ellemets = &mining.resource;
  melt.Timer = &mining.timerMelt;
  melt.Goind = &mining.transition;
  melt.DataSample = &mining.smelt;
  melt.Sound = &sounds;
  melt.Values = &mining.values;
  melt.Rules = &mining.rules.smelter;
  melt.Texts = mining.texts;
  training.Texts = mining.texts;
  bindControls(scene);

  // The starting look (the panel itself is the switcher's): everything on
  // the panel closed, no ore chosen; the tutorial at its first box, its
  // overlay hidden until the stored answer decides.
  scene.afterBinding([&melt, &training] {
    hide({&melt.BuyError, &melt.CompleteMelted, &melt.GoMelteng, &melt.MaskMelteng, &melt.ChoicePanel, &melt.Upgrade,
          &melt.BuyComplete, &melt.ClearButton, &melt.LevelComplete, &melt.ButtonChoice[1], &melt.ButtonProcess[1]});
    hideAll(melt.Choices);
    hideAll(melt.ImgOre);
    hideAll(melt.ImgProcessed);
    hideAll(melt.ImgSaleOre);
    for (ProgressBar* bar : {&melt.ProcessBar, &melt.ProcessEffect}) bar->setRange(0, 0);
    training.Training.setActive(false);
    for (std::size_t i = 1; i < training.TextMelt.size(); ++i) training.TextMelt[i].setActive(false);
    for (std::size_t i = 1; i < training.ButtonTraining.size(); ++i) training.ButtonTraining[i].setActive(false);
    hideAll(training.PromtMelt);
  });
}

}  // namespace deepore
