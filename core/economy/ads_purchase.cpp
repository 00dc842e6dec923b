#include "core/economy/ads_purchase.h"

#include "core/economy/rewarded_press.h"
#include "core/state/keys.h"

namespace deepore {
namespace {

RewardedKeys moneyKeys() {
  return {keys::RewardedPurchaces(), "Purchaces", keys::Cache1(), "Caches1"};
}

}  // namespace

void AdsPurchase::OnBonus() {
  retry_.pressed();
  askForVideo(adService(), store(), moneyKeys());
}

// The grant first, then the retry. "ViewAds" stays once given; the one-shot
// "ViewAdsFlag" alone says a grant is pending, so two grants before this frame
// pay once. Without the money record the grant waits.
void AdsPurchase::onFrame() {
  KeyValueStore& s = store();
  if (Data && Rules && hasKey(s, keys::ViewAds()) && hasKey(s, keys::ViewAdsFlag())) {
    Data->Money += Rules->money;
    Purchase.setActive(true);
    Mask.setActive(true);
    s.deleteKey(keys::ViewAdsFlag().encoded());
    // The grant is gone from the store: the money must be there too, or a
    // process killed before its next save would lose it.
    Data->SetValue();
  }
  if (retry_.due(s, moneyKeys())) {
    OnBonus();
    s.deleteKey(keys::Cache1().encoded());
  }
}

}  // namespace deepore
