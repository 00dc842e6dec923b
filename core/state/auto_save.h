// AutoSave: writes the state records during play, so that an app killed
// without a suspension notice loses at most a short stretch: every
// `IntervalSeconds` of frame time, when a watched key appears or goes (a
// smelt starts, completes or is cleared; a bonus starts or ends), and when a
// control that buys something presses SaveNow.
//
// The timers' saves stamp the wall clock too: the game has been played up to
// now, so a game killed later is credited the time from this save on.
#pragma once

#include <vector>

#include "core/state/resource.h"
#include "core/state/resource_value.h"
#include "core/state/sample_data.h"
#include "core/state/store_key.h"
#include "core/state/timer_auto.h"
#include "core/state/timer_melt.h"
#include "platform/component.h"

namespace deepore {

class AutoSave : public Component {
 public:
  double IntervalSeconds = 30;
  Resource* Ellements = nullptr;
  ResourceValue* Values = nullptr;
  SampleData* Sample = nullptr;
  TimerAuto* Times = nullptr;
  TimerMelt* Melt = nullptr;

  // Keys whose appearing or going is worth a save; set by the scene.
  void watch(const StoreKey& key) { watched_.push_back({&key, false}); }

  void SaveNow();

  void onBegin() override;
  void onFrame() override;

  template <class V>
  void describe(V& v) {
    v.field("IntervalSeconds", IntervalSeconds);
    v.field("Ellements", Ellements);
    v.field("Values", Values);
    v.field("Sample", Sample);
    v.field("Times", Times);
    v.field("Melt", Melt);
    v.op("SaveNow", &AutoSave::SaveNow);
  }

 private:
  struct Watched {
    const StoreKey* key;
    bool present;
  };
  bool watchedKeysChanged();

  std::vector<Watched> watched_;
  double sinceSave_ = 0;
};

}  // namespace deepore
