// The bot's ways of playing: how often it opens the app, for how long, how
// fast it taps, how often it looks after the shop, smelter, perks and
// auto-miners, and how often it watches a rewarded video.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace deepore::sim {

struct Policy {
  std::string name;
  double visitEverySeconds;   // from the start of one visit to the next
  double visitSeconds;        // how long a visit lasts; equal to the above: never leaves
  double tapsPerSecond;       // the default; --taps-per-second overrides it
  double manageEverySeconds;  // shop, smelter, perks, auto-miners
  double videoEverySeconds;   // of time in the app
  std::string summary;
};

const std::vector<Policy>& policies();
const Policy* findPolicy(std::string_view name);

}  // namespace deepore::sim
