// BonusMelt: the smelter bonus. While a smelt runs, a video watched to the end
// divides the seconds left by the bonus's speed factor and multiplies the
// seconds done by it (bonuses.json: halves and doubles them).
#pragma once

#include "core/rules/economy_rules.h"
#include "core/state/sample_data.h"
#include "core/economy/rewarded_press.h"
#include "platform/component.h"

namespace deepore {

class BonusMelt : public Component {
 public:
  SampleData* Data = nullptr;  // the running smelt
  const SmelterBonus* Rules = nullptr;

  // The bonus button; does nothing while no smelt runs ("StartMelt" absent).
  void OnBonus();

  void onFrame() override;

  template <class V>
  void describe(V& v) {
    v.field("Data", Data);
    v.op("OnBonus", &BonusMelt::OnBonus);
  }

 private:
  RetryStep retry_;
};

}  // namespace deepore
