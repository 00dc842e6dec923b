// Small helpers for a scene's starting look.
#pragma once

#include <initializer_list>

#include "platform/ui.h"

namespace deepore {

inline void hideAll(auto& widgets) {
  for (auto& widget : widgets) widget.setActive(false);
}

inline void hide(std::initializer_list<Widget*> widgets) {
  for (Widget* widget : widgets) widget->setActive(false);
}

}  // namespace deepore
