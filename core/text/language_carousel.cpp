/*
 * Shows a language by hiding a whole widget array and then activating one entry of it; an index
 * outside the array, such as hideAll's -1, leaves all of it hidden.
 */
#include "core/text/language_carousel.h"

namespace deepore {
namespace {

template <std::size_t N>
void showOnly(std::span<Widget, N> widgets, int active) {
  for (Widget& widget : widgets) widget.setActive(false);
  if (active >= 0 && static_cast<std::size_t>(active) < N) widgets[static_cast<std::size_t>(active)].setActive(true);
}

}  // namespace

void LanguageCarousel::OffImg(int active) const { showOnly(pictures, active); }
void LanguageCarousel::OffChoice(int active) const { showOnly(markers, active); }
void LanguageCarousel::OffButtonNext(int active) const { showOnly(next, active); }
void LanguageCarousel::OffButtonBack(int active) const { showOnly(back, active); }

void LanguageCarousel::show(int language, ArrowRule rule) const {
  if (language < 0 || language >= kLanguageCount) return;
  OffImg(language);
  OffChoice(language);
  // The picture and marker have already changed here; only the arrow arrays keep their state.
  if (language == 0 && rule == ArrowRule::KeepAtRussian) return;
  // Language 5 shows next[5] and back[4], since the back array starts at language 1.
  if (language <= kLanguageCount - 2) OffButtonNext(language);
  if (language >= 1) OffButtonBack(language - 1);
}

void LanguageCarousel::hideAll() const {
  OffImg(-1);
  OffChoice(-1);
  OffButtonNext(-1);
  OffButtonBack(-1);
}

}  // namespace deepore
