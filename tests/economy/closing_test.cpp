// Closing the economy's panels: the mask goes at once, the panel itself a
// fixed time later, so that its closing animation can play.
#include <gtest/gtest.h>

#include "economy_world.h"

namespace deepore::testing {
namespace {

TEST(EconomyPanels, CloseInTwoMovesAfterTheirDelay) {
  const struct {
    const char* component;
    const char* open;  // the operation that brings the panels up
    reflect::OpArg openArg;
    const char* close;
    const char* atOnce;  // hidden at once ("" for none)
    std::vector<const char*> later;
    double delay;
  } cases[] = {
      {"ShopHelper", "Buy", int32_t{0}, "ExitError", "ShopHelper.MaskError",
       {"ShopHelper.BuyingPanel", "ShopHelper.ErrorBuy"}, 0.3},
      {"AutoCaveng", "BuyAuto", int32_t{1}, "ExitError", "AutoCaveng.Mask", {"AutoCaveng.Buying", "AutoCaveng.Error"},
       0.3},
      {"AutoCaveng", "OpenAuto", {}, "ExitAuto", "", {"AutoCaveng.AutoPanel"}, 1.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.component) + "." + c.close);
    EconomyWorld w;
    w.start();
    w.press(c.component, c.open, c.openArg);
    // A purchase shows one of its two panels; show both, as a second press would.
    for (const char* panel : c.later) w.engine->ui().find(panel)->active = true;
    if (*c.atOnce) {
      ASSERT_TRUE(w.shown(c.atOnce));
    }

    w.press(c.component, c.close);
    if (*c.atOnce) {
      EXPECT_FALSE(w.shown(c.atOnce));
    }
    w.engine->frame(c.delay - 0.05);
    for (const char* panel : c.later) EXPECT_TRUE(w.shown(panel)) << panel << " before its delay";
    w.engine->frame(0.1);
    for (const char* panel : c.later) EXPECT_FALSE(w.shown(panel)) << panel << " after its delay";
  }
}

}  // namespace
}  // namespace deepore::testing
