// Game: the controller of the mining screen. Its frame step drives what
// changes from frame to frame: the stone's life (tap, break, the next stone),
// the stock labels, the depth bands, level and rank, and the new-ore badges.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/flow/inventory_anim.h"
#include "core/flow/transition.h"
#include "core/mining/stone.h"
#include "core/rules/mining_rules.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"
#include "core/state/timer_auto.h"
#include "core/state/ores.h"
#include "core/text/display_form.h"
#include "core/text/language.h"
#include "platform/component.h"
#include "platform/random.h"
#include "platform/ui.h"

namespace deepore {

// The depth bar's markers: the deepest band keeps the one above's shown.
inline constexpr int kBandMarkers = 7;


class Game : public Component {
 public:
  // The stone and its labels.
  ProgressBar Health;
  Label Bar;
  std::array<Label, kOreCount> ResourceShop;  // raw stock per ore
  std::array<Label, kOreCount> ResourceOre;   // smelted stock per ore
  Label PowerStatistics;
  std::array<Label, 4> TextUI;
  std::array<Label, 9> InformationText;
  Label InventoryText;
  Label NamedReward;
  Label ButtonReward;
  deepore::Stone* Resource = nullptr;  // the stone; the state record is Ellements
  deepore::Resource* Ellements = nullptr;
  ResourceValue* Values = nullptr;
  Widget Connected;
  Widget DontConnected;
  Widget SettingsPanel;
  Widget MaskSetting;
  Widget Mask1;
  Widget Mask2;
  SoundHandle Sound;  // a stone breaks
  int32_t SaverSlider = 0;  // top of the current depth band, kept under "SliderRound"

  // New-ore badges and the online service's identifiers.
  Widget Notification;
  std::array<Widget, kOreCount + 1> NotificationOre;  // the last one is only ever hidden
  std::array<Widget, kOreCount> NotificationMelt;
  // What the service issued for each ore's break achievement, in the order
  // of kOreAchievements; each is a field of its own under the achievement's
  // name ("StoneLover").
  std::array<std::string, kAchievementOres> Achievements;
  std::string LeaderBoard;

  // Depth.
  ProgressBar Mbar;
  Label MetroText;
  std::array<Widget, kBandMarkers> BlockBar;

  // Level and rank.
  ProgressBar XpBar;
  Label LvlText;
  Label NamedRanks;
  Label NamedRanksUp;
  Label RanksUpped;
  std::array<Widget, kLevels> Ranks;
  std::array<Widget, kLevels> RanksUp;
  Widget RanksUpPanel;
  Widget PerkPanel;
  Transition* Method = nullptr;

  // Auto-miner yield.
  TimerAuto* Times = nullptr;                // seconds owed to each miner
  std::array<double, kOreCount> Rewarded{};  // reward counters; what is not collected is kept in Times->Uncollected
  std::array<Label, kOreCount> RewardStones;
  int32_t Rand = 0;  // the last draw
  int32_t CyclesPerFrame = 200000;  // most auto-miner cycles one frame runs while catching up (at least a round)
  Widget RewardPanel;
  Widget RewardMask;
  InventoryAnim* Anim = nullptr;

  Russian* Texts = nullptr;  // the current language

  // The rule tables: stones, depth bands, auto-miners, levels.
  const OreTable* Ores = nullptr;
  const DepthBandTable* Bands = nullptr;
  const AutoMinerTable* Miners = nullptr;
  const LevelTable* Levels = nullptr;

  void onCreate() override;
  void onFrame() override;

  void Click();
  void Settings();
  void BackSettings();
  void AnimBackSettings();
  void GoNextScene();
  void GoMelt();
  void SetIntData();
  void OffNotification();
  void OffRnaks();
  void OffRanksUp();
  void PerkOn();
  void PerkOff();
  void AnimationPerk();
  void ExitReward();
  void RewardAnim();

  // Whether an owned auto-miner still has a cycle's time owed.
  bool autoMinersCatchingUp();

