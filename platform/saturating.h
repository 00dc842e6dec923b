// Whole-number arithmetic that stops at the ends of the type instead of
// wrapping. A level, count, price or clock that reaches its type's limit in
// play, or is loaded there, stays there: a counter that wrapped would hand the
// player a negative balance or a free purchase.
#pragma once

#include <concepts>
#include <limits>
#include <utility>

namespace deepore {

// `value` in To, or the nearer end of To when it is outside. A floating value
// is truncated toward zero first; not-a-number is 0, which gives nothing.
template <std::integral To, class From>
  requires std::integral<From> || std::floating_point<From>
constexpr To saturatingCast(From value) {
  constexpr To kMost = std::numeric_limits<To>::max();
  constexpr To kLeast = std::numeric_limits<To>::min();
  if constexpr (std::floating_point<From>) {
    if (value != value) return 0;  // not a number
    // An end that From cannot hold exactly rounds to the power of two past
    // it, so every value short of these bounds fits in To.
    if (value >= static_cast<From>(kMost)) return kMost;
    if (value <= static_cast<From>(kLeast)) return kLeast;
    return static_cast<To>(value);
  } else {
    if (std::cmp_greater(value, kMost)) return kMost;
    if (std::cmp_less(value, kLeast)) return kLeast;
    return static_cast<To>(value);
  }
}

// a + b, stopping at the ends of T.
template <std::integral T>
constexpr T saturatingAdd(T a, T b) {
  constexpr T kMost = std::numeric_limits<T>::max();
  constexpr T kLeast = std::numeric_limits<T>::min();
  if (b > 0 && a > kMost - b) return kMost;
  if (b < 0 && a < kLeast - b) return kLeast;
  return static_cast<T>(a + b);
}

}  // namespace deepore
