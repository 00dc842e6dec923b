// The language carousel of the first scene and of the settings screen: one
// picture and one marker per language, a "next" arrow shown while languages 0
// to 11 are chosen and a "back" arrow while 1 to 12 are. Showing a language
// makes exactly one entry of each array visible.
#pragma once

#include <span>

#include "core/text/language_list.h"
#include "platform/ui.h"

namespace deepore {

// At first-scene creation the arrows always follow the language shown. A
// switch, and the settings screen's every-frame refresh, leave both arrow
// arrays as they were when Russian (0) is shown: the game has always worked so.
enum class ArrowRule { Full, KeepAtRussian };

struct LanguageCarousel {
  std::span<Widget, kLanguageCount> pictures;
  std::span<Widget, kLanguageCount> markers;
  std::span<Widget, kLanguageCount - 1> next;  // next[L]: shown while L is chosen
  std::span<Widget, kLanguageCount - 1> back;  // back[L - 1]: shown while L is chosen

  // Each hides every entry of its array, then shows entry `active`.
  void OffImg(int active) const;
  void OffChoice(int active) const;
  void OffButtonNext(int active) const;
  void OffButtonBack(int active) const;

  // Shows language L (0..12); any other L changes nothing.
  void show(int language, ArrowRule rule) const;
  // Nothing shown: the starting look until a language is shown.
  void hideAll() const;
};

}  // namespace deepore
