// The stone on the mining screen: its hit points, the ore a break credits,
// and its crack stages, drawn from the hit points in every frame.
#pragma once

#include <array>
#include <cstdint>

#include "core/rules/mining_rules.h"
#include "core/state/ores.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

// The four crack-stage objects of one ore's stone, lightest first.
struct Objects {
  std::array<Widget, 4> Stones;

  template <class V>
  void describe(V& v) {
    v.field("Stones", Stones);
  }
};

class Stone : public Component {
 public:
  int32_t Hp = 0;  // never stored: every start of the screen begins with the plain stone whole
  double Reward = 0;  // ore credited per broken stone
  std::array<Objects, kOreCount> Obj;
  const OreTable* Ores = nullptr;  // the crack stages of each ore

  void onFrame() override;

  template <class V>
  void describe(V& v) {
    v.field("Hp", Hp);
    v.field("Reward", Reward);
    v.field("Obj", Obj);
  }

 private:
  void HpHelper(int ore);
};

// Sits on a tappable stone object: a tap plays the object's hit animation.
class HitHelper : public Component {
 public:
  AnimationHandle Animator;  // the stone object's animation

  void onTap() override { Animator.setTrigger("Hit"); }

  template <class V>
  void describe(V& v) {
    v.field("Animator", Animator);
  }
};

}  // namespace deepore
