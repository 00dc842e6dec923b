// The entries of the language tables that the mining screen's Game shows.
#pragma once

#include <cstddef>

namespace deepore::game_text {

// SampleText.
inline constexpr std::size_t kTapPower = 22;  // followed by tap power
inline constexpr std::size_t kCaptions = 23;  // 23..26: the four captions of TextUI
inline constexpr std::size_t kInventory = 25;
inline constexpr std::size_t kLevel = 33;  // followed by the level

// AutoSample.
inline constexpr std::size_t kRewardButton = 22;
inline constexpr std::size_t kRewardName = 23;

// InfoSample.
inline constexpr std::size_t kInformation = 0;  // 0..8: the texts of the info panel

// PerkText.
inline constexpr std::size_t kRankUp = 13;
inline constexpr std::size_t kRankName = 13;  // + level: the rank of that level

}  // namespace deepore::game_text
