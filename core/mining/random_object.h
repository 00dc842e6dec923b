// The stone spawner: when the stone on screen is broken it picks the next ore
// by the depth's odds, shows that ore's stone, background and name plate,
// and marks the ore with its presence key.
#pragma once

#include <array>
#include <cstdint>

#include "core/mining/stone.h"
#include "core/state/ores.h"
#include "core/state/resource.h"
#include "core/text/language.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {


// The integer a presence key holds; only the key's presence is ever read.
struct StonesClass {
  int32_t key = 0;

  template <class V>
  void describe(V& v) {
    v.field("key", key);
  }
};

inline constexpr int kStoneNameLabels = 21;

class RandomObject : public Component {
 public:
  int32_t Rnd = 0;  // the last roll, for inspection
  deepore::Stone* Resource = nullptr;
  std::array<StonesClass, kOreCount> Stones;
  deepore::Resource* Ellements = nullptr;
  std::array<Widget, kOreCount> Stone;
  std::array<Widget, kOreCount> BacgroundStone;
  std::array<Label, kStoneNameLabels> StonesNamed;
  std::array<Widget, kOreCount> Named;
  Russian* Texts = nullptr;  // the current language
  const DepthBandTable* Bands = nullptr;  // each band's odds

  void onBegin() override;
  void onFrame() override;
  void onPause(bool paused) override;
  void onQuit() override;

  template <class V>
  void describe(V& v) {
    v.field("Rnd", Rnd);
    v.field("Resource", Resource);
    v.field("Stones", Stones);
    v.field("Ellements", Ellements);
    v.field("Stone", Stone);
    v.field("BacgroundStone", BacgroundStone);
    v.field("StonesNamed", StonesNamed);
    v.field("Named", Named);
    v.field("Texts", Texts);
    v.field("_Flag", _Flag);
  }

 private:
  void spawn(int ore);
  void clearPresenceKeys();

  bool _Flag = false;  // the first stone of this life has been marked
};

}  // namespace deepore
