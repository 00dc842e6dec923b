// The rule tables as the session reads them at its start: a bad table stops
// the start with a message that names the file and the field, every command
// answers it, and a changed table changes what the game charges.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/driver_fixture.h"
#include "core/rules/game_rules.h"
#include "engine/memory_store.h"

namespace deepore::drive {
namespace {

using testing::Driver;
using testing::Json;

// The shipped data with some files replaced by other texts, or missing.
class EditedData final : public Files {
 public:
  // Maps a path to the text to serve in its place; an entry holding nothing makes that file read
  // as missing. The std::less<> comparator lets read() look up a string_view without first
  // building a string.
  std::map<std::string, std::optional<std::string>, std::less<>> replaced;
  std::optional<std::string> read(std::string_view path) const override {
    // An entry that holds nothing is still found, so it returns an empty optional here and does
    // not fall through to the shipped copy.
    if (const auto found = replaced.find(path); found != replaced.end()) return found->second;
    return FolderFiles(DEEPORE_TEST_DATA).read(path);
  }
};

// The path must exist in the shipped data, since the optional is dereferenced unchecked. The file
// is read anew on each call, so the caller gets a copy it may change freely.
Json shippedTable(const std::string& path) { return Json::parse(*FolderFiles(DEEPORE_TEST_DATA).read(path)); }

// A shipped table changed by `edit`, as text.
std::string edited(const std::string& path, const std::function<void(Json&)>& edit) {
  // Starts from a fresh parse each time, so edits made for one case cannot add up with those of
  // another.
  Json table = shippedTable(path);
  edit(table);
  return table.dump();
}

// The options hold only a pointer to `data`, so it must outlive the Driver built from them. The
// tests declare it before the Driver, which makes it the later of the two to be destroyed.
Options withData(const EditedData& data) {
  Options options;
  options.files = &data;
  return options;
}

// Calls the reader directly, with no session around it, and samples high rows of the tables, so a
// read that stopped partway would show.
TEST(RuleTables, TheShippedOnesAreReadWhole) {
  const RulesRead read = readGameRules(FolderFiles(DEEPORE_TEST_DATA));
  // Has to be an ASSERT: the lines below dereference the rules, and on failure the reader's own
  // message is printed.
  ASSERT_NE(read.rules, nullptr) << read.error;
  EXPECT_EQ(read.error, "");
  // Close to 2147483647, the largest value this field accepts, so a narrower type on the way would
  // spoil it.
  EXPECT_EQ(read.rules->ores.ores[21].fullHp, 2000000000);
  EXPECT_EQ(read.rules->depthBands.bands[7].spawnUpTo.size(), 22u);
  EXPECT_EQ(read.rules->smelter.lastLevel(), 22);
  // Above the largest signed 64-bit integer, yet a value a double holds exactly, so the plain
  // equality is sound.
  EXPECT_EQ(read.rules->levels.levelEnd(93), 1e19);
}

// One way to spoil a table: `text` takes the place of `file`, and `error` is the whole message
// expected, not a part of it.
struct BadTable {
  const char* what;
  std::string file;
  std::optional<std::string> text;  // nothing: the file is missing
  std::string error;
};

// Field mistakes go through edited(), so the rest of the table stays as shipped and the message
// can only be about the one change. Texts that are not a table at all are given literally.
TEST(RuleTables, ABadTableStopsTheStartNamingItsFileAndField) {
  // The ordering rules differ by field. Miner bounds may repeat: 400 after 500 is refused with "at
  // least 500". First metres and level starts must rise strictly, so 1000 after 1000 is refused.
  // The top bounds differ too: a draw of 1000 can give 1000, so 1001 is the first bad bound, while
  // a spawnRoll of 1000 gives at most 999, so 1000 is already bad. Several cases depend on shipped
  // neighbours like these, so changing the shipped data can change the expected messages.
  const BadTable cases[] = {
      {"missing value", "rules/ores.json", edited("rules/ores.json", [](Json& t) { t["ores"][3].erase("fullHp"); }),
       "rules/ores.json: ores[3].fullHp is missing; expected a whole number from 1 to 2147483647"},
      {"out of range", "rules/ores.json", edited("rules/ores.json", [](Json& t) { t["ores"][3]["fullHp"] = 0; }),
       "rules/ores.json: ores[3].fullHp is 0; expected a whole number from 1 to 2147483647"},
      {"wrong kind", "rules/ores.json", edited("rules/ores.json", [](Json& t) { t["ores"][3]["fullHp"] = "1300"; }),
       "rules/ores.json: ores[3].fullHp is \"1300\"; expected a whole number from 1 to 2147483647"},
      {"a fraction where a whole number belongs", "rules/perks.json",
       edited("rules/perks.json", [](Json& t) { t["levels"][1]["price"] = 2.5; }),
       "rules/perks.json: levels[1].price is 2.5; expected a whole number from 0 to 2147483647"},
      {"a nested table of the wrong kind", "rules/bonuses.json",
       edited("rules/bonuses.json", [](Json& t) { t["tapBonus"] = 60; }),
       "rules/bonuses.json: tapBonus is 60; expected a table of fields"},
      {"unknown field", "rules/bonuses.json",
       edited("rules/bonuses.json", [](Json& t) { t["tapBonus"]["secnds"] = 30; }),
       "rules/bonuses.json: tapBonus.secnds is not a field of this table; expected one of seconds, powerFactor"},
      {"a misspelt field", "rules/ores.json", edited("rules/ores.json",
                                                     [](Json& t) {
                                                       // Copy before erasing: once fullHp is gone, indexing
                                                       // it would yield null and the misspelt field would
                                                       // carry no number.
                                                       t["ores"][2]["fullHP"] = t["ores"][2]["fullHp"];
                                                       // The row now has an unknown field and also lacks a
                                                       // required one. The expected message names the
                                                       // unknown one, so a misspelling is reported as such
                                                       // and not as a missing value.
                                                       t["ores"][2].erase("fullHp");
                                                     }),
       "rules/ores.json: ores[2].fullHP is not a field of this table; expected one of fullHp, crackFrom, experience"},
      {"unknown field at the top", "rules/shop.json",
       edited("rules/shop.json", [](Json& t) { t["startingPrice"] = t["startingPrices"]; }),
       "rules/shop.json: startingPrice is not a field of this table; expected one of startingPrices"},
      {"too few rows", "rules/depth_bands.json",
       edited("rules/depth_bands.json", [](Json& t) { t["bands"].erase(7); }),
       "rules/depth_bands.json: bands has 7 rows; expected 8"},
      {"too many rows", "rules/smelter.json",
       edited("rules/smelter.json", [](Json& t) { t["levels"].push_back({{"batchCap", 40}}); }),
       "rules/smelter.json: levels has 23 rows; expected from 1 to 22"},
      {"too few values", "rules/shop.json", edited("rules/shop.json", [](Json& t) { t["startingPrices"].erase(0); }),
       "rules/shop.json: startingPrices has 21 values; expected 22"},
      {"bounds out of order", "rules/auto_miners.json",
       edited("rules/auto_miners.json", [](Json& t) { t["miners"][2]["bounds"][1] = 400; }),
       "rules/auto_miners.json: miners[2].bounds[1] is 400; expected at least 500, the one before"},
      {"a bound past the draw", "rules/auto_miners.json",
       edited("rules/auto_miners.json", [](Json& t) { t["miners"][1]["bounds"][2] = 1001; }),
       "rules/auto_miners.json: miners[1].bounds[2] is 1001; expected at most 1000, the highest draw 1000 can give"},
      {"bounds without a draw", "rules/auto_miners.json",
       edited("rules/auto_miners.json", [](Json& t) { t["miners"][0]["bounds"] = {5}; }),
       "rules/auto_miners.json: miners[0].bounds has 1 values; expected none, since draw is 0 (no draw: always ore 0)"},
      {"a roll bound no roll reaches", "rules/depth_bands.json",
       edited("rules/depth_bands.json", [](Json& t) { t["bands"][1]["spawnUpTo"][2] = 1000; }),
       "rules/depth_bands.json: bands[1].spawnUpTo[2] is 1000; expected at most 999, the highest spawnRoll 1000 can "
       "give"},
      {"a roll without bounds", "rules/depth_bands.json",
       edited("rules/depth_bands.json", [](Json& t) { t["bands"][2]["spawnUpTo"] = Json::array(); }),
       "rules/depth_bands.json: bands[2].spawnUpTo is empty; expected at least one bound, since spawnRoll is not 0"},
      {"crack thresholds rising", "rules/ores.json",
       edited("rules/ores.json", [](Json& t) { t["ores"][0]["crackFrom"][2] = 70; }),
       "rules/ores.json: ores[0].crackFrom[2] is 70; expected at most 60, the one before"},
      {"the first band not at 0", "rules/depth_bands.json",
       edited("rules/depth_bands.json", [](Json& t) { t["bands"][0]["firstMetre"] = 5; }),
       "rules/depth_bands.json: bands[0].firstMetre is 5; expected 0, as the first"},
      {"first metres not rising", "rules/depth_bands.json",
       edited("rules/depth_bands.json", [](Json& t) { t["bands"][3]["firstMetre"] = 1000; }),
       "rules/depth_bands.json: bands[3].firstMetre is 1000; expected more than 1000, the one before"},
      {"level starts not rising", "rules/levels.json",
       edited("rules/levels.json", [](Json& t) { t["levels"][10]["start"] = 2300; }),
       "rules/levels.json: levels[10].start is 2300; expected more than 2300, the one before"},
      {"the last level ending before it starts", "rules/levels.json",
       edited("rules/levels.json", [](Json& t) { t["lastLevelEnd"] = 450000; }),
       "rules/levels.json: lastLevelEnd is 450000; expected more than the last level's start"},
      {"not JSON", "rules/levels.json", std::string("{\"levels\": [ {\"start\": 0,"),
       "rules/levels.json: the file is not JSON; expected one table of fields, in JSON"},
      {"not a table", "rules/perks.json", std::string("[1, 2]"),
       "rules/perks.json: the file holds [1,2]; expected one table of fields"},
      {"missing file", "rules/perks.json", std::nullopt,
       "rules/perks.json: the file is missing; the game reads this table from it"},
  };
  for (const BadTable& c : cases) {
    SCOPED_TRACE(c.what);
    // New for each case, so only one file differs from the shipped data at a time.
    EditedData data;
    data.replaced[c.file] = c.text;
    // A bad table does not keep the session from being built; the failure is kept as startError()
    // for the checks below.
    Driver d(withData(data));
    EXPECT_EQ(d.session.startError(), c.error);
    // No partly read rules are handed out, even when the other tables are sound.
    EXPECT_EQ(d.session.rules(), nullptr);
    // Nothing can be played: every command answers why.
    EXPECT_EQ(d.error("scene mining"), c.error);
    EXPECT_FALSE(d.session.allOk());
  }
}

// A game that cannot start leaves the save as it was: nothing is written
// over it, and the next start with sound tables finds it whole.
TEST(RuleTables, ABadTableLeavesTheSaveUntouched) {
  EditedData data;
  // Not JSON at all, so the start fails while the tables are read.
  data.replaced["rules/levels.json"] = std::string("not a table");
  Options options = withData(data);
  // A view into the store, which the session owns; it may be used only while `d` is alive.
  MemoryStore* save = nullptr;
  options.makeStore = [&save](Log&) {
    auto store = std::make_unique<MemoryStore>();
    // Written before the session receives the store, so it stands for a save left by an earlier
    // run.
    store->setString("a saved key", "a saved value");
    // Taken before the return moves ownership out of this function; the object itself stays where
    // it is.
    save = store.get();
    return store;
  };
  Driver d(options);
  ASSERT_NE(d.session.startError(), "");
  // The answers are dropped because only the store matters here. Suspend and quit are included as
  // the moments when a running game would be expected to save.
  for (const char* line : {"scene mining", "frames 60", "suspend", "quit"}) d.error(line);
  // Also shows that the store was made although the tables were bad, without which the checks
  // below would prove nothing.
  ASSERT_NE(save, nullptr);
  // The count catches an entry added beside the old one, which checking the old value alone would
  // miss.
  ASSERT_EQ(save->entries().size(), 1u);
  EXPECT_EQ(save->getString("a saved key"), "a saved value");
}

// A designer's change reaches the game: the auto-miner's new price is what
// buying it takes, and a pick's new starting price is what the shop shows.
TEST(RuleTables, AChangedTableIsWhatTheGameCharges) {
  // Both tables are changed in one set of data, so a single start has to pick up the two edits
  // together.
  EditedData data;
  data.replaced["rules/auto_miners.json"] =
      edited("rules/auto_miners.json", [](Json& t) { t["miners"][0]["price"] = 1234; });
  data.replaced["rules/shop.json"] = edited("rules/shop.json", [](Json& t) { t["startingPrices"][0] = 7; });
  Driver d(withData(data));
  ASSERT_EQ(d.session.startError(), "");
  d.value("scene mining");
  d.value("frame");
  // The same 7 is checked twice: as the number in Costs, and below as the text the shop shows.
  EXPECT_EQ(d.value("get Resource.Costs[0]"), 7);
  EXPECT_EQ(d.value("get ShopHelper.PriceText[0]")["text"], "7");
  // Enough for one purchase at the edited price: 2000 - 1234 leaves the 766 expected below, so any
  // other price would show in the remainder.
  d.value("set ResourceValue.Money 2000");
  d.value("press-control AutoBuyButton1");
  d.value("frame");
  EXPECT_EQ(d.value("get ResourceValue.Money"), 766);
  EXPECT_TRUE(d.value("store").contains("Auto1")) << "the first auto-miner is owned";
}

}  // namespace
}  // namespace deepore::drive
