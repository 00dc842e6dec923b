#include "core/mining/random_object.h"

#include "core/mining/spawn_bands.h"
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

  // Bands do not overlap and spawning changes neither depth nor hit points,
  // so at most one band applies; each frame of a broken stone rolls afresh.
  if (!Resource || !Ellements || Resource->Hp >= 1) return;
  for (const SpawnBand& band : spawnBands()) {
    if (Ellements->Metr < band.fromMetr || Ellements->Metr > band.toMetr) continue;
    if (band.roll == 0) {
      spawn(0);
    } else {
      Rnd = random().range(0, band.roll);
      spawn(oreForRoll(band, Rnd));
    }
    return;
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
