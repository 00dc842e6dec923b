/*
 * Openings and returns pass through go, which schedules a hide by operation name; back later
 * carries it out or skips it. Each panel keeps its own counters, so reopening one voids no other's
 * hide.
 */
#include "core/flow/transition.h"

namespace deepore {

void Transition::GoToResource(int32_t Res) { go(Res, ResourcePanel, resource_, "BackResource", kResourceDelay); }
void Transition::GoToShop(int32_t Shop) { go(Shop, ShopPanel, shop_, "BackShop", kShopDelay); }
void Transition::GoToInfo(int32_t Info) { go(Info, InfoPanel, info_, "BackInfo", kInfoDelay); }

void Transition::GoToMeltDown(int32_t Melt) {
  if (Melt == 0) ButtonBack.setActive(true);
  go(Melt, MeltDown, melt_, "BackMelt", kMeltDelay);
}

void Transition::BackResource() { back(ResourcePanel, resource_); }
void Transition::BackShop() { back(ShopPanel, shop_); }
void Transition::BackInfo() { back(InfoPanel, info_); }
void Transition::BackMelt() { back(MeltDown, melt_); }

void Transition::go(int32_t argument, Widget& panel, PendingBack& pending, const char* backOperation, double delay) {
  if (argument == 0) {
    panel.setActive(true);
    SamplePanel.setActive(false);
    // Assigned, not added, since scheduled still includes hides voided earlier. Back, open, back
    // within the delay gives scheduled 2 and voided 1: the first hide is skipped, the second
    // closes the panel.
    pending.voided = pending.scheduled;
  } else if (argument == 1) {
    SamplePanel.setActive(true);
    ++pending.scheduled;
    invokeLater(backOperation, delay);
  }
}

// A hide scheduled before the latest opening leaves the panel shown. Called
// by name alone (the driver), with nothing scheduled, it hides the panel.
void Transition::back(Widget& panel, PendingBack& pending) {
  if (pending.scheduled > 0) --pending.scheduled;
  if (pending.voided > 0) {
    --pending.voided;
    return;
  }
  panel.setActive(false);
}

}  // namespace deepore
