// The forms numbers take on screen, beside the forms of save records
// (core/state/text_form.h), which a stock shows in too. Fixed, and the same
// on every device whatever its regional settings.
//
//   whole    the whole number, halves away from zero, with at least a given
//            number of digits and never "-0": "7", "126", "-3"
//   timer    seconds as "00", the whole form with two digits: "05", "59",
//            "3600", "-01"
//   integer  "42", "-7", built on the stack: labels take one every frame
//
// Not-a-number and the infinities show as save records write them: "NaN",
// "Infinity", "-Infinity".
#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/state/text_form.h"

namespace deepore::display_form {

std::string whole(double value, int minDigits = 1);
std::string timer(float seconds);

class Integer {
 public:
  explicit Integer(int64_t value) : end_(std::to_chars(text_, text_ + sizeof text_, value).ptr) {}
  std::string_view view() const { return {text_, static_cast<std::size_t>(end_ - text_)}; }

 private:
  char text_[24];  // the longest 64-bit integer with its sign is 20
  const char* end_;
};

// The text of one number kept beside it, formatted again only when the number
// changes (compared by bits, so NaN and -0 too): screens show the same numbers
// frame after frame.
template <class Number, std::string (*Form)(Number)>
class ChangeOnly {
 public:
  const std::string& of(Number value) {
    if (!valid_ || std::memcmp(&shown_, &value, sizeof value) != 0) {
      shown_ = value;
      valid_ = true;
      text_ = Form(value);
    }
    return text_;
  }

 private:
  Number shown_{};
  bool valid_ = false;
  std::string text_;
};

using TimerText = ChangeOnly<float, timer>;
using StockText = ChangeOnly<double, text_form::write>;  // a stock in its save form

}  // namespace deepore::display_form
