// save-export and save-import through the driver, as the Settings buttons use
// them: a save comes back whole, byte for byte and as the game played it; a
// bad text changes nothing and says why; the game that was running when a
// save was imported never writes over it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/driver_fixture.h"
#include "core/state/base64.h"
#include "engine/memory_store.h"
#include "platform/store.h"

namespace deepore::drive {
namespace {

using testing::Driver;
using testing::Json;

// A game worth keeping, on the mining screen: depth, stock, auto-miner 1
// owned and a long smelt of plain stone running; then saved.
void playAGame(Driver& d) {
  d.value("scene first");
  d.value("scene mining");
  d.value("store-set Auto1 string AutoCaveng1");  // as its purchase leaves it
  d.value("set Resource.Metr 42");
  d.value("set Resource.Stone[0] 90");
  testing::startLongSmelt(d, 50000);
  d.value("frames 30");
  d.value("press AutoSave.SaveNow");
  d.value("frame");
}

// What the player would miss if a save came back wrong.
Json gameState(Driver& d) {
  const Json store = d.value("store");
  return {{"depth", d.value("get Resource.Metr")},
          {"stone", d.value("get Resource.Stone")},
          {"smeltOre", d.value("get SampleData.Ore")},
          {"smeltSeconds", d.value("get SampleData.Seconds")},
          {"smeltRunning", store.contains("StartMelt")},
          {"miner1", store.value("Auto1", Json(nullptr))}};
}

// The game moves on after the export and saves: none of this may survive the import.
void playOn(Driver& d) {
  d.value("set Resource.Metr 500");
  d.value("set Resource.Stone[0] 1");
  d.value("store-del Auto1");
  d.value("store-set Junk string after the export");
  d.value("press AutoSave.SaveNow");
  d.value("frame");
}

// A store that keeps apart what its last commit made durable: what a process
// killed at that moment would find on the next start.
class CommitKeepingStore final : public KeyValueStore {
 public:
  explicit CommitKeepingStore(std::vector<StoreEntry>& durable) : durable_(durable) {
    for (const StoreEntry& e : durable_) put(e);
  }
  bool hasKey(std::string_view key) const override { return live_.hasKey(key); }
  int32_t getInt(std::string_view key) const override { return live_.getInt(key); }
  std::string getString(std::string_view key) const override { return live_.getString(key); }
  void setInt(std::string_view key, int32_t value) override { live_.setInt(key, value); }
  void setString(std::string_view key, std::string_view value) override { live_.setString(key, value); }
  void deleteKey(std::string_view key) override { live_.deleteKey(key); }
  std::vector<StoreEntry> entries() const override { return live_.entries(); }
  void commit() override { durable_ = live_.entries(); }

