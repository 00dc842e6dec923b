#include "core/mining/stone.h"

#include "core/state/keys.h"
#include "platform/store.h"

namespace deepore {

void Stone::onFrame() {
  if (!Ores) return;
  for (int ore = 0; ore < kOreCount; ++ore) HpHelper(ore);
}

// Only the stone on screen (its presence key set) changes its stages. Each
// test runs whether or not the one before did, so one hard tap passes
// through the lighter stages within the frame and leaves the deepest shown.
void Stone::HpHelper(int ore) {
  if (!hasKey(store(), presenceKey(ore))) return;
  const std::array<int32_t, 4>& from = Ores->ores[ore].crackFrom;
  std::array<Widget, 4>& stages = Obj[ore].Stones;
  if (Hp <= from[0]) stages[0].setActive(true);
  for (std::size_t stage = 1; stage < 4; ++stage) {
    if (Hp <= from[stage]) {
      stages[stage - 1].setActive(false);
      stages[stage].setActive(true);
    }
  }
  if (Hp <= kBrokenAt) stages[3].setActive(false);
}

}  // namespace deepore
