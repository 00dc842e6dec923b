// Seconds from a closing press to a panel's hiding: the panel stays while its
// closing animation plays. The panel switcher's delays are Transition's own.
#pragma once

namespace deepore::panel_delay {

inline constexpr double kDialog = 0.3;          // a confirm, error or result dialog, and a smelter notice
inline constexpr double kMiningPopup = 0.5;     // the mining screen's settings and reward panels
inline constexpr double kSmelterPanel = 0.6;    // the smelter's ore choice, smelt dialog and upgrade panel
inline constexpr double kPerkPanel = 0.9;       // the perk tree
inline constexpr double kAutoMinerPanel = 1.0;  // the auto-miner shop

}  // namespace deepore::panel_delay
