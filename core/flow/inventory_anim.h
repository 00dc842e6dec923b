// Sets the open flag of a panel's animation: "IsOpen" true to open it,
// false to close it.
#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

class InventoryAnim : public Component {
 public:
  AnimationHandle Animator;  // the panel's animation

  void MethodOn() { Animator.setBool("IsOpen", true); }
  void MethodOff() { Animator.setBool("IsOpen", false); }

  template <class V>
  void describe(V& v) {
    v.field("Animator", Animator);
    v.op("MethodOn", &InventoryAnim::MethodOn);
    v.op("MethodOff", &InventoryAnim::MethodOff);
  }
};

}  // namespace deepore
