// The ores' achievements on the online game service: a count toward one,
// and its report once the count reaches the threshold.
#pragma once

#include <string>

#include "platform/game_service.h"
#include "platform/log.h"

namespace deepore {

inline constexpr double kAchievedAt = 100;  // stones broken or units smelted of the ore

// Adds `amount` to the ore's count toward the achievement `id` and reports
// the achievement complete when the count is then kAchievedAt or more. The
// test has no memory: every later count reports it again.
void countTowardAchievement(double& count, double amount, const std::string& id, GameService& service, Log& log);

// Reports the achievement `id` complete; a report that succeeded is logged.
void GiveAchive(const std::string& ID, GameService& service, Log& log);

}  // namespace deepore
