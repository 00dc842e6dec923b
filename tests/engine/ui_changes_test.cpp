// The page mirrors exactly the handles whose shown value differs from what it
// was last given.
#include <gtest/gtest.h>

#include "engine/ui_changes.h"

namespace deepore {
namespace {

struct Screen {
  UiRegistry registry;
  UiChanges given;
  Label label;
  Widget widget;
  ProgressBar bar;
  AnimationHandle animation;
  SoundHandle sound;

  void bindAll() {
    label.bind(registry.make("Game.Bar", UiKind::Label));
    widget.bind(registry.make("Game.Ranks[0]", UiKind::Widget));
    bar.bind(registry.make("Game.Health", UiKind::ProgressBar));
    animation.bind(registry.make("Game.Shake", UiKind::Animation));
    sound.bind(registry.make("Game.Hit", UiKind::Sound));
  }
  reflect::Json take() {
    reflect::Json out = reflect::Json::array();
    given.take(registry, out);
    return out;
  }
  std::vector<std::string> namesTaken() {
    std::vector<std::string> names;
    for (const auto& change : take()) names.push_back(change[0]);
    return names;
  }
};

TEST(UiChanges, EachChangeIsTakenOnceAndAnIdleFrameTakesNothing) {
  Screen s;
  s.bindAll();
  EXPECT_EQ(s.take().size(), 5u);  // a new state is shown once
  EXPECT_TRUE(s.take().empty());

  s.label.setText("100/100");  // the same text as before would not count
  s.bar.setValue(0.5f);
  s.label.setText("90/100");
  s.widget.setActive(true);    // already active: no change
  reflect::Json changes = s.take();
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0], reflect::Json::parse(R"(["Game.Bar","Label",{"active":true,"text":"90/100"}])"));
  EXPECT_EQ(changes[1][0], "Game.Health");
  EXPECT_EQ(changes[1][2]["value"], 0.5);
  EXPECT_TRUE(s.take().empty());
}

TEST(UiChanges, AStateWrittenBackWithinAFrameIsNotSentButEventsAlwaysAre) {
  Screen s;
  s.bindAll();
  s.take();

  s.widget.setActive(false);  // hidden and shown again before the page looks
  s.widget.setActive(true);
  s.label.setText("x");
  s.label.setText("");
  EXPECT_TRUE(s.take().empty());

  // A trigger or a sound played is news even though nothing else moved, and
  // the same one again is news again.
  for (int frame = 0; frame < 2; ++frame) {
    s.animation.setTrigger("Hit");
    s.sound.play();
    EXPECT_EQ(s.namesTaken(), (std::vector<std::string>{"Game.Shake", "Game.Hit"}));
  }

  s.widget.setActive(false);
  EXPECT_EQ(s.namesTaken(), std::vector<std::string>{"Game.Ranks[0]"});
}

TEST(UiChanges, ANewSceneIsSentWholeEvenWhereItLooksLikeTheOldOne) {
  Screen s;
  s.bindAll();
  s.take();
  s.registry.clear();  // the next scene, with states of the same names and values
  s.bindAll();
  EXPECT_EQ(s.take().size(), 5u);
  EXPECT_TRUE(s.take().empty());
}

}  // namespace
}  // namespace deepore
