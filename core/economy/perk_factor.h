// A perk multiplier (ResourceValue.BonusPick, BonusForge) as the screens
// divide by it, in single precision. In play it is at least 1, and a save is
// read so; one set by hand that is not above 0 in single precision (0, below,
// not a number, or too small for a float) counts as 1 instead of dividing by
// zero.
#pragma once

namespace deepore {

inline float perkDivisor(double multiplier) {
  const float divisor = static_cast<float>(multiplier);
  return divisor > 0 ? divisor : 1.0f;
}

}  // namespace deepore
