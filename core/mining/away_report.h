// AwayReport: the welcome back. When the game comes back after at least
// MinSeconds away (the app resumed or started again, the mining screen
// entered again), the mining screen shows one summary of what was earned
// meanwhile: the time away, the ore the auto-miners dug by kind, and how the
// running smelt stands. It waits until the auto-miners have caught up, so its
// figures are what was credited. It only tells: the ore is on the reward
// counters already, and closing the reward panel collects it as ever.
// Absences that follow while the summary shows add to it.
#pragma once

#include <array>

#include "core/mining/game.h"
#include "core/state/ores.h"
#include "core/state/resource.h"
#include "core/state/sample_data.h"
#include "core/state/timer_auto.h"
#include "core/state/timer_melt.h"
#include "core/text/language.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

class AwayReport : public Component {
 public:
  Widget Panel;                         // shown while the summary is
  Label Title;
  Label TimeText;                       // how long the game was away
  Label MinersText;                     // heading of the ore dug, or what auto-miners would do
  std::array<Label, kOreCount> OreText;  // one line per ore dug; the others hidden
  Label SmeltText;                      // the running smelt: time left or done; hidden with none
  Label CloseText;
  double Seconds = 0;                   // the time away this summary credits
  std::array<double, kOreCount> Ore{};  // the ore the auto-miners dug meanwhile, by ore index
  double MinSeconds = 60;               // a shorter absence shows no summary

  TimerAuto* Times = nullptr;  // the time away credited to the miners
  TimerMelt* Melt = nullptr;   // and to the smelt
  Game* Mining = nullptr;      // the reward counters
  SampleData* Smelt = nullptr;
  Resource* Ellements = nullptr;
  Russian* Texts = nullptr;

  void Close();

  void onCreate() override;
  void onPause(bool paused) override;
  void onFrame() override;

  template <class V>
  void describe(V& v) {
    v.field("Panel", Panel);
    v.field("Title", Title);
    v.field("TimeText", TimeText);
    v.field("MinersText", MinersText);
    v.field("OreText", OreText);
    v.field("SmeltText", SmeltText);
    v.field("CloseText", CloseText);
    v.field("Seconds", Seconds);
    v.field("Ore", Ore);
    v.field("MinSeconds", MinSeconds);
    v.field("Times", Times);
    v.field("Melt", Melt);
    v.field("Mining", Mining);
    v.field("Smelt", Smelt);
    v.field("Ellements", Ellements);
    v.field("Texts", Texts);
    v.op("Close", &AwayReport::Close);
  }

 private:
  void cameBack();
  void showTexts();
  bool anyMinerOwned();
  std::string durationText(double seconds) const;
  const std::string& text(int index) const;

  std::array<double, kOreCount> countersBefore_{};  // the reward counters when the absence was credited
  bool waiting_ = false;  // credited; shown once the miners have caught up
};

}  // namespace deepore
