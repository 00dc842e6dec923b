// AdsPurchase: the money bonus. A video watched to the end gives the bonus's
// money (bonuses.json), shown on a panel of its own.
#pragma once

#include "core/rules/economy_rules.h"
#include "core/state/resource_value.h"
#include "core/economy/rewarded_press.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

class AdsPurchase : public Component {
 public:
  ResourceValue* Data = nullptr;  // money
  const MoneyBonus* Rules = nullptr;
  Widget Purchase;                // tells that the money was given
  Widget Mask;                    // behind that panel

  // The bonus button: shows a video, or asks for one and tries again next frame.
  void OnBonus();

  void onFrame() override;

  template <class V>
  void describe(V& v) {
    v.field("Data", Data);
    v.field("Purchase", Purchase);
    v.field("Mask", Mask);
    v.op("OnBonus", &AdsPurchase::OnBonus);
  }

 private:
  RetryStep retry_;
};

}  // namespace deepore
