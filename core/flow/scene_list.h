// The game's scenes by index, as the loading screen and the fades name them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace deepore {

inline constexpr int32_t kFirstScene = 0;    // language choice
inline constexpr int32_t kStartScene = 1;    // tutorial question, sign-in, start control
inline constexpr int32_t kLoadingScene = 2;  // loads the mining screen
inline constexpr int32_t kMiningScene = 3;   // the play screen

inline constexpr std::array<std::string_view, 4> kSceneNames = {"first", "start", "loading", "mining"};

// The scene's name, or empty for an index the game has no scene for.
inline std::string_view sceneName(int32_t index) {
  if (index < 0 || static_cast<std::size_t>(index) >= kSceneNames.size()) return {};
  return kSceneNames[static_cast<std::size_t>(index)];
}

}  // namespace deepore
