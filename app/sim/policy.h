// The bot's ways of playing: how often it opens the app, for how long, how
// fast it taps, how often it looks after the shop, smelter, perks and
// auto-miners, how often it watches a rewarded video, and how many videos it
// will watch to buy an auto-miner before its depth band is behind it.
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
  // An auto-miner is sold only while the depth is in its band. When the
  // miner of the band costs at most this many videos more than the money
  // held, the player goes for it: every video is a money video, and at the
  // band's last metre it stops tapping and watches videos until it can buy.
  int minerVideos;
  std::string summary;

  bool leaves() const { return visitSeconds < visitEverySeconds; }
};

const std::vector<Policy>& policies();
const Policy* findPolicy(std::string_view name);

}  // namespace deepore::sim
