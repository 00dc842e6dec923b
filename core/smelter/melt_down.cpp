// MeltDown: the frame step in its order, the ore display, the ore choice and
// the smelt dialog.
#include "core/smelter/melt_down.h"

#include "core/flow/panel_delays.h"
#include "core/smelter/melt_rules.h"
#include "core/state/keys.h"
#include "core/text/display_form.h"
#include "core/text/sample_text.h"
#include "platform/store.h"

namespace deepore {
namespace {

namespace text = melt_rules::text;

bool isOre(int32_t n) { return n >= 1 && n <= kOreCount; }

}  // namespace

// A smelter the scene left without a language shows empty texts.
const std::string& MeltDown::meltText(int index) const {
  return entry(shownLanguage(Texts).MeltSample, static_cast<std::size_t>(index));
}

const std::string& MeltDown::sharedText(std::size_t index) const {
  return entry(shownLanguage(Texts).SampleText, index);
}

// The cost and base seconds follow the count first, so that a count restored
// from a save, or a speed factor changed by a perk, shows what a start takes.
// The two keys are read once; the frame step itself writes only "StartMelt".
void MeltDown::onFrame() {
  if (!Ellemets || !DataSample || !Values) return;  // the scene wires them
  SampleData& run = *DataSample;
  const bool chosen = hasKey(store(), keys::ChoicedOre());
  bool started = hasKey(store(), keys::StartMelt());
  setCount(Ellemets->CountMelt);
  awayOnShownPanel(started);
  ChekerFunction(started);
  CheckerOre(chosen);
  TextChocied();
  MeltCount.setText(display_form::Integer(Ellemets->CountMelt).view());
  IncomeText.setText(meltText(text::kIncome), display_form::Integer(CostsMelt).view());
  if (run.Seconds > 0) {
    refreshBars();
    if (!started) store().setInt(keys::StartMelt().encoded(), kStartMeltMarker);
    started = true;
  }
  if (run.Seconds <= 0) {
    refreshBars();
    run.Seconds = 0;
    run.Effect = 0;
  }
  if (!chosen && !started) {
    NameOre.setText("");
    NameProcessed.setText("");
    OffOre();
  }
  if (started) {
    ClearButton.setActive(true);
    ClearText.setText(sharedText(sample_text::kClear));
  } else {
    run.Seconds = 0;
    run.Effect = 0;
    ClearButton.setActive(false);
  }
  if (!Goind || !Goind->MeltDown.isActive()) return;
  Ellemets->TimerMelt = 0;
  if (run.Seconds > 0 || !started) return;
  completeSmelt();
}

// The game came back to a shown panel: the time away goes on the run at once,
// not only at the panel's next opening.
void MeltDown::awayOnShownPanel(bool started) {
  if (!started || !Timer || !(Timer->SetTime > 0) || !Goind || !Goind->MeltDown.isActive()) return;
  catchUp(static_cast<float>(Timer->SetTime));
  Timer->SetTime = 0;
}

// A running smelt shows its ore and no start controls.
void MeltDown::ChekerFunction(bool started) {
  if (!started) return;
  ButtonProcess[0].setActive(false);
  ButtonProcess[1].setActive(false);
  if (isOre(DataSample->Ore)) showOre(DataSample->Ore);
}

void MeltDown::CheckerOre(bool chosen) {
  if (!chosen || !isOre(DataSample->Ore)) return;
  OffOre();
  showOre(DataSample->Ore);
}

// Every frame, so that a language change shows at once.
void MeltDown::TextChocied() {
  for (int i = 0; i < kOreCount; ++i) ChoicedOre[i].setText(meltText(text::kOreNames + i));
  const std::pair<Label MeltDown::*, int> captions[] = {
      {&MeltDown::BackChoiced, text::kBackChoiced},
      {&MeltDown::ChoiceChoiced, text::kChoiceChoiced},
      {&MeltDown::ChoiceOreMelt, text::kChoiceOreMelt},
      {&MeltDown::ForgeOre, text::kForgeOre},
      {&MeltDown::Count1, text::kCount1},
      {&MeltDown::Count2, text::kCount2},
      {&MeltDown::BackMelt, text::kBackMelt},
      {&MeltDown::ErrorText, text::kErrorText},
      {&MeltDown::BackError, text::kBackError},
      {&MeltDown::UpgradeTexts, text::kUpgradeTexts},
  };
  for (const auto& [label, index] : captions) (this->*label).setText(meltText(index));
}

// The maximum first: the bars keep their values within their bounds, so a
// value set before a larger maximum would stop at the old one for a frame.
void MeltDown::refreshBars() {
  const SampleData& run = *DataSample;
  const float full = static_cast<float>(run.SaverSlider);
  ProcessBar.setMax(full);
  ProcessEffect.setMax(full);
  ProcessBar.setValue(run.Seconds);
  ProcessEffect.setValue(run.Effect);
  Timers.setText(timerText_.of(run.Seconds));
}

// The ore display.

void MeltDown::OffOreOff() {
  ButtonProcess[0].setActive(true);
  ButtonProcess[1].setActive(false);
  NameOre.setText("");
  NameProcessed.setText("");
  OffOre();
}

void MeltDown::OffOre() {
  for (Widget& picture : ImgOre) picture.setActive(false);
  for (Widget& picture : ImgProcessed) picture.setActive(false);
}

void MeltDown::showOre(int n) {
  ImgOre[n - 1].setActive(true);
  ImgProcessed[n - 1].setActive(true);
  NameOre.setText(meltText(text::kNameOre + n));
  NameProcessed.setText(meltText(text::kNameProcessed + n));
}

void MeltDown::OffChoice(int On) {
  OffChoiceOff();
  Choices[On].setActive(true);
}

void MeltDown::OffChoiceOff() {
  for (Widget& mark : Choices) mark.setActive(false);
}

// Ore choice.

void MeltDown::GoToChoicePanel(int32_t Choice) {
  if (Choice == 0) {
    ChoicePanel.setActive(true);
    MaskMelteng.setActive(true);
  } else if (Choice == 1) {
    MaskMelteng.setActive(false);
    invokeLater("BackChoice", panel_delay::kSmelterPanel);
  }
}

void MeltDown::BackChoice() { ChoicePanel.setActive(false); }

void MeltDown::ChoiceOre(int32_t Choice) {
  ButtonChoice[0].setActive(false);
  ButtonChoice[1].setActive(true);
  if (Choice < 0 || Choice >= kOreCount || !DataSample) return;
  DataSample->Ore = Choice + 1;
  OffChoice(Choice);
}

// Confirms whatever ore number the run holds, tapped now or earlier.
void MeltDown::ChoiceImage() {
  OffChoiceOff();
  ButtonChoice[0].setActive(true);
  ButtonChoice[1].setActive(false);
  ButtonProcess[0].setActive(false);
  ButtonProcess[1].setActive(true);
  store().setInt(keys::ChoicedOre().encoded(), kChoicedOreMarker);
}

// The smelt dialog.

void MeltDown::GoMeltChoice() { invokeLater("AnimChoice", panel_delay::kSmelterPanel); }

void MeltDown::AnimChoice() {
  const std::optional<int32_t> level = Ellemets && Rules ? Rules->levelRow(Ellemets->LvMelt) : std::nullopt;
  SettingMelteng(level.value_or(0), text::kLevel + level.value_or(0));
}

// Without a level row (a damaged level) the dialog keeps the text it had.
void MeltDown::SettingMelteng(int LvL, int Mas) {
  GoMelteng.setActive(true);
  MaskMelteng.setActive(true);
  ChoicePanel.setActive(false);
  CountMelteng.setText(meltText(text::kCountMelteng));
  NamedButtonMelteng.setText(meltText(text::kNamedButtonMelteng));
  if (LvL >= SmelterTable::kFirstLevel) NamedMelteng.setText(meltText(Mas));
}

void MeltDown::BakcMeltChoice() {
  MaskMelteng.setActive(false);
  invokeLater("AnimMeltChoice", panel_delay::kSmelterPanel);
}

void MeltDown::AnimMeltChoice() { GoMelteng.setActive(false); }

}  // namespace deepore
