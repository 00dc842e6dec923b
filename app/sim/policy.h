// The bot's ways of playing, read from small JSON files (the shipped ones are
// DATA/policies/*.json): how often it opens the app while awake, for how
// long, how fast it taps, how often it looks after the shop, smelter, perks
// and auto-miners, whether and how often it watches a rewarded video, how
// many videos it will watch to buy an auto-miner before its depth band is
// behind it, and the order it buys perk lines in.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace deepore::sim {

// The perk lines by their place in the perk tree, as a policy file names them.
inline constexpr std::array<std::string_view, 3> kPerkLineNames = {"pick", "forge", "experience"};

struct Policy {
  std::string name;           // the file's name without .json
  double sessionEverySeconds = 3600;  // from the start of one session to the next, from waking up
  double sessionSeconds = 0;  // as long as the time between sessions or longer: in the app whenever awake
  double tapsPerSecond = 0;   // the default; --taps-per-second overrides it
  double manageEverySeconds = 30;  // shop, smelter, perks, auto-miners
  bool watchesVideos = true;
  double videoEverySeconds = 60;  // of time in the app
  // An auto-miner is sold only while the depth is in its band. When the
  // miner of the band costs at most this many videos more than the money
  // held, the player goes for it: every video is a money video, and at the
  // band's last metre it stops tapping and watches videos until it can buy.
  // None for a player who watches no videos.
  int minerVideos = 0;
  std::array<int, kPerkLineNames.size()> perkOrder{1, 0, 2};  // perk tree lines, the first bought first

  // One line for the help and the report, made from the values above.
  std::string summary() const;
};

// One policy file. Empty on success, else the file, the field and what it
// needs, as in "idle.json: tapsPerSecond must be a number from 0 to 60".
std::string readPolicy(const std::string& path, Policy& out);
// Every DATA/policies/*.json, the least time in the app first.
std::string shippedPolicies(const std::string& dataDir, std::vector<Policy>& out);

}  // namespace deepore::sim