 private:
  void put(const StoreEntry& e) {
    if (const int32_t* i = std::get_if<int32_t>(&e.value))
      live_.setInt(e.key, *i);
    else
      live_.setString(e.key, std::get<std::string>(e.value));
  }
  MemoryStore live_;
  std::vector<StoreEntry>& durable_;
};

Options keepingCommits(std::vector<StoreEntry>& durable) {
  Options options = testing::withShippedData();
  options.makeStore = [&durable](Log&) { return std::make_unique<CommitKeepingStore>(durable); };
  return options;
}

TEST(SaveTransfer, AnExportedSaveComesBackWholeAndPlaysOn) {
  std::vector<StoreEntry> durable;
  Json raw, state;
  std::string text;
  {
    Driver d(keepingCommits(durable));
    playAGame(d);
    text = d.value("save-export").get<std::string>();
    raw = d.value("store-raw");
    state = gameState(d);
    ASSERT_EQ(state["miner1"], "AutoCaveng1");
    ASSERT_EQ(state["smeltRunning"], true);

    playOn(d);
    ASSERT_NE(d.value("store-raw"), raw);
    d.value("restart");
    EXPECT_EQ(d.value("save-import " + text), Json({{"entries", raw.size()}, {"scene", nullptr}}));
    EXPECT_EQ(d.value("store-raw"), raw) << "byte for byte, with no scene to write anything";
    EXPECT_EQ(d.value("save-export"), text);
  }
  // Killed right after the import, started again: the import was committed,
  // and the game restores itself from it.
  Driver d(keepingCommits(durable));
  EXPECT_EQ(d.value("store-raw"), raw);
  d.value("clock +3600");  // the save's stamps are a little after this session's start
  d.value("scene first");
  d.value("scene mining");
  EXPECT_EQ(gameState(d), state);
  d.value("frame");
  EXPECT_GE(d.value("get Game.Rewarded[0]").get<double>(), 0.25 * 59) << "the imported miner 1 dug while away";

  // Over a game in progress, the scene is loaded again from the import.
  playOn(d);
  EXPECT_EQ(d.value("save-import " + text), Json({{"entries", raw.size()}, {"scene", "mining"}}));
  EXPECT_EQ(gameState(d), state);
  d.value("frame");
  EXPECT_EQ(d.value("get Game.InventoryText")["text"], "Inventory") << "the language chosen again, as at a start";
}

TEST(SaveTransfer, ABadTextChangesNothingAndSaysWhy) {
  Driver d(testing::withShippedData());
  playAGame(d);
  const std::string good = d.value("save-export").get<std::string>();
  const std::string payload = good.substr(std::string("DEEPORE-SAVE-1:").size());
  auto made = [](const std::string& json) { return "DEEPORE-SAVE-1:" + Base64::Encode(json); };
  auto withBreak = [&](const char* lineBreak) { return std::string(good).insert(good.size() / 2, lineBreak); };
  d.value("set Resource.Metr 77");  // a game in progress, not yet saved
  const Json dump = d.value("dump");
  const Json raw = d.value("store-raw");

  struct Case {
    const char* what;
    std::string text, reason;
  } cases[] = {
      {"empty", "", "save-import: there is no text"},
      {"another game's", "OTHERGAME-SAVE-1:" + payload,
       "save-import: this is not a Deep Ore save (it does not start with DEEPORE-SAVE-)"},
      {"plain words", "hello there", "not a Deep Ore save"},
      {"a newer version", "DEEPORE-SAVE-2:" + payload,
       "save-import: made by a newer version (format 2); this game reads format 1"},
      {"a character lost in the copy", good.substr(0, good.size() - 1), "save-import: damaged: the text after the colon is not Base64"},
      {"a character changed in the copy", good.substr(0, 40) + "*" + good.substr(41), "not Base64"},
      {"a line break", withBreak("\n"), "save-import: damaged: it holds a line break"},
      {"a Windows line break", withBreak("\r\n"), "line break"},
      {"cut-off JSON", made(R"({"entries":[["a2V5",1])"), "save-import: damaged: its contents are not JSON"},
      {"a true value", made(R"({"entries":[["a2V5",true]]})"),
       "save-import: damaged: the value of entry 1 (key \"a2V5\") is true, neither an int nor a string"},
      {"a decimal value", made(R"({"entries":[["a2V5",1],["b2s=",1.5]]})"), "entry 2 (key \"b2s=\") is 1.5, neither"},
      {"a null value", made(R"({"entries":[["a2V5",null]]})"), "neither an int nor a string"},
      {"an int beyond 32 bits", made(R"({"entries":[["a2V5",2147483648]]})"),
       "save-import: damaged: the value of entry 1 (key \"a2V5\"), 2147483648, is beyond a 32-bit int"},
      {"a key that is not UTF-8", made("{\"entries\":[[\"a2V5\xFF\",1]]}"),
       "save-import: damaged: its contents hold bytes that are not UTF-8 text"},
      {"a string that is not UTF-8", made("{\"entries\":[[\"a2V5\",\"caf\xC3\"]]}"), "not UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string error = d.error("save-import " + c.text);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(d.value("store-raw"), raw);
    EXPECT_EQ(d.value("dump"), dump);
  }
  EXPECT_EQ(d.value("get Resource.Metr"), 77.0) << "the game in memory is untouched too";
}

// Whatever the old game was doing, its next notice or autosave never comes:
// the game that goes on is the imported one, and it runs.
TEST(SaveTransfer, TheOldGameNeverWritesOverTheImport) {
  struct Case {
    const char* what;
    std::vector<std::string> before;  // after the old game moved to depth 77
  } cases[] = {
      {"playing", {}},
      {"suspended", {"suspend"}},
      {"quit", {"quit"}},
      {"on the start screen", {"press-control LeaveButton", "frames 120"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Driver d(testing::withShippedData());
    playAGame(d);
    const std::string text = d.value("save-export").get<std::string>();
    d.value("set Resource.Metr 77");
    for (const std::string& line : c.before) d.value(line);
    const std::string scene = d.value("dump")["scene"].get<std::string>();

    EXPECT_EQ(d.value("save-import " + text)["scene"], scene);
    d.value("frame");
    d.value("run 40");  // past an autosave's interval
    d.value("suspend");
    d.value("quit");
    d.value("restart");
    d.value("scene mining");
    EXPECT_EQ(d.value("get Resource.Metr"), 42.0);
  }
}

// Export reads the store only: any scene, suspended, or none at all.
TEST(SaveTransfer, ExportWorksInEveryStateOfTheApp) {
  Driver d(testing::withShippedData());
  const std::vector<std::string> steps = {"restart", "scene first", "scene mining", "suspend", "quit"};
  for (const std::string& step : steps) {
    SCOPED_TRACE(step);
    d.value(step);
    const Json raw = d.value("store-raw");
    const std::string text = d.value("save-export").get<std::string>();
    EXPECT_EQ(text.rfind("DEEPORE-SAVE-1:", 0), 0u);
    EXPECT_EQ(d.value("store-raw"), raw);
  }
  EXPECT_NE(d.error("save-export now").find("save-export takes no argument"), std::string::npos);
}

}  // namespace
}  // namespace deepore::drive
