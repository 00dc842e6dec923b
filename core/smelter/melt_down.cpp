// MeltDown: the frame step in its order, the ore display, the ore choice and
// the smelt dialog.
#include "core/smelter/melt_down.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "core/smelter/melt_rules.h"
#include "core/state/keys.h"
#include "core/state/text_form.h"
#include "platform/store.h"

namespace deepore {
namespace {

namespace text = melt_rules::text;

constexpr double kPanelDelay = 0.6;  // seconds for the choice panel's and the dialog's closing animations

bool isOre(int32_t n) { return n >= 1 && n <= kOreCount; }

// A plain decimal integer, built on the stack: the labels take it every frame.
class IntText {
 public:
  explicit IntText(int32_t value) : end_(std::to_chars(text_, text_ + sizeof text_, value).ptr) {}
  std::string_view view() const { return {text_, static_cast<std::size_t>(end_ - text_)}; }

 private:
  char text_[16];
  const char* end_;
};

// Seconds as the timer shows them, pattern "00": a whole number, halves away
// from zero, at least two digits (5 as 05, 125.6 as 126).
std::string twoDigits(float seconds) {
  const double whole = std::round(static_cast<double>(seconds));
  if (!std::isfinite(whole)) return text_form::write(seconds);
  char digits[64];
  std::snprintf(digits, sizeof digits, whole < 0 ? "-%02.0f" : "%02.0f", std::fabs(whole));
  return digits;
}

}  // namespace

// A smelter the scene left without a language shows empty texts.
const std::string& MeltDown::meltText(int index) const {
  static const Language kNone;
  return entry((Texts ? Texts->Lang : kNone).MeltSample, static_cast<std::size_t>(index));
}

const std::string& MeltDown::sharedText(int index) const {
  static const Language kNone;
  return entry((Texts ? Texts->Lang : kNone).SampleText, static_cast<std::size_t>(index));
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
  MeltCount.setText(IntText(Ellemets->CountMelt).view());
  IncomeText.setText(meltText(text::kIncome), IntText(CostsMelt).view());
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
    ClearText.setText(sharedText(melt_rules::shared_text::kClear));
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
      {&MeltDown::BackChoiced, 22}, {&MeltDown::ChoiceChoiced, 23}, {&MeltDown::ChoiceOreMelt, 24},
      {&MeltDown::ForgeOre, 25},    {&MeltDown::Count1, 26},        {&MeltDown::Count2, 27},
      {&MeltDown::BackMelt, 28},    {&MeltDown::ErrorText, 29},     {&MeltDown::BackError, 30},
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
  // Formatted only when the seconds change: most frames show the same.
  if (!timerShown_ || *timerShown_ != run.Seconds) {
    Timers.setText(twoDigits(run.Seconds));
    timerShown_ = run.Seconds;
  }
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
    invokeLater("BackChoice", kPanelDelay);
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

void MeltDown::GoMeltChoice() { invokeLater("AnimChoice", kPanelDelay); }

void MeltDown::AnimChoice() {
  const std::optional<int32_t> level = Ellemets ? melt_rules::levelRow(Ellemets->LvMelt) : std::nullopt;
  SettingMelteng(level.value_or(0), text::kLevel + level.value_or(0));
}

// Without a level row (a damaged level) the dialog keeps the text it had.
void MeltDown::SettingMelteng(int LvL, int Mas) {
  GoMelteng.setActive(true);
  MaskMelteng.setActive(true);
  ChoicePanel.setActive(false);
  CountMelteng.setText(meltText(text::kCountMelteng));
  NamedButtonMelteng.setText(meltText(text::kNamedButtonMelteng));
  if (LvL >= melt_rules::kFirstLevel) NamedMelteng.setText(meltText(Mas));
}

void MeltDown::BakcMeltChoice() {
  MaskMelteng.setActive(false);
  invokeLater("AnimMeltChoice", kPanelDelay);
}

void MeltDown::AnimMeltChoice() { GoMelteng.setActive(false); }

}  // namespace deepore