  template <class V>
  void describe(V& v) {
    v.field("Health", Health);
    v.field("Bar", Bar);
    v.field("ResourceShop", ResourceShop);
    v.field("ResourceOre", ResourceOre);
    v.field("PowerStatistics", PowerStatistics);
    v.field("TextUI", TextUI);
    v.field("InformationText", InformationText);
    v.field("InventoryText", InventoryText);
    v.field("NamedReward", NamedReward);
    v.field("ButtonReward", ButtonReward);
    v.field("Resource", Resource);
    v.field("Ellements", Ellements);
    v.field("Values", Values);
    v.field("Connected", Connected);
    v.field("DontConnected", DontConnected);
    v.field("SettingsPanel", SettingsPanel);
    v.field("MaskSetting", MaskSetting);
    v.field("Mask1", Mask1);
    v.field("Mask2", Mask2);
    v.field("Sound", Sound);
    v.field("SaverSlider", SaverSlider);
    v.field("Notification", Notification);
    v.field("NotificationOre", NotificationOre);
    v.field("NotificationMelt", NotificationMelt);
    for (int i = 0; i < kAchievementOres; ++i) v.field(kOreAchievements[i].broken, Achievements[i]);
    v.field("LeaderBoard", LeaderBoard);
    v.field("Mbar", Mbar);
    v.field("MetroText", MetroText);
    v.field("BlockBar", BlockBar);
    v.field("XpBar", XpBar);
    v.field("LvlText", LvlText);
    v.field("NamedRanks", NamedRanks);
    v.field("NamedRanksUp", NamedRanksUp);
    v.field("RanksUpped", RanksUpped);
    v.field("Ranks", Ranks);
    v.field("RanksUp", RanksUp);
    v.field("RanksUpPanel", RanksUpPanel);
    v.field("PerkPanel", PerkPanel);
    v.field("Method", Method);
    v.field("Times", Times);
    v.field("Rewarded", Rewarded);
    v.field("RewardStones", RewardStones);
    v.field("Rand", Rand);
    v.field("CyclesPerFrame", CyclesPerFrame);
    v.field("RewardPanel", RewardPanel);
    v.field("RewardMask", RewardMask);
    v.field("Anim", Anim);
    v.field("Texts", Texts);
    v.op("Click", &Game::Click);
    v.op("Settings", &Game::Settings);
    v.op("BackSettings", &Game::BackSettings);
    v.op("AnimBackSettings", &Game::AnimBackSettings);
    v.op("GoNextScene", &Game::GoNextScene);
    v.op("GoMelt", &Game::GoMelt);
    v.op("SetIntData", &Game::SetIntData);
    v.op("OffNotification", &Game::OffNotification);
    v.op("OffRnaks", &Game::OffRnaks);
    v.op("OffRanksUp", &Game::OffRanksUp);
    v.op("PerkOn", &Game::PerkOn);
    v.op("PerkOff", &Game::PerkOff);
    v.op("AnimationPerk", &Game::AnimationPerk);
    v.op("ExitReward", &Game::ExitReward);
    v.op("RewardAnim", &Game::RewardAnim);
  }

 private:
  // Frame step parts, in the order the frame step runs them.
  void FunctionUpdate();
  void rawBadges();
  void smeltedBadges();
  void stockLabels();
  void hitPointText();
  void CheckerLvL();
  void depthBands();
  void barValues();
  void depthText();
  void InfoText();
  void signInIndicator();

  // Auto-miners.
  void restoreUncollected();
  void autoMinerCycles();
  void cycle(int miner, double& owed, Random& draws, std::array<bool, kOreCount>& fed);
  void showCounter(int ore);
  void keepUncollected(int ore);
  void openRewardPanel();

  // A break.
  void Block();
  void breakReward();
  void breakOre(int ore);

  // The texts of the numbers shown every frame, formatted when they change.
  std::array<display_form::StockText, kOreCount> rawText_, smeltedText_;
  display_form::StockText depthText_;
  // Whole units of each counter that closings of the reward panel have paid.
  std::array<double, kOreCount> paid_{};
  bool openPanel_ = false;  // a cycle of this frame (or ore carried over) opens the reward panel

  // Entry `index` of a table of the current language.
  const std::string& text(Language::Table Language::*table, std::size_t index) const;
};

}  // namespace deepore
