#include "app/sim/policy.h"

namespace deepore::sim {

const std::vector<Policy>& policies() {
  static const std::vector<Policy> table = {
      {"idle", 4 * 3600.0, 120, 1, 30, 120, "opens the app for 2 minutes every 4 hours, taps once a second"},
      {"casual", 3600, 600, 3, 30, 600, "opens the app for 10 minutes every hour, taps 3 times a second"},
      {"active", 1, 1, 6, 10, 600, "stays in the app whenever awake, taps 6 times a second"},
  };
  return table;
}

const Policy* findPolicy(std::string_view name) {
  for (const Policy& p : policies())
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace deepore::sim
