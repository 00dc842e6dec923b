// Game: creation, the frame step in its order, the tap and the break.
#include "core/mining/game.h"

#include <cmath>
#include <cstdio>

#include "core/economy/perk_factor.h"
#include "core/flow/panel_delays.h"
#include "core/flow/transition.h"
#include "core/mining/game_texts.h"
#include "core/mining/stone.h"
#include "core/state/keys.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"
#include "core/state/text_form.h"
#include "core/text/sample_text.h"
#include "platform/game_service.h"
#include "platform/saturating.h"
#include "platform/store.h"

namespace deepore {
namespace {

// Whole hit points of a tap: the power truncated toward zero, kept within the
// range of the hit points (a power beyond it would otherwise be undefined).
int64_t tapDamage(double power) { return saturatingCast<int32_t>(power); }

// "0.0": one decimal place, halves away from zero.
struct OneDecimal {
  char text[48];
  explicit OneDecimal(double value) { std::snprintf(text, sizeof text, "%.1f", std::round(value * 10) / 10); }
};

}  // namespace

const std::string& Game::text(Language::Table Language::*table, std::size_t index) const {
  return entry(shownLanguage(Texts).*table, index);
}

void Game::onCreate() {
  if (hasKey(store(), keys::SliderRound())) SaverSlider = store().getInt(keys::SliderRound().encoded());
  // The screen starts on a whole plain stone.
  if (Ores) Health.setValue(static_cast<float>(Ores->ores[0].fullHp));
  restoreUncollected();
}

void Game::onFrame() {
  // The scene wires all three and the rule tables.
  if (!Resource || !Ellements || !Values || !Ores || !Bands || !Miners || !Levels) return;
  FunctionUpdate();
  depthBands();
  barValues();
  PowerStatistics.setText(text(&Language::SampleText, sample_text::kTapPower), OneDecimal(Ellements->Power).text);
  Health.setMin(0);
  depthText();
  InfoText();
  for (std::size_t i = 0; i < TextUI.size(); ++i)
    TextUI[i].setText(text(&Language::SampleText, sample_text::kMiningCaptions + i));
  if (Resource->Hp <= 0) Block();
  if (hasKey(store(), keys::StartMelt())) Ellements->TimerMelt += frameDelta();
  signInIndicator();
  autoMinerCycles();
}

void Game::FunctionUpdate() {
  rawBadges();
  for (int ore = 0; ore < kOreCount; ++ore) ResourceShop[ore].setText(rawText_[ore].of(Ellements->stock(ore)[0]));
  smeltedBadges();
  for (int ore = 0; ore < kOreCount; ++ore) ResourceOre[ore].setText(smeltedText_[ore].of(Ellements->stock(ore)[1]));
  hitPointText();
  // Shown before the check, so it is the level of the previous frame.
  LvlText.setText(text(&Language::SampleText, sample_text::kLevel), display_form::Integer(Values->LvL).view());
  CheckerLvL();
}

// With two presence keys set, the later ore's text stays.
void Game::hitPointText() {
  for (int ore = 0; ore < kOreCount; ++ore) {
    if (!hasKey(store(), presenceKey(ore))) continue;
    std::string hitPoints(display_form::Integer(Resource->Hp).view());
    hitPoints += '/';
    hitPoints += display_form::Integer(Ores->ores[ore].fullHp).view();
    Bar.setText(hitPoints);
  }
}

void Game::InfoText() {
  InventoryText.setText(text(&Language::SampleText, sample_text::kInventory));
  NamedReward.setText(text(&Language::AutoSample, game_text::kRewardName));
  ButtonReward.setText(text(&Language::AutoSample, game_text::kRewardButton));
  for (std::size_t i = 0; i < InformationText.size(); ++i)
    InformationText[i].setText(text(&Language::InfoSample, game_text::kInformation + i));
}

void Game::signInIndicator() {
  const bool signedIn = hasKey(store(), keys::TrueSignIn());
  Connected.setActive(signedIn);
  DontConnected.setActive(!signedIn);
  Mask1.setActive(!signedIn);
  Mask2.setActive(!signedIn);
}

// A tap does not look at the hit points: taps on a broken stone that waits for
// its break take them further below zero, with no effect on the reward.
void Game::Click() {
  if (!Resource || !Ellements || !Values) return;
  Resource->Hp = saturatingCast<int32_t>(int64_t{Resource->Hp} - tapDamage(Ellements->Power));
  float decrement = static_cast<float>(Ellements->Power);
  if (hasKey(store(), keys::UsePerk()))
    decrement = static_cast<float>(Ellements->Power) / perkDivisor(Values->BonusPick);
  Health.setValue(Health.value() - decrement);
}

// Started in every frame the stone is broken; the first instance to reach the
// physics step breaks it and gives the next stone its hit points, the later
// ones find it whole again and end: one break, one reward.
void Game::Block() {
  startRoutine([this, waited = false]() mutable {
    if (!waited) {
      waited = true;
      return Wait::nextPhysicsStep();
    }
    if (Resource->Hp <= 0) {
      breakReward();
      Sound.play();
    }
    return Wait::done();
  });
}

// The spawner has already marked the next stone's ore, so that ore is the
// one credited and whose full hit points the next stone gets.
void Game::breakReward() {
  Ellements->Metr += 1;
  const double depth = std::trunc(Ellements->Metr);
  const int64_t score = saturatingCast<int64_t>(depth);
  gameService().reportScore(score, LeaderBoard, [](bool) {});  // the answer is not needed
  for (int ore = 0; ore < kOreCount; ++ore)
    if (hasKey(store(), presenceKey(ore))) breakOre(ore);
  Health.setValue(static_cast<float>(Resource->Hp));
}

// Settings panel and leaving the screen.

void Game::Settings() {
  cancelInvoke("AnimBackSettings");
  SettingsPanel.setActive(true);
  MaskSetting.setActive(true);
}

void Game::BackSettings() {
  MaskSetting.setActive(false);
  invokeLater("AnimBackSettings", panel_delay::kMiningPopup);
}

void Game::AnimBackSettings() { SettingsPanel.setActive(false); }

void Game::SetIntData() { store().setInt(keys::SliderRound().encoded(), SaverSlider); }

void Game::GoMelt() { SetIntData(); }

void Game::GoNextScene() {
  SetIntData();
  store().deleteKey(keys::DontVillage().encoded());
}

}  // namespace deepore
