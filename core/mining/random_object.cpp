#include "core/mining/random_object.h"

#include <cmath>
#include <optional>

#include "core/mining/stone.h"
#include "core/state/keys.h"
#include "core/state/resource.h"
#include "core/text/language.h"
#include "platform/random.h"
#include "platform/store.h"

namespace deepore {

// Only "Stone" is looked at: another ore's key left over stays beside it
// until the next spawn clears both.
void RandomObject::onBegin() {
  if (!hasKey(store(), presenceKey(0)) && !_Flag) {
    store().setInt(presenceKey(0).encoded(), Stones[0].key);
    _Flag = true;
  }
}

void RandomObject::onFrame() {
  if (Texts)
    for (int i = 0; i < kStoneNameLabels; ++i) StonesNamed[i].setText(entry(Texts->Lang.SampleText, i));

  // Each frame of a broken stone rolls afresh. A depth that is not a number
  // lies in no band; it draws as band 0, a plain stone.
  if (!Resource || !Ellements || !Bands || Resource->Hp >= 1) return;
  const double depth = Ellements->Metr;
  const std::optional<int> band = std::isnan(depth) ? 0 : Bands->wholeMetreBandOf(depth);
  if (!band) return;
  const int32_t roll = Bands->bands[*band].spawnRoll;
  if (roll == 0) {
    spawn(0);
  } else {
    Rnd = random().range(0, roll);
    spawn(Bands->oreForRoll(*band, Rnd));
  }
}

void RandomObject::onPause(bool) { clearPresenceKeys(); }
void RandomObject::onQuit() { clearPresenceKeys(); }

void RandomObject::spawn(int ore) {
  for (int i = 0; i < kOreCount; ++i) {
    Stone[i].setActive(false);
    BacgroundStone[i].setActive(false);
    Named[i].setActive(false);
  }
  Named[ore].setActive(true);
  Stone[ore].setActive(true);
  BacgroundStone[ore].setActive(true);
  clearPresenceKeys();
  store().setInt(presenceKey(ore).encoded(), Stones[ore].key);
}

void RandomObject::clearPresenceKeys() {
  for (int ore = 0; ore < kOreCount; ++ore) store().deleteKey(presenceKey(ore).encoded());
  store().deleteKey(eventStoneKey().encoded());
}

}  // namespace deepore
