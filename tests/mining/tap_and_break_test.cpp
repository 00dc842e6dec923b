// The mining screen's tap, break routine and next stone; the labels its frame
// step refreshes; its panels; and the depth band top kept across screens.
#include <limits>

#include <gtest/gtest.h>

#include "mining_world.h"

namespace deepore::testing {
namespace {

// A tap lowers two separate values: the int32 hit points by the truncated power, and the float bar
// by the whole power, divided by BonusPick only while "UsePerk" is stored. Power 13 with a factor
// of 1.3 takes 13 points, leaving 87, but only 10 of the bar, leaving 90.
TEST(Tap, TakesTruncatedPowerOffTheStoneAndPowerAsFloatOffTheBar) {
  constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  // The bar starts at 100 whatever hpBefore is, which is why the tap at the lowest hit points
  // still leaves 90. There kLeast + 5 - 10 would leave the int32 range, so the result stops at
  // kLeast. A power of 1e12 is first limited to kMost, giving 100 - kMost.
  struct Case {
    const char* what;
    double power;
    bool pickPerk;  // "UsePerk" present
    double bonusPick;
    int32_t hpBefore, hp;
    float bar;
  } cases[] = {
      {"power 1", 1.0, false, 1, 100, 99, 99.0f},
      {"power 2.9 takes 2 points and 2.9 of the bar", 2.9, false, 1, 100, 98, 100.0f - 2.9f},
      {"the pick perk divides the bar's share", 13, true, 1.3, 100, 87, 90.0f},
      {"BonusPick alone changes nothing", 13, false, 1.3, 100, 87, 87.0f},
      // A factor set by hand that is not above 0 as a float divides by 1.
      {"a pick perk factor of 0", 13, true, 0, 100, 87, 87.0f},
      {"a pick perk factor too small for a float", 13, true, 1e-300, 100, 87, 87.0f},
      {"power below 1 takes no point", 0.5, false, 1, 100, 100, 99.5f},
      {"the bar stops at 0", 150, false, 1, 100, -50, 0.0f},
      // Beyond the range of the hit points a broken stone stays broken.
      {"a power beyond the hit points", 1e12, false, 1, 100, 100 - kMost, 0.0f},
      {"a tap at the lowest hit points", 10, false, 1, kLeast + 5, kLeast, 90.0f},
      {"a power far below zero heals to the most", -1e300, false, 1, 100, kMost, 100.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MiningWorld w;
    w.resource().Power = c.power;
    w.values().BonusPick = c.bonusPick;
    w.stone().Hp = c.hpBefore;
    // Stored before the tap, since the tap looks for the key.
    if (c.pickPerk) w.store.setString(keys::UsePerk().encoded(), "Using");
    w.tap();
    w.frame();
    EXPECT_EQ(w.stone().Hp, c.hp);
    EXPECT_EQ(w.game().Health.value(), c.bar);
    // The text shows the hit points as they are, also below zero: "-50/100" stands until the
    // physics step runs the break.
    EXPECT_EQ(w.game().Bar.text(), std::to_string(c.hp) + "/100");
  }
}

// The hit points go 3, -7, -17 and then 300. The break assigns the new stone's full value and does
// not add to what is left, which would have given 283.
TEST(Tap, AnOverkillIsNotCarriedIntoTheNextStone) {
  MiningWorld w;
  w.resource().Metr = 100;
  w.stone().Hp = 3;
  w.resource().Power = 10;
  w.rolls({791, 791});  // Iron next, in both frames the stone lies broken
  w.tap();
  w.frame();
  EXPECT_EQ(w.stone().Hp, -7);
  w.tap();  // a tap while the break waits goes further below zero
  w.frame();
  EXPECT_EQ(w.stone().Hp, -17);
  // Two broken frames left two routines waiting. The first restores the hit points, so the second
  // finds a whole stone and credits nothing.
  w.physics();
  w.frame();
  EXPECT_EQ(w.stone().Hp, 300) << "the Iron stone starts whole";
  EXPECT_EQ(w.resource().Iron[0], 1) << "the extra tap adds nothing";
  EXPECT_EQ(w.resource().Metr, 101);
  EXPECT_EQ(w.game().Bar.text(), "300/300");
}

// Each frame with a broken stone leaves one more routine waiting. The first to run in the physics
// step sets the hit points back to 100; the others check them again and stop, so depth, ore,
// experience, sound and score each count once.
TEST(BreakRoutine, ThreeWaitingRoutinesGiveOneBreak) {
  MiningWorld w;
  w.stone().Hp = 0;
  w.frame();
  w.frame();
  w.frame();
  EXPECT_EQ(w.resource().Metr, 0) << "nothing breaks before the physics step";
  w.physics();
  w.frame();
  EXPECT_EQ(w.resource().Metr, 1);
  EXPECT_EQ(w.resource().Stone[0], 1);
  EXPECT_EQ(w.values().Xp, 0.25);
  EXPECT_EQ(w.game().Sound.state()->plays, 1);
  EXPECT_EQ(w.gameService.scores().size(), 1u);
  EXPECT_EQ(w.stone().Hp, 100);
  // A second physics step would run any routine that had survived the first, and the depth would
  // rise to 2.
  w.physics();
  w.frame();
  EXPECT_EQ(w.resource().Metr, 1) << "no routine is left over";
}

// With no presence key at the physics step nothing restores the hit points,
// so every waiting routine runs the break step and only the depth grows.
TEST(BreakRoutine, WithoutAPresenceKeyEveryWaitingRoutineAddsDepth) {
  MiningWorld w;
  w.stone().Hp = 0;
  w.frame();
  w.frame();
  w.frame();
  // Deleted only after the last frame, because the spawner marks a stone again in every frame that
  // finds it broken.
  for (int ore = 0; ore < kOreCount; ++ore) w.store.deleteKey(presenceKey(ore).encoded());
  w.physics();
  EXPECT_EQ(w.resource().Metr, 3) << "one per waiting routine";
  EXPECT_EQ(w.resource().Stone[0], 0);
  EXPECT_EQ(w.values().Xp, 0);
  EXPECT_EQ(w.stone().Hp, 0);
  // Sound and score belong to the part of the break step that needs no marked ore, so they repeat
  // with the depth, while stock and experience do not.
  EXPECT_EQ(w.game().Sound.state()->plays, 3);
  EXPECT_EQ(w.game().Health.value(), 0);
  EXPECT_EQ(w.gameService.scores().size(), 3u);

  w.frame();  // the spawner marks a stone again, and one more routine waits
  w.physics();
  // The three earlier breaks plus this one. With a stone marked again, the break credits its ore
  // and restores the hit points, which ends the repetition.
  EXPECT_EQ(w.resource().Metr, 4);
  EXPECT_EQ(w.resource().Stone[0], 1);
  EXPECT_EQ(w.stone().Hp, 100);
}

// The hit points are always the ore's full value; only the bar's maximum is divided by BonusPick.
// Iron has 300 points and, at 1.25, a bar of 240. No "UsePerk" key is needed for this division,
// unlike for the one in a tap.
TEST(BreakRoutine, TheNextStoneGetsItsOresHitPointsAndBar) {
  struct Case {
    double depth;
    int32_t roll;  // -1: band 0 draws none
    int ore;
  } cases[] = {{0, -1, 0}, {100, 791, 1}, {1000, 951, 4}, {300000, 9981, 18}, {1000000, 9907, 19},
               {1000000, 9991, 21}};
  for (const Case& c : cases) {
    SCOPED_TRACE("ore " + std::to_string(c.ore));
    MiningWorld w;
    w.values().BonusPick = 1.25;
    w.resource().Metr = c.depth;
    // Band 0 draws nothing, so a roll queued there would stay unused.
    if (c.roll >= 0) w.rolls({c.roll});
    w.breakStone();
    const ProgressBar& health = w.game().Health;
    const float max = c.ore == 0 ? 100.0f : static_cast<float>(kFullHp[c.ore]) / 1.25f;
    EXPECT_EQ(w.stone().Hp, kFullHp[c.ore]);
    EXPECT_EQ(health.maxValue(), max) << "the plain stone's bar is never divided";
    EXPECT_EQ(health.value(), max) << "a new stone shows full";
    EXPECT_EQ(health.minValue(), 0);
    EXPECT_EQ(w.game().Bar.text(), std::to_string(kFullHp[c.ore]) + "/" + std::to_string(kFullHp[c.ore]));
  }
}

// Marked ores write the same label in ascending order, so the last one wins: of ores 0, 1 and 5 it
// is ore 5, with 5200 full hit points. The 37 is shared, as there is one stone.
TEST(HitPointText, WithTwoPresenceKeysTheLaterOresTextStays) {
  MiningWorld w;
  w.store.setInt(presenceKey(1).encoded(), 1);  // Stone is marked already
  w.store.setInt(presenceKey(5).encoded(), 1);
  w.stone().Hp = 37;
  w.frame();
  EXPECT_EQ(w.game().Bar.text(), "37/5200");
}

// 2.25 is exact in binary and so a true tie: printf's usual rounding to even would give 2.2, and
// the label needs 2.3.
TEST(FrameStep, PowerTextHasOneDecimalPlace) {
  struct Case {
    double power;
    const char* text;
  } cases[] = {{1, "1.0"}, {0, "0.0"}, {2.9, "2.9"}, {61.5, "61.5"}, {1234.56, "1234.6"},
               {2.25, "2.3"} /* halves away from zero */};
  MiningWorld w;
  // The label is this caption followed by the number, so the caption brings its own trailing
  // space.
  w.texts().SampleText[22] = "Сила: ";
  for (const Case& c : cases) {
    w.resource().Power = c.power;
    w.frame();
    EXPECT_EQ(w.game().PowerStatistics.text(), std::string("Сила: ") + c.text);
  }
}

// Every ore gets its own pair of values, so a label bound to the wrong ore or slot fails: ore 3
// must show "30" and "3.5". Whole amounts appear without a decimal point.
TEST(FrameStep, StockLabelsShowEachOresRawAndSmeltedStock) {
  MiningWorld w;
  Game& g = w.game();
  for (int ore = 0; ore < kOreCount; ++ore) {
    w.resource().stock(ore)[0] = ore * 10;
    w.resource().stock(ore)[1] = ore + 0.5;
  }
  w.frame();
  for (int ore = 0; ore < kOreCount; ++ore) {
    SCOPED_TRACE("ore " + std::to_string(ore));
    EXPECT_EQ(g.ResourceShop[ore].text(), std::to_string(ore * 10));
    EXPECT_EQ(g.ResourceOre[ore].text(), std::to_string(ore) + ".5");
  }
  // Changed values show in the next frame, also when they change back.
  w.resource().Gold[0] = 31;
  w.resource().RDiamond[1] = 2;
  w.frame();
  EXPECT_EQ(g.ResourceShop[2].text(), "31");
  EXPECT_EQ(g.ResourceOre[21].text(), "2");
  // Gold goes 20, 31, 20. A label that skipped values equal to the first one it had shown would be
  // stuck at "31".
  w.resource().Gold[0] = 20;
  w.frame();
  EXPECT_EQ(g.ResourceShop[2].text(), "20");
  // The neighbouring ore's label keeps its text while Gold's changes.
  EXPECT_EQ(g.ResourceShop[3].text(), "30");
}

TEST(FrameStep, CaptionsComeFromTheirLanguageEntriesEveryFrame) {
  MiningWorld w;
  Language& lang = w.texts();
  // Each entry becomes its table's letter and its own index, so a caption's text tells where it
  // came from: "I4" can only be entry 4 of InformationText's table.
  auto fill = [](Language::Table& table, const char* tag) {
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = tag + std::to_string(i);
  };
  fill(lang.SampleText, "S");
  fill(lang.AutoSample, "A");
  fill(lang.InfoSample, "I");
  fill(lang.PerkText, "P");
  w.frame();
  Game& g = w.game();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(g.TextUI[i].text(), "S" + std::to_string(23 + i));
  // The same entry as TextUI[2], so changing entry 25 changes both labels.
  EXPECT_EQ(g.InventoryText.text(), "S25");
  EXPECT_EQ(g.NamedReward.text(), "A23");
  EXPECT_EQ(g.ButtonReward.text(), "A22");
  for (int i = 0; i < 9; ++i) EXPECT_EQ(g.InformationText[i].text(), "I" + std::to_string(i));
  EXPECT_EQ(g.RanksUpped.text(), "P13");
  EXPECT_EQ(g.NamedRanks.text(), "P14");
  EXPECT_EQ(g.LvlText.text(), "S331");
  RandomObject& spawner = w.spawner();
  for (int i = 0; i < kStoneNameLabels; ++i) EXPECT_EQ(spawner.StonesNamed[i].text(), "S" + std::to_string(i));

  lang.SampleText[23] = "Магазин";
  lang.SampleText[20] = "Бриллиант";
  w.frame();
  EXPECT_EQ(g.TextUI[0].text(), "Магазин") << "a language change shows at once";
  EXPECT_EQ(spawner.StonesNamed[20].text(), "Бриллиант");
}

// The four widgets follow the presence of one key: the connected sign when it exists, the other
// sign and both masks when it does not.
TEST(FrameStep, SignInIndicatorFollowsTheSignInKey) {
  for (bool signedIn : {true, false}) {
    SCOPED_TRACE(signedIn ? "signed in" : "not signed in");
    MiningWorld w;
    if (signedIn) w.store.setString(keys::TrueSignIn().encoded(), "SignIn");
    w.frame();
    Game& g = w.game();
    EXPECT_EQ(g.Connected.isActive(), signedIn);
    EXPECT_EQ(g.DontConnected.isActive(), !signedIn);
    EXPECT_EQ(g.Mask1.isActive(), !signedIn);
    EXPECT_EQ(g.Mask2.isActive(), !signedIn);
  }
}

// A save moves the count into the run's record (the smelt starting is one),
// so the two together are what the frames counted.
TEST(FrameStep, SmeltTimeOwedGrowsByFrameTimeWhileASmeltRuns) {
  MiningWorld w;
  // No smelt is running yet, so this quarter second must not be counted.
  w.frame(0.25);
  EXPECT_EQ(w.resource().TimerMelt, 0);
  w.store.setInt(keys::StartMelt().encoded(), 1111111111);
  w.frame(0.25);
  w.frame(0.5);
  // 0.25 + 0.5 from the two frames with the key present. These fractions are exact in binary, so
  // the sums can be compared without a tolerance.
  EXPECT_EQ(w.resource().TimerMelt + w.sample().SampleTimer, 0.75f);
  w.store.deleteKey(keys::StartMelt().encoded());
  w.frame(0.25);
  EXPECT_EQ(w.resource().TimerMelt + w.sample().SampleTimer, 0.75f);
}

// A panel opens at once; closing flips its companion at once and hides the
// panel itself one delay later, so its closing animation can play.
TEST(Panels, OpenAtOnceAndCloseAfterTheirDelay) {
  // Widgets are reached through functions because each case builds its own world. The companion
  // differs in direction: the settings mask is on while its panel is open, the perk screen's
  // SamplePanel is off.
  struct Case {
    const char* open;
    const char* close;
    Widget& (*panel)(MiningWorld&);
    Widget& (*companion)(MiningWorld&);
    bool companionWhileOpen;
    double delay;
  } cases[] = {
      {"Settings", "BackSettings", [](MiningWorld& w) -> Widget& { return w.game().SettingsPanel; },
       [](MiningWorld& w) -> Widget& { return w.game().MaskSetting; }, true, 0.5},
      {"PerkOn", "PerkOff", [](MiningWorld& w) -> Widget& { return w.game().PerkPanel; },
       [](MiningWorld& w) -> Widget& { return w.transition().SamplePanel; }, false, 0.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    MiningWorld w;
    Widget& panel = c.panel(w);
    Widget& companion = c.companion(w);
    // Put into the opposite of its open state first, so the check after opening proves that the
    // button flipped it.
    companion.setActive(!c.companionWhileOpen);
    EXPECT_FALSE(panel.isActive());
    w.press(c.open);
    w.frame();
    EXPECT_TRUE(panel.isActive());
    EXPECT_EQ(companion.isActive(), c.companionWhileOpen);

    w.press(c.close);
    w.frame();
    EXPECT_EQ(companion.isActive(), !c.companionWhileOpen) << "at once";
    EXPECT_TRUE(panel.isActive());
    // The two frames bracket the delay: for the settings 0.45 and then 0.55 seconds around 0.5,
    // for the perks 0.85 and then 0.95 around 0.9.
    w.frame(c.delay - 0.05);
    EXPECT_TRUE(panel.isActive()) << "still playing its closing animation";
    w.frame(0.1);
    EXPECT_FALSE(panel.isActive());
  }
}

// Experience of 100 grants a level and opens the panel. It is still 100 in the frames after
// closing, so the panel has to depend on a newly granted level and not on the experience alone;
// 350 grants the next one.
TEST(Panels, RankUpPanelClosesByItsButtonAndOpensAgainOnTheNextNewLevel) {
  MiningWorld w;
  w.values().Xp = 100;
  w.frame();
  ASSERT_TRUE(w.game().RanksUpPanel.isActive());
  w.press("OffRanksUp");
  w.frame();
  EXPECT_FALSE(w.game().RanksUpPanel.isActive());
  w.frame();
  EXPECT_FALSE(w.game().RanksUpPanel.isActive()) << "a level already granted opens nothing";
  w.values().Xp = 350;
  w.frame();
  EXPECT_TRUE(w.game().RanksUpPanel.isActive());
}

TEST(LeavingTheScreen, WritesTheBandTopAndOnlyTheExitDeletesDontVillage) {
  struct Case {
    const char* operation;
    bool deletesDontVillage;
  } cases[] = {{"GoNextScene", true}, {"GoMelt", false}};
  const StoreKey sliderRound("SliderRound");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.operation);
    MiningWorld w;
    w.store.setString(keys::DontVillage().encoded(), "old");
    w.resource().Metr = 1500;
    w.resource().Power = 7;
    // The frame's band check sets SaverSlider from the depth, so it has to run before the button:
    // 1500 metres lie in the band from 1000 to 9999.
    w.frame();
    ASSERT_EQ(w.game().SaverSlider, 9999);
    EXPECT_FALSE(w.hasKey(sliderRound)) << "nothing writes it before leaving";
    w.press(c.operation);
    w.frame();
    ASSERT_TRUE(w.hasKey(sliderRound));
    EXPECT_EQ(w.store.getInt(sliderRound.encoded()), 9999);
    EXPECT_EQ(w.hasKey(keys::DontVillage()), !c.deletesDontVillage);
    // Its button also writes the state records, so the next scene finds them.
    ASSERT_TRUE(w.has("Value"));
    ASSERT_TRUE(w.has("SetHeshValue"));
    w.start("records");
    // A resource that loaded nothing has a power of 1, so the 7 can only come from the record
    // written on leaving.
    EXPECT_EQ(w.resource().Power, 7);
  }
}

TEST(LeavingTheScreen, ANewScreenReadsTheBandTopBeforeItsFirstFrame) {
  const std::string sliderRound = Base64::Encode("SliderRound");
  MiningWorld w;
  // 4242 is no band's top, so finding it in SaverSlider proves that it was read from the store and
  // not worked out from the depth.
  w.store.setInt(sliderRound, 4242);
  w.load();
  EXPECT_EQ(w.game().SaverSlider, 4242);
  EXPECT_EQ(w.game().Health.value(), 100);
  w.frame();
  EXPECT_EQ(w.game().SaverSlider, 99) << "the first frame's band check sets it from the depth";

  // Without the key the value falls back to 0 and does not keep the 99 of the screen before.
  w.store.deleteKey(sliderRound);
  w.load();
  EXPECT_EQ(w.game().SaverSlider, 0);
}

}  // namespace
}  // namespace deepore::testing
