// Presses through the driver: `press` runs the one operation it names,
// `press-control` runs a control with every operation bound to it, and dump
// shows what each control runs.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/driver_fixture.h"

namespace deepore::drive {
namespace {

using testing::Driver;
using testing::Json;

// An operation that a control also binds runs alone: the leave control's save
// does not leave the screen, and a save is not a purchase.
TEST(Press, AnOperationRunsAloneWhereAControlAlsoBindsIt) {
  Driver d;
  d.value("scene mining");
  d.value("set Resource.Stone[1] 5");  // enough for the first pick
  d.value("press Resource.SetParams");
  d.value("frames 80");  // longer than the leave control's fade
  EXPECT_EQ(d.value("dump")["scene"], "mining");
  d.value("press AutoSave.SaveNow");
  d.value("frame");
  EXPECT_EQ(d.value("get Resource.Power"), 1.0) << "no pick was bought";
  d.value("press-control ShopBuyButton0");
  d.value("frame");
  EXPECT_GT(d.value("get Resource.Power").get<double>(), 1.0);
}

TEST(Press, DumpListsEachControlWithItsFinalBindings) {
  Driver d;
  d.value("scene mining");
  const Json controls = d.value("dump")["controls"];
  EXPECT_EQ(controls["ShopBuyButton3"], (Json{"ShopHelper.Buy 3", "AutoSave.SaveNow"}));
  EXPECT_EQ(controls["PerkOpenButton"], (Json{"Game.PerkOn", "PerkPanelAnimation.MethodOn"}));
  EXPECT_EQ(controls["SettingsButton"], (Json{"Game.Settings"}));
  ASSERT_TRUE(controls["LeaveButton"].is_array());
  EXPECT_EQ(controls["LeaveButton"].back(), "Decay.NextLevel 1") << "joined by the flow after the scene's own";
}

// Every control that buys or changes something saves right after its own
// operations: what it did outlives a process killed on the next frame.
TEST(Press, EveryPurchaseControlIsSavedAtOnce) {
  // 150 raw Stone, and Stone chosen in the smelter: one batch to start.
  const std::vector<std::string> stoneChosen = {"set Resource.Stone[0] 150",          "press-control MeltButton",
                                                "frame",                              "press-control MeltOreButton0",
                                                "frame",                              "press-control MeltChoiceConfirmButton",
                                                "frame"};
  std::vector<std::string> stoneSmelting = stoneChosen;
  stoneSmelting.insert(stoneSmelting.end(), {"press-control MeltStartButton", "frame"});
  struct Case {
    std::string control;
    std::vector<std::string> before;  // what the press needs
    std::string changed;              // what the press changes
  } cases[] = {
      {"ShopBuyButton0", {"set Resource.Stone[1] 5"}, "Resource.Power"},
      {"AutoBuyButton1", {"set ResourceValue.Money 3000"}, "ResourceValue.Money"},
      {"PerkBuyButton",
       {"set ResourceValue.Perk 2", "press-control PerkOpenButton", "frame", "press-control PerkPickButton1", "frame"},
       "ResourceValue.Perk"},
      {"MeltStartButton", stoneChosen, "Resource.Stone[0]"},
      {"MeltClearButton", stoneSmelting, "Resource.Stone[0]"},
      {"MeltUpgradeBuyButton",
       {"set Resource.Stone[0] 100", "press-control MeltButton", "frame", "press-control MeltUpgradeOpenButton", "frame"},
       "Resource.LvMelt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    Driver d(testing::withShippedData());
    d.value("scene mining");
    for (const auto& line : c.before) d.value(line);
    const Json unpressed = d.value("get " + c.changed);
    d.value("press-control " + c.control);
    d.value("frame");
    const Json pressed = d.value("get " + c.changed);
    ASSERT_NE(pressed, unpressed) << "the press changed nothing to keep";
    d.value("restart");
    d.value("scene mining");
    d.value("frame");  // ResourceValue restores itself before its first frame
    EXPECT_EQ(d.value("get " + c.changed), pressed);
  }
}

}  // namespace
}  // namespace deepore::drive
