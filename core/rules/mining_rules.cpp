// The mining tables' fields, their ranges and the orders the game relies on,
// and the lookups over the depth bands.
#include "core/rules/mining_rules.h"

#include <limits>
#include <string>

#include "core/rules/table_reader.h"

namespace deepore {
namespace {

using rules::number;
using rules::Order;
using rules::TableReader;
using rules::whole;

constexpr double kMostInt = std::numeric_limits<int32_t>::max();
// Below 2^53, so every whole amount up to it is exact in a double.
constexpr double kMostAmount = 1e15;  // counts of units, money, experience and metres

// A list of odds bounds (a band's spawnUpTo, a miner's bounds): none without
// a draw, and every bound within what the draw can give.
void oddsWithin(TableReader& t, const char* boundsName, const std::vector<int32_t>& bounds, const char* drawName,
                int32_t draw, int32_t highest) {
  // After an earlier refusal the bounds and the draw may not hold what the file says, so they are
  // not judged.
  if (!t.ok()) return;
  const std::string path = t.pathOf(boundsName);
  if (draw == 0) {
    t.require(bounds.empty(), path, "has " + std::to_string(bounds.size()) + " values",
              "none, since " + std::string(drawName) + " is 0 (no draw: always ore 0)");
    return;
  }
  // An empty list with a draw would make oreForRoll return -1, which is no ore.
  t.require(!bounds.empty(), path, "is empty", "at least one bound, since " + std::string(drawName) + " is not 0");
  // back() needs a non-empty list. Testing the last bound covers the others, since both callers
  // read the list as not falling.
  if (!bounds.empty())
    t.require(bounds.back() <= highest, path + "[" + std::to_string(bounds.size() - 1) + "]", bounds.back(),
              "at most " + std::to_string(highest) + ", the highest " + drawName + " " + std::to_string(draw) +
                  " can give");
}

}  // namespace

void OreRule::describe(TableReader& t) {
  t.field("fullHp", fullHp, whole(1, kMostInt));
  // Stone::HpHelper goes from the lightest stage to the deepest, hiding the one before, so a later
  // threshold may equal an earlier one but not exceed it.
  t.field("crackFrom", crackFrom, whole(0, kMostInt).ordered(Order::NotRising));
  t.field("experience", experience, number(0, kMostAmount));
}

void OreTable::describe(TableReader& t) {
  t.field("stoneReward", stoneReward, number(0, kMostAmount));
  t.rows("ores", ores);
}

void DepthBand::describe(TableReader& t) {
  // Rising starts from 0 leave no overlap between bands and put depth 0 in band 0.
  t.field("firstMetre", firstMetre, whole(0, kMostAmount).ordered(Order::Rising).startingAt(0));
  t.field("spawnRoll", spawnRoll, whole(0, kMostInt));
  // A bound's position is its ore's number, hence at most kOreCount of them.
  t.field("spawnUpTo", spawnUpTo, whole(0, kMostInt).ordered(Order::NotFalling), {0, kOreCount});
  // A roll is drawn in [0, spawnRoll).
  oddsWithin(t, "spawnUpTo", spawnUpTo, "spawnRoll", spawnRoll, spawnRoll - 1);
}

void DepthBandTable::describe(TableReader& t) { t.rows("bands", bands); }

// Infinity less one is still infinity, so lastMetre of the deepest band also has no limit.
double DepthBandTable::bandEnd(int band) const {
  return band + 1 < kDepthBands ? bands[band + 1].firstMetre : std::numeric_limits<double>::infinity();
}

std::optional<int> DepthBandTable::bandOf(double depth) const {
  for (int band = 0; band < kDepthBands; ++band)
    if (bands[band].firstMetre <= depth && depth < bandEnd(band)) return band;
  return std::nullopt;
}

// With bands starting at 0 and 1000, depth 999 gives band 0, 999.5 gives none and 1000 gives band
// 1; bandOf puts 999.5 in band 0. Callers must handle the empty result.
std::optional<int> DepthBandTable::wholeMetreBandOf(double depth) const {
  for (int band = 0; band < kDepthBands; ++band)
    if (bands[band].firstMetre <= depth && depth <= lastMetre(band)) return band;
  return std::nullopt;
}

// With bounds 790, 940 and 999, roll 790 gives ore 0, 791 gives ore 1 and 941 gives ore 2. An ore
// whose bound equals the one before is never drawn.
int DepthBandTable::oreForRoll(int band, int32_t roll) const {
  const std::vector<int32_t>& upTo = bands[band].spawnUpTo;
  for (std::size_t ore = 0; ore < upTo.size(); ++ore)
    if (roll <= upTo[ore]) return static_cast<int>(ore);
  // A roll above the last bound falls to the last ore listed.
  return static_cast<int>(upTo.size()) - 1;
}

void AutoMiner::describe(TableReader& t) {
  t.field("price", price, whole(0, kMostInt));
  t.field("amount", amount, number(0, kMostAmount));
  t.field("draw", draw, whole(0, kMostInt));
  t.field("bounds", bounds, whole(0, kMostInt).ordered(Order::NotFalling), {0, kOreCount});
  // A draw is in [0, draw): a last bound of draw itself is reached by none.
  oddsWithin(t, "bounds", bounds, "draw", draw, draw);
}

void AutoMinerTable::describe(TableReader& t) {
  t.field("cycleSeconds", cycleSeconds, number(1, 1e9));
  t.rows("miners", miners);
}

void Level::describe(TableReader& t) {
  // Game::CheckerLvL tests both ends inclusively; with rising starts only neighbouring levels
  // share a value, and 0 experience is level 1.
  t.field("start", start, whole(0, kMostAmount).ordered(Order::Rising).startingAt(0));
  t.field("perkPoints", perkPoints, whole(0, 1e6));
}

void LevelTable::describe(TableReader& t) {
  t.field("lastLevelEnd", lastLevelEnd, number(0, 1e300));
  t.rows("levels", levels);
  // The last start is compared only once the rows have been read without a refusal.
  if (t.ok())
    t.require(lastLevelEnd > levels.back().start, t.pathOf("lastLevelEnd"), lastLevelEnd,
              "more than the last level's start");
}

}  // namespace deepore
