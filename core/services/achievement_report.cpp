#include "core/services/achievement_report.h"

namespace deepore {

void countTowardAchievement(double& count, double amount, const std::string& id, GameService& service, Log& log) {
  count += amount;
  if (count >= kAchievedAt) GiveAchive(id, service, log);
}

void GiveAchive(const std::string& ID, GameService& service, Log& log) {
  // The answer may come after the screen that reported is gone: it needs only
  // the log.
  service.reportProgress(ID, 100.0, [&log, ID](bool success) {
    if (success) log.write("Получено Достижение" + ID);
  });
}

}  // namespace deepore
