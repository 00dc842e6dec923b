// The 22 ores, always in this order. The ore index (0..21) selects the entry of
// every per-ore array; the ore number (index + 1) is what the smelter counts
// with. The name is also the ore's stock field and its presence key.
#pragma once

#include <array>
#include <string_view>

namespace deepore {

// X(name, stock slots): slot 0 raw ore, 1 smelted units; the four-slot ores
// carry online achievements and count toward them in slots 2 (stones broken)
// and 3 (units smelted).
#define DEEPORE_ORES(X) \
  X(Stone, 4)           \
  X(Iron, 2)            \
  X(Gold, 4)            \
  X(Eremeevit, 4)       \
  X(Pomegrant, 2)       \
  X(BlackOpal, 2)       \
  X(Demantoid, 2)       \
  X(Taffeite, 4)        \
  X(Pudretite, 2)       \
  X(Musgravit, 2)       \
  X(Benetoite, 2)       \
  X(Sapfire, 2)         \
  X(Emeralde, 4)        \
  X(Bixbit, 2)          \
  X(Alexandrit, 2)      \
  X(Paraiba, 4)         \
  X(Rubin, 2)           \
  X(Diamond, 2)         \
  X(Jade, 2)            \
  X(Padparadshca, 2)    \
  X(Granddyerides, 2)   \
  X(RDiamond, 4)

struct Ore {
  std::string_view name;
  int slots;
  const char* saveMember;  // its member in the "Value" record
};

inline constexpr int kOreCount = 22;

inline constexpr std::array<Ore, kOreCount> kOres = {{
#define DEEPORE_ORE_ENTRY(name, slots) {#name, slots, "SaveText" #name},
    DEEPORE_ORES(DEEPORE_ORE_ENTRY)
#undef DEEPORE_ORE_ENTRY
}};

// Ore indices by name: ore::Gold is 2.
namespace ore {
enum Index : int {
#define DEEPORE_ORE_INDEX(name, slots) name,
  DEEPORE_ORES(DEEPORE_ORE_INDEX)
#undef DEEPORE_ORE_INDEX
};
}  // namespace ore

// The seven ores with achievements, in ore order.
inline constexpr std::array<int, 7> kAchievementOres = {ore::Stone, ore::Gold,     ore::Eremeevit, ore::Taffeite,
                                                        ore::Emeralde, ore::Paraiba, ore::RDiamond};

}  // namespace deepore
