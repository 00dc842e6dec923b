// The mining screen's panel switcher. The main panel is shown while no other
// panel covers it.
#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

class Transition : public Component {
 public:
  Widget SamplePanel;  // the main mining panel

  template <class V>
  void describe(V& v) {
    v.field("SamplePanel", SamplePanel);
  }
};

}  // namespace deepore
