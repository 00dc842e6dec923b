// MeltDown: the smelter panel. The player picks an ore and a number of
// batches; a smelt takes 30 raw units a batch at once, counts down, and gives
// one smelted unit a batch when it completes, which happens only in a frame in
// which the panel is shown. Time spent on other panels and away from the app
// is applied when the panel is shown again. Upgrades raise the batch cap.
//
// The running smelt lives in SampleData (with the batch count it was started
// with) and the store keys "StartMelt" and "ChoicedOre", so it survives a
// restart; the count chosen for the next smelt is Resource.CountMelt, and the
// cost and base duration shown are always derived from it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/flow/sounds_controler.h"
#include "core/flow/transition.h"
#include "core/rules/smelter_rules.h"
#include "core/state/ores.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"
#include "core/state/sample_data.h"
#include "core/state/store_key.h"
#include "core/state/timer_melt.h"
#include "core/text/display_form.h"
#include "core/text/language.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

class MeltDown : public Component {
 public:
  // Widgets; arrays by ore are indexed by ore number - 1.
  std::array<Widget, kOreCount> Choices;       // selection mark of each ore on the choice panel
  std::array<Widget, 2> ButtonChoice;          // [0] until an ore is tapped, [1] until it is confirmed
  std::array<Widget, 2> ButtonProcess;         // [0] no ore chosen, [1] chosen; both hidden while a smelt runs
  std::array<Widget, kOreCount> ImgOre;        // the chosen raw ore
  std::array<Widget, kOreCount> ImgProcessed;  // its smelted product
  std::array<Widget, kOreCount> ImgSaleOre;    // the ore the next upgrade costs
  Widget BuyError;                             // the stock is too small for a smelt or an upgrade
  Widget CompleteMelted;                       // a smelt completed
  Widget GoMelteng;                            // the smelt dialog
  Widget MaskMelteng;                          // the mask behind the smelter's panels and notices
  Widget ChoicePanel;
  Widget Upgrade;      // the upgrade panel
  Widget BuyComplete;  // an upgrade was bought
  Widget ClearButton;  // shown while a smelt runs

  // Labels.
  Label NameOre;
  Label NameProcessed;
  std::array<Label, kOreCount> ChoicedOre;
  Label BackChoiced;
  Label ChoiceChoiced;
  Label BackError;
  Label ErrorText;
  Label BackMelt;
  Label Count1;
  Label Count2;
  Label ChoiceOreMelt;
  Label ForgeOre;
  Label MeltCompleteText;
  Label BackCompleteMelt;
  Label CountMelteng;
  Label MeltCount;     // the batch count chosen
  Label NamedMelteng;  // the level's text, in the smelt dialog
  Label IncomeText;    // caption and the raw units the next smelt takes
  Label NamedButtonMelteng;
  Label UpgradeSale;
  Label NamedGradeUp;  // the level's upgrade
  Label NamedStone;    // the level's text, in the upgrade panel
  Label NamedButton;
  Label BuyText;
  Label UpgradeTexts;
  Label YouHave;  // caption and the stock the player has
  Label ClearText;
  Label Timers;               // seconds left
  ProgressBar ProcessBar;     // seconds left
  ProgressBar ProcessEffect;  // seconds done

  // The scene's components.
  Resource* Ellemets = nullptr;            // stocks, level, batch count, time owed while the panel is hidden
  deepore::TimerMelt* Timer = nullptr;     // time owed for the app's absence
  Transition* Goind = nullptr;             // its MeltDown widget is the smelter panel
  SampleData* DataSample = nullptr;        // the running smelt
  SoundsControler* Sound = nullptr;
  ResourceValue* Values = nullptr;         // BonusForge, the speed factor
  const SmelterTable* Rules = nullptr;     // costs, times, levels

  // Raw units and base seconds of the next smelt: 30 x the count and
  // 60 + (count - 1) x 60 / BonusForge. Not stored.
  int32_t CostsMelt = 30;
  float TimerChoice = 60;

  // What the service issued for each ore's smelting achievement, in the
  // order of kOreAchievements; each is a field of its own under the
  // achievement's name ("MeltStone").
  std::array<std::string, kAchievementOres> Achievements;
  Widget LevelComplete;      // on the upgrade panel at the last level: nothing more to buy
  Russian* Texts = nullptr;  // the current language

  void onFrame() override;

  // Ore choice.
  void GoToChoicePanel(int32_t Choice);  // 0 opens, 1 closes
  void ChoiceOre(int32_t Choice);        // marks ore Choice + 1, Choice 0..21
  void ChoiceImage();                    // confirms the marked ore
  void BackChoice();
  // The smelt dialog and the batch count.
  void GoMeltChoice();
  void AnimChoice();
  void BakcMeltChoice();
  void AnimMeltChoice();
  void PlusCount();
  void MinusCount();
  // The smelt.
  void ProcessOn();
  void TimerMethod();    // applies the time the panel was hidden; bound to showing the panel
  void GoMeltDown();     // applies the time the app was away; bound to showing the panel
  void SaveFloatMelt();  // from now on TimerMelt counts every frame for the smelt
  void BackMethod();     // bound to leaving the panel
  void BackBuy();        // dismisses a notice; drops the choice and the count chosen
  void AnimBackBuy();
  void ClearProgress();  // ends the running smelt and gives its raw ore back
  // Upgrades.
  void UpgradeOn();
  void BuyUpgrade();
  void BackUpgrade();
  void AnimUpgrade();

