// The stone's crack stages, drawn from its hit points in every frame, and the
// hit animation of a tap.
#include <gtest/gtest.h>

#include "mining_world.h"

namespace deepore::testing {
namespace {

using Stages = std::vector<bool>;
const Stages kNone{false, false, false, false};

Stages only(int stage) {  // 1..4
  Stages out = kNone;
  out[static_cast<std::size_t>(stage - 1)] = true;
  return out;
}

// Shows `ore` with its stages all hidden, then runs one frame per hit-point value.
Stages stagesAfter(MiningWorld& w, int ore, const std::vector<int32_t>& hitPoints) {
  w.showOre(ore);
  for (Widget& stage : w.stone().Obj[ore].Stones) stage.setActive(false);
  for (int32_t hp : hitPoints) {
    w.stone().Hp = hp;
    w.frame();
  }
  return stagesOf(w.stone(), ore);
}

TEST(CrackStages, TheDeepestStageReachedIsTheOneShown) {
  struct Case {
    const char* what;
    int ore;
    std::vector<int32_t> hitPoints;  // one frame each
    Stages shown;
  } cases[] = {
      {"whole but for one point short of stage 1", 0, {81}, kNone},
      {"at the stage 1 threshold", 0, {80}, only(1)},
      {"at the stage 4 threshold", 0, {20}, only(4)},
      {"broken", 0, {0}, kNone},
      {"far below zero", 0, {-40}, kNone},
      {"ore 19 at its stage 1 threshold", 19, {800000000}, only(1)},
      {"ore 21 at its stage 4 threshold", 21, {400000000}, only(4)},
      {"stages move deeper frame by frame", 0, {75, 59, 39}, only(3)},
      {"rising hit points hide nothing", 0, {20, 100}, only(4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MiningWorld w;
    EXPECT_EQ(stagesAfter(w, c.ore, c.hitPoints), c.shown);
  }
}

// Stage k shows from k × 20 % below the full hit points down; one point above
// the threshold the stage before it is still the one shown.
TEST(CrackStages, EveryOresThresholdsAreItsFifthsOfFullHitPoints) {
  MiningWorld w;
  for (int ore = 0; ore < kOreCount; ++ore) {
    for (int stage = 1; stage <= 4; ++stage) {
      SCOPED_TRACE("ore " + std::to_string(ore) + " stage " + std::to_string(stage));
      const int32_t threshold = kFullHp[ore] / 5 * (5 - stage);
      EXPECT_EQ(stagesAfter(w, ore, {threshold}), only(stage));
      EXPECT_EQ(stagesAfter(w, ore, {threshold + 1}), stage == 1 ? kNone : only(stage - 1));
    }
  }
}

TEST(CrackStages, OneStrongTapPassesThroughTheLighterStagesInOneFrame) {
  MiningWorld w;
  w.resource().Power = 45;
  w.tap();
  w.frame();
  EXPECT_EQ(w.stone().Hp, 55);
  EXPECT_EQ(stagesOf(w.stone(), 0), only(2));
}

TEST(CrackStages, StonesNotOnScreenKeepTheirStages) {
  MiningWorld w;
  for (int ore = 0; ore < kOreCount; ++ore) w.store.deleteKey(presenceKey(ore).encoded());
  for (Objects& ore : w.stone().Obj) ore.Stones[1].setActive(true);
  w.stone().Hp = 10;
  w.frame();
  for (int ore = 0; ore < kOreCount; ++ore) EXPECT_EQ(stagesOf(w.stone(), ore), only(2)) << "ore " << ore;

  w.showOre(3);  // only the ore on screen follows the hit points
  w.frame();
  EXPECT_EQ(stagesOf(w.stone(), 3), only(4));
  EXPECT_EQ(stagesOf(w.stone(), 4), only(2));
}

// The broken stone's stages hide in the frame it breaks, before the spawner
// replaces its presence key, so the next stone of that ore starts clean.
TEST(CrackStages, ABrokenStoneHidesItsStagesBeforeTheNextOneIsChosen) {
  MiningWorld w;
  w.stone().Hp = 15;
  w.frame();
  ASSERT_EQ(stagesOf(w.stone(), 0), only(4));
  w.resource().Metr = 100;
  w.rolls({791});  // Iron next
  w.stone().Hp = -3;
  w.frame();
  EXPECT_EQ(stagesOf(w.stone(), 0), kNone);
  EXPECT_EQ(w.presentOres(), std::vector<int>{1});
}

TEST(HitHelper, EachTapOnTheStoneSetsItsHitTriggerOnce) {
  MiningWorld w;
  auto hits = [&w] { return w.hitHelper().Animator.state()->triggers["Hit"]; };
  EXPECT_EQ(hits(), 0);
  w.tap();
  w.frame();
  EXPECT_EQ(hits(), 1);
  w.tap();
  w.tap();
  w.frame();
  EXPECT_EQ(hits(), 3) << "two taps in one frame, two triggers";
  w.frame();
  EXPECT_EQ(hits(), 3);
  EXPECT_EQ(w.stone().Hp, 97) << "every tap also ran the stone's Click";

  w.press("Click");  // Click without a tap on the stone object plays no hit
  w.frame();
  EXPECT_EQ(w.stone().Hp, 96);
  EXPECT_EQ(hits(), 3);
}

}  // namespace
}  // namespace deepore::testing
