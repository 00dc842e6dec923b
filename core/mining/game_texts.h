// The entries of the language tables that the mining screen's Game shows,
// besides those of the shared SampleText (core/text/sample_text.h).
#pragma once

#include <cstddef>

namespace deepore::game_text {

// AutoSample.
inline constexpr std::size_t kRewardButton = 22;
inline constexpr std::size_t kRewardName = 23;

// InfoSample.
inline constexpr std::size_t kInformation = 0;  // 0..8: the texts of the info panel

// PerkText.
inline constexpr std::size_t kRankUp = 13;
inline constexpr std::size_t kRankName = 13;  // + level: the rank of that level

}  // namespace deepore::game_text
