// How long each purchase took to pay for itself, in hours in the app: its
// price counted in the hours in the app the player needed to earn it (at
// the rate its currency came in over the hour in the app before), divided by
// the share by which it raised the income it feeds (that income over the
// hour in the app after, against the hour before). Purchases that feed the
// same income within the same minute in the app share their gain, and so
// their payback.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "app/sim/sim_run.h"

namespace deepore::sim {

struct Payback {
  const Event* purchase = nullptr;
  double costHoursInApp = -1;  // below 0: its currency had not come in yet
  double gain = -1;            // the income it feeds, after / before - 1; below 0: unknown
  double hoursInApp = -1;      // the payback; below 0: unknown
};

// One per purchase of the run, in its order; `windowHoursInApp` is the span
// of time in the app the rates are taken over, on each side.
std::vector<Payback> paybacks(const RunResult& run, double windowHoursInApp = 1);

void writePaybackSection(std::ostream& out, const std::vector<RunResult>& runs);

}  // namespace deepore::sim