  template <class V>
  void describe(V& v) {
    v.field("Choices", Choices);
    v.field("ButtonChoice", ButtonChoice);
    v.field("ButtonProcess", ButtonProcess);
    v.field("ImgOre", ImgOre);
    v.field("ImgProcessed", ImgProcessed);
    v.field("ImgSaleOre", ImgSaleOre);
    v.field("BuyError", BuyError);
    v.field("CompleteMelted", CompleteMelted);
    v.field("GoMelteng", GoMelteng);
    v.field("MaskMelteng", MaskMelteng);
    v.field("ChoicePanel", ChoicePanel);
    v.field("Upgrade", Upgrade);
    v.field("BuyComplete", BuyComplete);
    v.field("ClearButton", ClearButton);
    v.field("NameOre", NameOre);
    v.field("NameProcessed", NameProcessed);
    v.field("ChoicedOre", ChoicedOre);
    v.field("BackChoiced", BackChoiced);
    v.field("ChoiceChoiced", ChoiceChoiced);
    v.field("BackError", BackError);
    v.field("ErrorText", ErrorText);
    v.field("BackMelt", BackMelt);
    v.field("Count1", Count1);
    v.field("Count2", Count2);
    v.field("ChoiceOreMelt", ChoiceOreMelt);
    v.field("ForgeOre", ForgeOre);
    v.field("MeltCompleteText", MeltCompleteText);
    v.field("BackCompleteMelt", BackCompleteMelt);
    v.field("CountMelteng", CountMelteng);
    v.field("MeltCount", MeltCount);
    v.field("NamedMelteng", NamedMelteng);
    v.field("IncomeText", IncomeText);
    v.field("NamedButtonMelteng", NamedButtonMelteng);
    v.field("UpgradeSale", UpgradeSale);
    v.field("NamedGradeUp", NamedGradeUp);
    v.field("NamedStone", NamedStone);
    v.field("NamedButton", NamedButton);
    v.field("BuyText", BuyText);
    v.field("UpgradeTexts", UpgradeTexts);
    v.field("YouHave", YouHave);
    v.field("ClearText", ClearText);
    v.field("Timers", Timers);
    v.field("ProcessBar", ProcessBar);
    v.field("ProcessEffect", ProcessEffect);
    v.field("Ellemets", Ellemets);
    v.field("Timer", Timer);
    v.field("Goind", Goind);
    v.field("DataSample", DataSample);
    v.field("Sound", Sound);
    v.field("Values", Values);
    v.field("CostsMelt", CostsMelt);
    v.field("TimerChoice", TimerChoice);
    for (int i = 0; i < kAchievementOres; ++i) v.field(kOreAchievements[i].smelted, Achievements[i]);
    v.field("LevelComplete", LevelComplete);
    v.field("Texts", Texts);
    v.op("GoToChoicePanel", &MeltDown::GoToChoicePanel);
    v.op("ChoiceOre", &MeltDown::ChoiceOre);
    v.op("ChoiceImage", &MeltDown::ChoiceImage);
    v.op("BackChoice", &MeltDown::BackChoice);
    v.op("GoMeltChoice", &MeltDown::GoMeltChoice);
    v.op("AnimChoice", &MeltDown::AnimChoice);
    v.op("BakcMeltChoice", &MeltDown::BakcMeltChoice);
    v.op("AnimMeltChoice", &MeltDown::AnimMeltChoice);
    v.op("PlusCount", &MeltDown::PlusCount);
    v.op("MinusCount", &MeltDown::MinusCount);
    v.op("ProcessOn", &MeltDown::ProcessOn);
    v.op("TimerMethod", &MeltDown::TimerMethod);
    v.op("GoMeltDown", &MeltDown::GoMeltDown);
    v.op("SaveFloatMelt", &MeltDown::SaveFloatMelt);
    v.op("BackMethod", &MeltDown::BackMethod);
    v.op("BackBuy", &MeltDown::BackBuy);
    v.op("AnimBackBuy", &MeltDown::AnimBackBuy);
    v.op("ClearProgress", &MeltDown::ClearProgress);
    v.op("UpgradeOn", &MeltDown::UpgradeOn);
    v.op("BuyUpgrade", &MeltDown::BuyUpgrade);
    v.op("BackUpgrade", &MeltDown::BackUpgrade);
    v.op("AnimUpgrade", &MeltDown::AnimUpgrade);
  }

 private:
  // Frame step parts, in the order the frame step runs them.
  void awayOnShownPanel(bool started);
  void ChekerFunction(bool started);
  void CheckerOre(bool chosen);
  void TextChocied();
  void refreshBars();

  // The ore display.
  void OffOreOff();  // no ore: names empty, pictures hidden, ButtonProcess[0] shown
  void OffOre();     // pictures hidden
  void showOre(int n);
  void OffChoice(int On);
  void OffChoiceOff();

  // Count, start and countdown.
  void SettingMelteng(int LvL, int Mas);
  void SettingCount(int32_t cap);
  void setCount(int32_t count);  // the count chosen, with the cost and base seconds it gives
  void SettingProcess(std::span<double> Ell, int Num);
  void TimerMelt();  // (re)starts the countdown: one second off per second, the first at once
  void stopCountdown();
  void catchUp(float seconds);

  // Completion and clearing.
  void completeSmelt();
  int32_t runningCount() const;  // batches of the running smelt; 0 when none runs

  // Upgrades.
  void SettingUpgrade(int Lv, int Mas, int Img, int Named);
  void OffImgUpgrade();
  void UpgradeComplete(std::span<double> Ell, int Mas, int Lv);

  const std::string& meltText(int index) const;
  const std::string& sharedText(std::size_t index) const;

  RoutineId countdown_ = 0;
  display_form::TimerText timerText_;  // what Timers shows
};

}  // namespace deepore
