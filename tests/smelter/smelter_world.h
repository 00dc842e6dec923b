// The smelter on the real mining screen, over a memory store that outlives
// restarts. Every text entry the smelter reads names itself ("MeltSample 75"),
// so a test sees which entry a label shows. Each press runs the frame that
// delivers it.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "core/flow/sounds_controler.h"
#include "core/smelter/melt_down.h"
#include "core/smelter/training_melt.h"
#include "mining/mining_world.h"

namespace deepore::testing {

struct SmelterWorld : MiningWorld {
  SmelterWorld() { nameTexts(); }

  MeltDown& melt() { return static_cast<MeltDown&>(*engine->find("MeltDown")); }
  SoundsControler& sounds() { return static_cast<SoundsControler&>(*engine->find("SoundsControler")); }
  TrainingMelt& training() { return static_cast<TrainingMelt&>(*engine->find("TrainingMelt")); }
  SampleData& run() { return sample(); }
  double& raw(int n) { return resource().stock(n - 1)[0]; }  // by ore number 1..22
  double& smelted(int n) { return resource().stock(n - 1)[1]; }

  // Presses the button of the operation, as the page does (or runs it alone),
  // and runs the frame that delivers it.
  void act(const char* operation, reflect::OpArg arg = {}, const char* component = "MeltDown") {
    std::string error;
    ASSERT_TRUE(engine->queueButtonPress(component, operation, arg, &error)) << error;
    frame();
  }

  void setPanel(bool shown) { transition().MeltDown.setActive(shown); }
  bool panelShown() { return transition().MeltDown.isActive(); }
  // Shows the smelter panel the way the player does, with the mining
  // screen's smelter control: it shows the panel and runs the catch-ups
  // before that frame's step.
  void openPanel() { act("GoMelt", {}, "Game"); }
  // Its back control, and the panel hidden at once rather than after its
  // closing animation.
  void leavePanel() {
    act("BackMethod");
    setPanel(false);
  }
  // Quarter-second frames (exact in binary, and short enough for the
  // one-second countdown) with the panel as it is.
  void pass(double seconds) {
    for (; seconds > 1e-9; seconds -= 0.25) frame(seconds < 0.25 ? seconds : 0.25);
  }

  void choose(int n) {
    act("ChoiceOre", int32_t{n - 1});
    act("ChoiceImage");
  }
  // Starts a smelt of `count` batches of ore n with the panel shown, at a
  // level that allows it and with exactly the raw ore it takes.
  void startSmelt(int n, int count) {
    setPanel(true);
    if (resource().LvMelt < count) resource().LvMelt = count <= 21 ? count : 22;
    raw(n) += 30.0 * count;
    choose(n);
    while (resource().CountMelt < count) act("PlusCount");
    while (resource().CountMelt > count) act("MinusCount");
    act("ProcessOn");
  }
  // Makes the running smelt complete: leave the panel, let its time pass on
  // other panels, and open it again.
  void finishSmelt() {
    leavePanel();
    pass(run().Seconds + 1);
    openPanel();
  }

  // A new process over the same store, the state written as at a
  // suspension, after a frame that shows the named texts.
  void restart() {
    engine->pause(true);
    open();
    nameTexts();
    frame();
  }

  void nameTexts() {
    Language& lang = texts();
    for (auto [name, table] : {std::pair{"MeltSample", &lang.MeltSample}, std::pair{"SampleText", &lang.SampleText},
                               std::pair{"TrainingSample", &lang.TrainingSample}})
      for (std::size_t i = 0; i < table->size(); ++i) (*table)[i] = std::string(name) + " " + std::to_string(i);
  }
  static std::string meltText(int i) { return "MeltSample " + std::to_string(i); }
};

}  // namespace deepore::testing
