// The entries of the language table SampleText, which several screens share.
#pragma once

#include <cstddef>

namespace deepore::sample_text {

inline constexpr std::size_t kOreNames = 0;           // 0..21: the ore names, by ore index
inline constexpr std::size_t kTapPower = 22;          // followed by tap power
inline constexpr std::size_t kMiningCaptions = 23;    // 23..26: the mining screen's four captions
inline constexpr std::size_t kInventory = 25;
inline constexpr std::size_t kSettingsCaptions = 27;  // 27..30: the settings panel's four captions
inline constexpr std::size_t kYouHave = 31;           // followed by the stock the player has
inline constexpr std::size_t kClear = 32;
inline constexpr std::size_t kLevel = 33;             // followed by the level

}  // namespace deepore::sample_text
