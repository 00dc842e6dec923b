// The 22 ores, always in this order. The ore index (0..21) selects the entry of
// every per-ore array; the ore number (index + 1) is what the smelter counts
// with. The name is also the ore's stock field and its presence key.
#pragma once

#include <array>
#include <string_view>

namespace deepore {

#define DEEPORE_ORES(X) \
  X(Stone)              \
  X(Iron)               \
  X(Gold)               \
  X(Eremeevit)          \
  X(Pomegrant)          \
  X(BlackOpal)          \
  X(Demantoid)          \
  X(Taffeite)           \
  X(Pudretite)          \
  X(Musgravit)          \
  X(Benetoite)          \
  X(Sapfire)            \
  X(Emeralde)           \
  X(Bixbit)             \
  X(Alexandrit)         \
  X(Paraiba)            \
  X(Rubin)              \
  X(Diamond)            \
  X(Jade)               \
  X(Padparadshca)       \
  X(Granddyerides)      \
  X(RDiamond)

inline constexpr int kOreCount = 22;

// Ore indices by name: ore::Gold is 2.
namespace ore {
enum Index : int {
#define DEEPORE_ORE_INDEX(name) name,
  DEEPORE_ORES(DEEPORE_ORE_INDEX)
#undef DEEPORE_ORE_INDEX
};
}  // namespace ore

// The seven ores with online achievements, in ore order: one for stones of
// the ore broken, one for units of it smelted. Each id names the setting
// (services.achievements.<id>) and the field that holds what the online game
// service issued for it: `broken` one of Game's, `smelted` one of MeltDown's.
struct OreAchievement {
  int ore;
  const char* broken;
  const char* smelted;
};
inline constexpr int kAchievementOres = 7;
inline constexpr std::array<OreAchievement, kAchievementOres> kOreAchievements = {{
    {ore::Stone, "StoneLover", "MeltStone"},
    {ore::Gold, "GoldLover", "MeltGold"},
    {ore::Eremeevit, "EremeevitLover", "MeltEremeevit"},
    {ore::Taffeite, "TaffeiteLover", "MeltTaffeite"},
    {ore::Emeralde, "EmeraldLover", "MeltEmerald"},
    {ore::Paraiba, "ParaibaLover", "MeltParaiba"},
    {ore::RDiamond, "RDiamondLover", "MeltRDiamond"},
}};

// The ore's entry in kOreAchievements, or -1 for an ore without achievements.
constexpr int achievementIndex(int ore) {
  for (int i = 0; i < kAchievementOres; ++i)
    if (kOreAchievements[i].ore == ore) return i;
  return -1;
}

// An ore's stock slots: 0 raw ore, 1 smelted units; an achievement ore counts
// toward its achievements in 2 (stones broken) and 3 (units smelted).
constexpr int stockSlots(int ore) { return achievementIndex(ore) < 0 ? 2 : 4; }

struct Ore {
  std::string_view name;
  int slots;
  const char* saveMember;  // its member in the "Value" record
};

inline constexpr std::array<Ore, kOreCount> kOres = {{
#define DEEPORE_ORE_ENTRY(name) {#name, stockSlots(ore::name), "SaveText" #name},
    DEEPORE_ORES(DEEPORE_ORE_ENTRY)
#undef DEEPORE_ORE_ENTRY
}};

}  // namespace deepore
