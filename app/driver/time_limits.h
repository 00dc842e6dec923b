// How far one driver command may move the game's clocks. Past these a command
// would take minutes or never end (frame 1e9, frames 10 1e300), or put the
// wall clock where the game's stamps cannot be written; it is refused at once
// and changes nothing.
#pragma once

#include "platform/clock.h"

namespace deepore::drive::limits {

// One frame: above 0 and at most an hour of frame time.
inline constexpr double kMostFrameSeconds = 3600;
// One frame, frames or run command: at most ten years (of 365.25 days).
inline constexpr double kMostCommandSeconds = 315'576'000;
// One command's frames, however short they are (run 1 1e-300 would be 1e300).
inline constexpr long long kMostFrames = 1LL << 40;
// The wall clock, whether moved, set or carried along by frames.
inline constexpr LocalDateTime kEarliestClock{1970, 1, 2, 0, 0, 0, 0};
inline constexpr LocalDateTime kLatestClock{9999, 12, 31, 23, 59, 59, 0};

}  // namespace deepore::drive::limits
