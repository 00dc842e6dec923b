// PanelCloser: a close control for a notice panel that its own controller
// only ever shows (the money bonus notice): hides the panel and its mask.
// The scene shares the two handles with the controller's fields.
#pragma once

#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

class PanelCloser : public Component {
 public:
  Widget Panel;
  Widget Mask;

  void Close() {
    Panel.setActive(false);
    Mask.setActive(false);
  }

  template <class V>
  void describe(V& v) {
    v.field("Panel", Panel);
    v.field("Mask", Mask);
    v.op("Close", &PanelCloser::Close);
  }
};

}  // namespace deepore
