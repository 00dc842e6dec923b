// UI handles: what a component holds to show something. Each handle points at
// one named state in the scene's UI registry (named "Component.Field[i]"); the
// headless backend only keeps that state, the web backend mirrors it into the
// page. A handle that was never bound (a component built alone in a test)
// ignores writes and reads as inactive and empty.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace deepore {

enum class UiKind { Widget, Label, ProgressBar, FillImage, ColorImage, Animation, Sound };

const char* uiKindName(UiKind kind);

// One state for every kind; each kind uses its own members. `changed` is set by
// every write that changes something and cleared by whoever mirrors the state.
// A new member that shows something gets a row in the tables of its kinds
// (platform/reflect/handle_members.cpp) and is compared in engine/ui_changes.cpp.
struct UiState {
  std::string name;
  UiKind kind = UiKind::Widget;
  bool active = true;
  std::string text;
  float value = 0, min = 0, max = 1;
  float fill = 1;
  std::array<uint8_t, 4> color{255, 255, 255, 255};
  std::map<std::string, int, std::less<>> triggers;
  std::map<std::string, bool, std::less<>> bools;
  bool playing = false;
  int plays = 0;
  bool playOnCreate = false;
  bool changed = true;
};

class UiHandle {
 public:
  UiState* state() const { return state_; }
  void bind(UiState* state) { state_ = state; }

 protected:
  UiState* state_ = nullptr;
};

class Widget : public UiHandle {
 public:
  static constexpr UiKind kKind = UiKind::Widget;
  void setActive(bool active);
  bool isActive() const { return state_ && state_->active; }
};

class Label : public Widget {
 public:
  static constexpr UiKind kKind = UiKind::Label;
  void setText(std::string_view text);
  // The two texts one after the other; builds nothing when that is shown already.
  void setText(std::string_view first, std::string_view second);
  const std::string& text() const;
};

// A bar whose value always stays within its bounds: below the minimum it is
// the minimum, else above the maximum it is the maximum. With the bounds
// crossed (min > max), a value below the minimum sits at the minimum and any
// other at the maximum, below it.
class ProgressBar : public Widget {
 public:
  static constexpr UiKind kKind = UiKind::ProgressBar;
  float value() const { return state_ ? state_->value : 0; }
  float minValue() const { return state_ ? state_->min : 0; }
  float maxValue() const { return state_ ? state_->max : 0; }
  void setValue(float value);
  void setMin(float min);
  void setMax(float max);
  void setRange(float min, float max);
};

class FillImage : public Widget {
 public:
  static constexpr UiKind kKind = UiKind::FillImage;
  float fill() const { return state_ ? state_->fill : 0; }
  void setFill(float fill);  // kept within [0, 1]
};

class ColorImage : public Widget {
 public:
  static constexpr UiKind kKind = UiKind::ColorImage;
  std::array<uint8_t, 4> color() const { return state_ ? state_->color : std::array<uint8_t, 4>{}; }
  void setColor(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
};

class AnimationHandle : public UiHandle {
 public:
  static constexpr UiKind kKind = UiKind::Animation;
  void setTrigger(std::string_view name);
  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
};

class SoundHandle : public UiHandle {
 public:
  static constexpr UiKind kKind = UiKind::Sound;
  void play();
  void stop();
  bool isPlaying() const { return state_ && state_->playing; }
  bool playOnCreate() const { return state_ && state_->playOnCreate; }
  void setPlayOnCreate(bool value);
};

}  // namespace deepore
