#include "app/sim/policy.h"

namespace deepore::sim {

// A video every 60 s of a 2-minute visit is half the visit; an idle player
// lives on what the videos and auto-miners bring. The active player spends a
// tenth of its time on videos and goes for the first auto-miner only: the
// later ones cost 50 videos and more, and its own taps out-mine them.
const std::vector<Policy>& policies() {
  static const std::vector<Policy> table = {
      {"idle", 4 * 3600.0, 120, 1, 30, 60, 50,
       "opens the app for 2 minutes every 4 hours, taps once a second, watches a video a minute"},
      {"casual", 3600, 600, 3, 30, 120, 50,
       "opens the app for 10 minutes every hour, taps 3 times a second, watches a video every 2 minutes"},
      {"active", 1, 1, 6, 10, 300, 25,
       "stays in the app whenever awake, taps 6 times a second, watches a video every 5 minutes"},
  };
  return table;
}

const Policy* findPolicy(std::string_view name) {
  for (const Policy& p : policies())
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace deepore::sim
