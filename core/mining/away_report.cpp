#include "core/mining/away_report.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/state/keys.h"
#include "core/text/display_form.h"
#include "core/text/sample_text.h"
#include "platform/store.h"

namespace deepore {
namespace {

// Entries of the table AwaySample.
namespace away_text {
constexpr int kTitle = 0;
constexpr int kAwayFor = 1;   // followed by the time away
constexpr int kMinersDug = 2;
constexpr int kNoMiners = 3;
constexpr int kSmeltLeft = 4;  // followed by the time left
constexpr int kSmeltDone = 5;
constexpr int kClose = 6;
constexpr int kDay = 7, kHour = 8, kMinute = 9, kSecond = 10;
constexpr int kOreSeparator = 11;  // between an ore's name and the amount
}  // namespace away_text

// Ore amounts to two decimals at most, as "15", "0.25" or "6.24".
std::string amountText(double amount) {
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.2f", amount);
  std::string text = digits;
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

}  // namespace

const std::string& AwayReport::text(int index) const {
  return entry(shownLanguage(Texts).AwaySample, static_cast<std::size_t>(index));
}

void AwayReport::onCreate() { cameBack(); }

void AwayReport::onPause(bool paused) {
  if (!paused) cameBack();
}

// After the timers, which have just credited the time away. The figures of a
// summary still on screen, or still waiting for the miners, keep adding up.
void AwayReport::cameBack() {
  const double away = Times ? Times->Times : 0;
  const bool open = waiting_ || Panel.isActive();
  if (!open) {
    if (!(away >= MinSeconds)) return;
    Seconds = 0;
    Ore = {};
    if (Mining) countersBefore_ = Mining->Rewarded;
  }
  Seconds += away;
  waiting_ = true;
}

void AwayReport::onFrame() {
  if (waiting_ && !(Mining && Mining->autoMinersCatchingUp())) {
    waiting_ = false;
    Panel.setActive(true);
  }
  if (!Panel.isActive()) return;
  if (Mining)
    for (int ore = 0; ore < kOreCount; ++ore) Ore[ore] = Mining->Rewarded[ore] - countersBefore_[ore];
  showTexts();  // every frame it shows, so that a language change shows at once
}

void AwayReport::Close() { Panel.setActive(false); }

// "3 h 12 min": the two largest units, or minutes alone under an hour and
// seconds alone under a minute.
std::string AwayReport::durationText(double seconds) const {
  const double whole = std::isfinite(seconds) && seconds > 0 ? std::floor(seconds) : 0;
  const auto part = [this](double count, int unit) { return display_form::whole(count) + " " + text(unit); };
  constexpr double kMinute = 60, kHour = 3600, kDay = 86400;
  if (whole >= kDay)
    return part(std::floor(whole / kDay), away_text::kDay) + " " +
           part(std::floor(std::fmod(whole, kDay) / kHour), away_text::kHour);
  if (whole >= kHour)
    return part(std::floor(whole / kHour), away_text::kHour) + " " +
           part(std::floor(std::fmod(whole, kHour) / kMinute), away_text::kMinute);
  if (whole >= kMinute) return part(std::floor(whole / kMinute), away_text::kMinute);
  return part(whole, away_text::kSecond);
}

void AwayReport::showTexts() {
  Title.setText(text(away_text::kTitle));
  TimeText.setText(text(away_text::kAwayFor), durationText(Seconds));
  CloseText.setText(text(away_text::kClose));

  const Language::Table& oreNames = shownLanguage(Texts).SampleText;
  bool dug = false;
  for (int ore = 0; ore < kOreCount; ++ore) {
    const bool shown = Ore[ore] > 0;
    OreText[ore].setActive(shown);
    if (!shown) continue;
    dug = true;
    const std::string& name = entry(oreNames, sample_text::kOreNames + static_cast<std::size_t>(ore));
    OreText[ore].setText(name + text(away_text::kOreSeparator), amountText(Ore[ore]));
  }
  const bool owned = anyMinerOwned();
  MinersText.setActive(dug || !owned);
  MinersText.setText(text(dug ? away_text::kMinersDug : away_text::kNoMiners));

  // What the smelter will apply when its panel shows is already the run's.
  const bool running = Smelt && hasKey(store(), keys::StartMelt());
  SmeltText.setActive(running);
  if (!running) return;
  const double left = static_cast<double>(Smelt->Seconds) - (Melt ? Melt->SetTime : 0) -
                      static_cast<double>(Smelt->SampleTimer) - (Ellements ? Ellements->TimerMelt : 0);
  if (left > 0)
    SmeltText.setText(text(away_text::kSmeltLeft), durationText(std::ceil(left)));
  else
    SmeltText.setText(text(away_text::kSmeltDone));
}

bool AwayReport::anyMinerOwned() {
  for (int miner = 1; miner <= kAutoMinerKeys; ++miner)
    if (hasKey(store(), autoMinerKey(miner))) return true;
  return false;
}

}  // namespace deepore
