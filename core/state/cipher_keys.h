// The cipher key of every enciphered save-record field, all in one table so
// that none is used twice. An array's elements use the array's prefix followed
// by the element index in decimal ("bCnt" + "7"). Changing a key makes every
// stored value of its field unreadable.
#pragma once

#include <array>
#include <string_view>

#include "core/state/ores.h"

namespace deepore::cipher_keys {

// "Value": per ore, the prefix of its stock slots.
inline constexpr std::array<std::string_view, kOreCount> kOreStock = {
    "oSt", "oIr", "oGo", "oEr", "oPo", "oBO", "oDe", "oTa", "oPu", "oMu", "oBe",
    "oSa", "oEm", "oBi", "oAl", "oPa", "oRu", "oDi", "oJa", "oPd", "oGr", "oRD"};
inline constexpr std::string_view kMetr = "mEtR";
inline constexpr std::string_view kBuyCount = "bCnt";
inline constexpr std::string_view kCosts = "cOst";
inline constexpr std::string_view kFlag = "fLg";
inline constexpr std::string_view kBuyText = "bTxt";
inline constexpr std::string_view kPriceText = "pTxt";
inline constexpr std::string_view kUpgradeText = "uTxt";
inline constexpr std::string_view kOnFlag = "oNfL";
inline constexpr std::string_view kPower = "pWr";

// "UpdateValue"
inline constexpr std::string_view kLvMelt = "lvMlt";
inline constexpr std::string_view kCountMelt = "cntMlt";

// "SetHeshValue"
inline constexpr std::string_view kMoney = "mNy";
inline constexpr std::string_view kResource = "rSrc";
inline constexpr std::string_view kXp = "xPt";
inline constexpr std::string_view kLvL = "lVl";
inline constexpr std::string_view kPerk = "pRk";
inline constexpr std::string_view kLvlUp = "lvlUp";
inline constexpr std::string_view kBonusPick = "bPck";
inline constexpr std::string_view kBonusForge = "bFrg";
inline constexpr std::string_view kBonusExp = "bExp";

// "MeltDownData"
inline constexpr std::string_view kSampleTimer = "sMpT";
inline constexpr std::string_view kMelt = "mLtR";  // EcryptMelt: ore, seconds left, seconds done, full length
inline constexpr std::string_view kRunCount = "rnCnt";

// "ValueTimerSaver3": per auto-miner 1..8, its owed seconds.
inline constexpr std::array<std::string_view, 8> kAutoOwed = {"aOw1", "aOw2", "aOw3", "aOw4",
                                                              "aOw5", "aOw6", "aOw7", "aOw8"};
inline constexpr std::string_view kUncollected = "aUnc";  // per ore, what the miners dug and nobody collected

// "ValueTimerSaver2"
inline constexpr std::string_view kSetTimer = "sTmR";

// "PerkBoost": the running pick perk cycle (UsingPerk)
inline constexpr std::string_view kPerkBase = "pkBs";
inline constexpr std::string_view kPerkSeen = "pkSn";
inline constexpr std::string_view kPerkTimer = "pkT1";
inline constexpr std::string_view kPerkTimer2 = "pkT2";

// "ValueBonus": the tap bonus timer (Bonuses)
inline constexpr std::string_view kBonusTimer = "bnTmR";

}  // namespace deepore::cipher_keys
