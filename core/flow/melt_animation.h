// Sets the open flag of the smelter panel's animation. Its animation reads
// "IsOpenMelt" the other way round from InventoryAnim's "IsOpen": false opens.
#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

class MeltAnimation : public Component {
 public:
  AnimationHandle Animator;  // the smelter panel's animation

  void MethodOn() { Animator.setBool("IsOpenMelt", false); }
  void MethodOff() { Animator.setBool("IsOpenMelt", true); }

  template <class V>
  void describe(V& v) {
    v.field("Animator", Animator);
    v.op("MethodOn", &MeltAnimation::MethodOn);
    v.op("MethodOff", &MeltAnimation::MethodOff);
  }
};

}  // namespace deepore
