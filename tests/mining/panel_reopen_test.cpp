// A panel closes in two moves: its mask at once, the panel itself a moment
// later. Opened again within that moment, it must stay open.
#include <gtest/gtest.h>

#include "state/game_world.h"

namespace deepore::testing {
namespace {

TEST(Panels, OpenedAgainBeforeTheirDelayedCloseStayOpen) {
  struct Case {
    const char* component;
    const char* open;
    const char* close;
    const char* panel;
  } cases[] = {
      {"Game", "Settings", "BackSettings", "Game.SettingsPanel"},
      {"Game", "PerkOn", "PerkOff", "Game.PerkPanel"},
      {"AutoCaveng", "OpenAuto", "ExitAuto", "AutoCaveng.AutoPanel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    GameWorld w;
    w.start("mining");
    auto press = [&](const char* operation) {
      std::string error;
      ASSERT_TRUE(w.engine->queuePress(c.component, operation, {}, &error)) << error;
      w.engine->frame(0.1);
    };
    auto shown = [&] { return w.engine->ui().find(c.panel)->active; };
    press(c.open);
    press(c.close);
    EXPECT_TRUE(shown()) << "the panel waits for its closing animation";
    press(c.open);
    for (int i = 0; i < 20; ++i) w.engine->frame(0.1);
    EXPECT_TRUE(shown()) << "the close that was waiting must not hide the reopened panel";
    press(c.close);
    for (int i = 0; i < 20; ++i) w.engine->frame(0.1);
    EXPECT_FALSE(shown()) << "a close after the reopening still closes";
  }
}

}  // namespace
}  // namespace deepore::testing
