#include "core/economy/bonus_melt.h"

#include "core/economy/rewarded_press.h"
#include "core/state/keys.h"

namespace deepore {
namespace {

RewardedKeys smelterKeys() {
  return {keys::RewardedMelt(), "MeltBonusRewarded", keys::Cache2(), "Caches2"};
}

}  // namespace

void BonusMelt::OnBonus() {
  retry_.pressed();
  if (!hasKey(store(), keys::StartMelt())) return;
  askForVideo(adService(), store(), smelterKeys());
}

// The retry first, then the grant. "TimerBonusMelt" stays once given; the
// one-shot "TimerBonusFlagMelt" alone says a grant is pending. Without the
// smelt record the grant waits.
void BonusMelt::onFrame() {
  KeyValueStore& s = store();
  if (retry_.due(s, smelterKeys())) {
    OnBonus();
    s.deleteKey(keys::Cache2().encoded());
  }
  if (Data && Rules && hasKey(s, keys::TimerBonusMelt()) && hasKey(s, keys::TimerBonusFlagMelt())) {
    Data->Seconds = static_cast<float>(Data->Seconds / Rules->speedFactor);
    Data->Effect = static_cast<float>(Data->Effect * Rules->speedFactor);
    s.deleteKey(keys::TimerBonusFlagMelt().encoded());
    // The grant is gone from the store: the shortened run must be there too.
    Data->SetData();
  }
}

}  // namespace deepore
