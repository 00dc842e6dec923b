// The page mirrors exactly the handles that changed since it last looked.
#include <gtest/gtest.h>

#include "engine/ui_changes.h"

namespace deepore {
namespace {

TEST(UiChanges, EachChangeIsTakenOnceAndAnIdleFrameTakesNothing) {
  UiRegistry registry;
  Label label;
  Widget widget;
  ProgressBar bar;
  label.bind(registry.make("Game.Bar", UiKind::Label));
  widget.bind(registry.make("Game.Ranks[0]", UiKind::Widget));
  bar.bind(registry.make("Game.Health", UiKind::ProgressBar));

  reflect::Json first = reflect::Json::array();
  EXPECT_EQ(takeUiChanges(registry, first), 3u);  // a new state is shown once
  reflect::Json idle = reflect::Json::array();
  EXPECT_EQ(takeUiChanges(registry, idle), 0u);

  label.setText("100/100");  // the same text as before would not count
  bar.setValue(0.5f);
  label.setText("90/100");
  widget.setActive(true);    // already active: no change
  reflect::Json changes = reflect::Json::array();
  ASSERT_EQ(takeUiChanges(registry, changes), 2u);
  EXPECT_EQ(changes[0], reflect::Json::parse(R"(["Game.Bar","Label",{"active":true,"text":"90/100"}])"));
  EXPECT_EQ(changes[1][0], "Game.Health");
  EXPECT_EQ(changes[1][2]["value"], 0.5);
  reflect::Json after = reflect::Json::array();
  EXPECT_EQ(takeUiChanges(registry, after), 0u);
}

}  // namespace
}  // namespace deepore
