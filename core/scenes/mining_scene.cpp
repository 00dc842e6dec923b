/*
 * Builds the mining screen: creates its components, points them at one another and at the rule
 * tables, ties controls to named operations and sets the starting look. The rest of the screen is
 * then added from a bundle of the same components, after the controls made here, because some of
 * those parts append operations to them. Components keep plain pointers into the rules, so the
 * rules must outlive the scene's use of them.
 */
#include "core/scenes/mining_scene.h"

#include <algorithm>

#include "core/flow/inventory_anim.h"
#include "core/scenes/scene_look.h"
#include "core/scenes/scene_settings.h"

namespace deepore {
namespace {

// The ids the online game service issued for this game.
void readServiceIds(SceneBuilder& scene, Game& game) {
  readSetting(scene, {"services", "leaderboard"}, game.LeaderBoard);
  readAchievementIds(scene, &OreAchievement::broken, game.Achievements);
}

}  // namespace

// The mining screen. Resource restores itself in onCreate and ResourceValue
// in onBegin, before anything reads them; the stone's frame step runs before
// the spawner's, so a broken stone's stages are hidden before its presence
// key is replaced.
void miningScene(SceneBuilder& scene, const GameRules& rules) {
  auto& resource = scene.add<Resource>("Resource");
  auto& values = scene.add<ResourceValue>("ResourceValue");
  auto& smelt = scene.add<SampleData>("SampleData");
  auto& timerAuto = scene.add<TimerAuto>("TimerAuto");
  auto& timerMelt = scene.add<TimerMelt>("TimerMelt");
  auto& transition = scene.add<Transition>("Transition");
  auto& stone = scene.add<Stone>("Stone");
  scene.add<HitHelper>("HitHelper");
  auto& rewardAnimation = scene.add<InventoryAnim>("RewardPanelAnimation");
  auto& game = scene.add<Game>("Game");
  auto& spawner = scene.add<RandomObject>("RandomObject");
  // Looked up rather than added: the language object belongs to the process, and the first scene
  // fetches it under the same name.
  Russian* texts = scene.processWide<Russian>("Russian");

  stone.Reward = rules.ores.stoneReward;
  // The health bar's range, set after binding, ends at this same value; change the two together.
  stone.Hp = rules.ores.ores[0].fullHp;
  readSetting(scene, {"mining", "autoMinerCyclesPerFrame"}, game.CyclesPerFrame);
  const reflect::Json* markers = scene.setting({"mining", "presenceMarkers"});
  // All or nothing: the list needs exactly one integer per ore, and a single bad entry leaves the
  // markers unset. An absent setting gives no warning.
  if (markers && markers->is_array() && markers->size() == kOreCount &&
      std::all_of(markers->begin(), markers->end(), [](const auto& m) { return m.is_number_integer(); })) {
    // Entry i of the setting belongs to ore i, so the order of the list matters.
    for (int ore = 0; ore < kOreCount; ++ore) spawner.Stones[ore].key = (*markers)[ore].get<int32_t>();
  } else if (markers) {
    scene.warn("setting mining.presenceMarkers is not 22 whole numbers; the markers stay 0");
  }
  readServiceIds(scene, game);

  // From here on the parts are only wired together. Stone, Game and the spawner share one Stone
  // and one set of depth bands or ore rules, so a change in one is seen by the others.
  game.Resource = &stone;
  game.Ellements = &resource;
  game.Values = &values;
  game.Method = &transition;
  game.Times = &timerAuto;
  game.Anim = &rewardAnimation;
  game.Texts = texts;
  game.Ores = &rules.ores;
  game.Bands = &rules.depthBands;
  game.Miners = &rules.autoMiners;
  game.Levels = &rules.levels;
  stone.Ores = &rules.ores;
  spawner.Bands = &rules.depthBands;
  spawner.Resource = &stone;
  spawner.Ellements = &resource;
  spawner.Texts = texts;
  timerMelt.Data = &smelt;
  timerMelt.Ellements = &resource;

  scene.tapTarget("Stone", "HitHelper", {{"Game", "Click", {}}});
  // Leaving the screen writes the state first, so the next scene finds it.
  scene.control("LeaveButton", {{"Game", "GoNextScene", {}},
                                 {"Resource", "SetParams", {}},
                                 {"ResourceValue", "SetValue", {}},
                                 {"SampleData", "SetData", {}},
                                 {"TimerAuto", "SaveTime", {}}});
  // Saves after GoMelt has run. addFlow later appends the switch to the smelter panel and the
  // panel's open flag, so those run after the saves.
  scene.control("MeltButton", {{"Game", "GoMelt", {}}, {"Resource", "SetParams", {}}, {"ResourceValue", "SetValue", {}}});
  scene.control("SettingsButton", {{"Game", "Settings", {}}});
  scene.control("SettingsBackButton", {{"Game", "BackSettings", {}}});
  scene.control("NotificationButton", {{"Game", "OffNotification", {}}});
  scene.control("RanksUpCloseButton", {{"Game", "OffRanksUp", {}}});
  scene.control("PerkOpenButton", {{"Game", "PerkOn", {}}});
  scene.control("PerkCloseButton", {{"Game", "PerkOff", {}}});
  scene.control("RewardCloseButton", {{"Game", "ExitReward", {}}});

  // The starting look: panels, badges, markers and ranks hidden; a whole
  // plain stone on screen; the health bar spans the first stone's points.
  scene.afterBinding([&game, &stone, &spawner, &rules] {
    game.Health.setRange(0, static_cast<float>(rules.ores.ores[0].fullHp));
    hide({&game.SettingsPanel, &game.MaskSetting, &game.Notification, &game.RanksUpPanel, &game.PerkPanel,
          &game.RewardPanel, &game.RewardMask});
    hideAll(game.NotificationOre);
    hideAll(game.NotificationMelt);
    hideAll(game.BlockBar);
    hideAll(game.Ranks);
    hideAll(game.RanksUp);
    for (Objects& ore : stone.Obj) hideAll(ore.Stones);
    // Starts at 1 because ore 0 stays visible: it is the stone whose full health was set above.
    for (int ore = 1; ore < kOreCount; ++ore) {
      spawner.Stone[ore].setActive(false);
      spawner.BacgroundStone[ore].setActive(false);
      spawner.Named[ore].setActive(false);
    }
  });

  // Filled by position, so the order here must follow the order MiningScene expects.
  MiningScene mining{resource, values, smelt, timerAuto, timerMelt, transition, stone, game, spawner, texts, rules};
  addShops(scene, mining);
  // Needs LeaveButton and MeltButton to exist already: it extends both through alsoRun, and warns
  // when that returns 0.
  addFlow(scene, mining);
  addBonuses(scene, mining);
  addSettings(scene, mining);
  addSmelter(scene, mining);
  addPerks(scene, mining);
  addAwayReport(scene, mining);
  // Appends a save to the buy and smelt buttons, so it has to follow the calls that create those
  // controls.
  addAutoSave(scene, mining);
}


}  // namespace deepore
