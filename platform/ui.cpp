/*
 * Applies the handles' reads and writes to the UiState each one is bound to; an unbound handle has
 * no effect. Plain values are compared first and raise `changed` only on a difference, so
 * repeating a write every frame costs the mirroring side nothing. Triggers and plays are events
 * and raise it on each call. Nothing here lowers the flag.
 */
#include "platform/ui.h"

#include <algorithm>

namespace deepore {

const char* uiKindName(UiKind kind) {
  switch (kind) {
    case UiKind::Widget: return "Widget";
    case UiKind::Label: return "Label";
    case UiKind::ProgressBar: return "ProgressBar";
    case UiKind::FillImage: return "FillImage";
    case UiKind::ColorImage: return "ColorImage";
    case UiKind::Animation: return "AnimationHandle";
    case UiKind::Sound: return "SoundHandle";
  }
  return "?";
}

namespace {
template <class T>
void assign(UiState* s, T& member, const T& value) {
  if (member != value) {
    member = value;
    s->changed = true;
  }
}
}  // namespace

void Widget::setActive(bool active) {
  if (state_) assign(state_, state_->active, active);
}

void Label::setText(std::string_view text) {
  if (state_ && state_->text != text) {
    state_->text.assign(text);
    state_->changed = true;
  }
}

void Label::setText(std::string_view first, std::string_view second) {
  if (!state_) return;
  const std::string_view shown = state_->text;
  // The length test is needed beside the two ends, which may overlap: "abc" starts with "ab" and
  // ends with "bc", yet the text asked for is "abbc".
  if (shown.size() == first.size() + second.size() && shown.starts_with(first) && shown.ends_with(second)) return;
  state_->text.assign(first);
  state_->text.append(second);
  state_->changed = true;
}

const std::string& Label::text() const {
  static const std::string kEmpty;
  return state_ ? state_->text : kEmpty;
}

namespace {
// std::clamp requires min <= max, which a bar does not promise. With min 20 and max 10, 15 gives
// 20 and 25 gives 10.
float withinBounds(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
}  // namespace

void ProgressBar::setValue(float value) {
  if (state_) assign(state_, state_->value, withinBounds(value, state_->min, state_->max));
}

void ProgressBar::setMin(float min) { setRange(min, maxValue()); }
void ProgressBar::setMax(float max) { setRange(minValue(), max); }

void ProgressBar::setRange(float min, float max) {
  if (!state_) return;
  assign(state_, state_->min, min);
  assign(state_, state_->max, max);
  // Comes after both bounds are stored, so a narrower range pulls the value along: 42.5 in 0..100
  // becomes 20 in 0..20, and stays 20 if the range widens again.
  assign(state_, state_->value, withinBounds(state_->value, min, max));
}

void FillImage::setFill(float fill) {
  if (state_) assign(state_, state_->fill, std::clamp(fill, 0.0f, 1.0f));
}

void ColorImage::setColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  if (state_) assign(state_, state_->color, std::array<uint8_t, 4>{r, g, b, a});
}

void AnimationHandle::setTrigger(std::string_view name) {
  if (!state_) return;
  auto it = state_->triggers.find(name);
  // The key string is built only on a name's first use; the count starts at 0 and the increment
  // below makes it 1.
  if (it == state_->triggers.end()) it = state_->triggers.emplace(std::string(name), 0).first;
  ++it->second;
  state_->changed = true;
}

void AnimationHandle::setBool(std::string_view name, bool value) {
  if (!state_) return;
  auto it = state_->bools.find(name);
  if (it == state_->bools.end()) {
    // A first write of false is recorded and marked too, although getBool reads an absent name as
    // false anyway.
    state_->bools.emplace(std::string(name), value);
    state_->changed = true;
  } else {
    assign(state_, it->second, value);
  }
}

bool AnimationHandle::getBool(std::string_view name) const {
  if (!state_) return false;
  auto it = state_->bools.find(name);
  return it != state_->bools.end() && it->second;
}

void SoundHandle::play() {
  if (!state_) return;
  state_->playing = true;
  ++state_->plays;
  state_->changed = true;
}

void SoundHandle::stop() {
  if (state_) assign(state_, state_->playing, false);
}

void SoundHandle::setPlayOnCreate(bool value) {
  if (state_) assign(state_, state_->playOnCreate, value);
}

}  // namespace deepore
