// The entries of the MeltSample table the smelter panel shows, each level's
// among them (the smelter's numbers are its rule table: core/rules/smelter_rules.h).
#pragma once

namespace deepore::melt_rules {

// Entries of the table MeltSample.
namespace text {
inline constexpr int kOreNames = 0;             // 0..21: the ore names of the choice panel
// 22..30: the captions of the choice panel, the smelt dialog and the error notice
inline constexpr int kBackChoiced = 22;
inline constexpr int kChoiceChoiced = 23;
inline constexpr int kChoiceOreMelt = 24;
inline constexpr int kForgeOre = 25;
inline constexpr int kCount1 = 26;
inline constexpr int kCount2 = 27;
inline constexpr int kBackMelt = 28;
inline constexpr int kErrorText = 29;
inline constexpr int kBackError = 30;
inline constexpr int kNameOre = 30;             // + ore number: the raw ore
inline constexpr int kNameProcessed = 52;       // + ore number: its smelted product
inline constexpr int kMeltComplete = 75;
inline constexpr int kBackCompleteMelt = 76;
inline constexpr int kLevel = 76;               // + level: the level's text
inline constexpr int kCountMelteng = 99;
inline constexpr int kNamedButtonMelteng = 100;
inline constexpr int kIncome = 101;             // followed by the raw units the next smelt takes
inline constexpr int kUpgradeSale = 102;
inline constexpr int kNamedButton = 103;
inline constexpr int kGradeUp = 103;            // + level: the level's upgrade; at the last level, that it is complete
inline constexpr int kBuyText = 126;
inline constexpr int kUpgradeTexts = 127;
}  // namespace text

}  // namespace deepore::melt_rules
