// Store keys that several components speak through, made (and encoded) once.
// The names are the save's: a key renamed by one byte loses what was stored
// under it.
#pragma once

#include <string>

#include "core/state/store_key.h"

namespace deepore {

// The presence key of ore `ore` (0..21): its stock field's name.
const StoreKey& presenceKey(int ore);
// "EventStone": only ever deleted with the presence keys.
const StoreKey& eventStoneKey();

// "NotificationResouerce" + n, n from 1 to 45: 1..22 a stone of ore n - 1
// broke, 23..44 a smelt of ore n - 23 completed, 45 only deleted.
inline constexpr int kNotificationKeys = 45;
const StoreKey& notificationKey(int n);
// Its marker value, "NotificationRes" + n.
const std::string& notificationValue(int n);

// Auto-miners bought: "Auto" + n for n from 1 to 8, holding the text marker
// "AutoCaveng" + n. Written by the auto-miner panel, read by the mining
// controller; only their presence counts.
inline constexpr int kAutoMinerKeys = 8;  // one per auto-miner
const StoreKey& autoMinerKey(int n);
const std::string& autoMinerValue(int n);

// Perks bought: slot s = 6 x line + (level - 1), lines pick, forge, experience;
// the key "PerkPick" / "PerkForge" / "PerkExp" + level holds the text marker
// "Perk" + (s + 1). Written by the perk panel, read by the perk panel and the
// perk activation; only their presence counts.
inline constexpr int kPerkLines = 3;
inline constexpr int kPerkLevels = 6;  // per line
inline constexpr int kPerkSlots = kPerkLines * kPerkLevels;
const StoreKey& perkKey(int slot);  // slot 0..17
const std::string& perkValue(int slot);

// The keys known by their name alone, each reached as keys::Name(). Unless
// its line says what it holds, only a key's presence counts, and the value
// written under it is a fixed marker.
#define DEEPORE_NAMED_KEYS(X)                                                                             \
  /* Flags between screens, and small settings. */                                                        \
  X(SliderRound)  /* the depth bar's band top, an integer */                                              \
  X(UsePerk)      /* the pick perk is active */                                                           \
  X(UseDelay)     /* a pick perk cycle (active phase and cooldown) runs */                                \
  X(TimerDelay)   /* the pick perk's cooldown runs */                                                     \
  X(AbortPerk)    /* an active phase was cut short; its boost is still on tap power */                    \
  X(PerkBoost)    /* the record of a running pick perk cycle (UsingPerk) */                               \
  X(StartMelt)    /* a smelt runs */                                                                      \
  X(DontMelt)     /* a smelt runs away from the smelter screen: TimerMelt counts its frames */            \
  X(TrueSignIn)   /* the player signed in to the game service */                                          \
  X(DontVillage)  /* deleted on leaving the mining screen */                                              \
  /* Wall-clock stamps of the last suspension, resumption or quit notice, as */                           \
  /* "MM/DD/YYYY HH:MM:SS" text. */                                                                       \
  X(TimeSaver3)  /* TimerAuto's */                                                                        \
  X(TimeSaver2)  /* TimerMelt's */                                                                        \
  /* The smelter and its tutorial. */                                                                     \
  X(ChoicedOre)    /* the smelter's ore choice is confirmed */                                            \
  X(TrainingOn)    /* the player asked for the tutorials (start screen) */                                \
  X(TrainingOff)   /* the player declined them */                                                         \
  X(TrainingEnd2)  /* the smelter tutorial was finished */                                                \
  /* Rewarded bonuses. A bonus button leaves its request key; a video watched */                          \
  /* to the end turns every request key present into its grant keys */                                    \
  /* (AdsOrbex); the bonus controllers apply the grants on their own frames. */                           \
  X(RewardedPurchaces)   /* request of the money bonus */                                                 \
  X(RewardedMelt)        /* request of the smelter bonus */                                               \
  X(RewardedBonuses)     /* request of the tap bonus */                                                   \
  X(ViewAds)             /* money bonus granted once (never deleted) */                                   \
  X(ViewAdsFlag)         /* money bonus grant to apply */                                                 \
  X(TimerBonusMelt)      /* smelter bonus granted once (never deleted) */                                 \
  X(TimerBonusFlagMelt)  /* smelter bonus grant to apply */                                               \
  X(StartBonus)          /* tap bonus granted; stays while it runs */                                     \
  X(StartTimerBonus)     /* tap bonus grant to start */                                                   \
  /* Bonus retries and record, and the mining tutorial's end. A retry key */                              \
  /* means a bonus button found no video ready: the press runs once more on */                            \
  /* the next frame. */                                                                                   \
  X(Cache1)       /* the money bonus asks again */                                                        \
  X(Cache2)       /* the smelter bonus asks again */                                                      \
  X(Cache3)       /* the tap bonus asks again */                                                          \
  X(ValueBonus)   /* the record of the tap bonus (Bonuses) */                                             \
  X(TrainingEnd)  /* the mining tutorial was finished */

namespace keys {
#define DEEPORE_KEY_DECLARATION(name) const StoreKey& name();
DEEPORE_NAMED_KEYS(DEEPORE_KEY_DECLARATION)
#undef DEEPORE_KEY_DECLARATION
}  // namespace keys

// Markers written under some of them.
inline constexpr int kStartMeltMarker = 1111111111;
inline constexpr int kChoicedOreMarker = 111111110;
inline constexpr const char* kDontMeltMarker = "MeltDownDont";
inline constexpr const char* kTrainingMarker = "Training";  // TrainingOn, TrainingOff, TrainingEnd, TrainingEnd2

// Language keys, by language index 0..12 ("RussianLanguage" to
// "JapaneseLanguage"): at most one exists, holding the chosen language's file
// name. Written by the language choice (first scene, settings screen), read by
// the first scene and the settings screen.
inline constexpr int kLanguageKeys = 13;
const StoreKey& languageKey(int language);

}  // namespace deepore
