// File requests: answered by the engine in the next frame; a missing file is
// answered with nothing; a file still on its way (the web page fetches it)
// keeps its own request waiting, and no other. (A request made by a routine
// during a frame waits for the frame after: tests/text, the phone build's
// language loads.)
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "probe.h"

namespace deepore::testing {
namespace {

struct OneFile final : Files {
  std::optional<std::string> read(std::string_view path) const override {
    if (path == "Languages/en_US.json") return std::string("{}");
    return std::nullopt;
  }
};

// An engine on an empty scene, reading its shipped files from `files`.
struct EngineOn {
  explicit EngineOn(const Files& files) : engine(catalog(), EngineServices{&store, &clock, &log, &files}) {}
  static const SceneCatalog& catalog() {
    static const SceneCatalog scenes = [] {
      SceneCatalog c;
      c.scenes["empty"] = [](SceneBuilder&) {};
      return c;
    }();
    return scenes;
  }
  MemoryStore store;
  ManualClock clock;
  BufferedLog log;
  Engine engine;
};

TEST(FileRequest, IsAnsweredInTheNextFrame) {
  OneFile files;
  EngineOn on(files);
  Engine& engine = on.engine;
  ASSERT_TRUE(engine.load("empty"));

  auto asked = engine.requestFile("Languages/en_US.json");
  auto missing = engine.requestFile("Languages/none.json");
  EXPECT_FALSE(asked->done());
  ASSERT_TRUE(engine.frame(0.1));
  ASSERT_TRUE(asked->done());
  EXPECT_EQ(asked->text(), std::optional<std::string>("{}"));
  ASSERT_TRUE(missing->done());
  EXPECT_FALSE(missing->text());
}

// Files that come when the test says so, as the page's fetches do: a file
// asked for is on its way until arrive() or fail() names it.
struct FetchedFiles final : Files {
  mutable std::vector<std::string> asked;
  std::set<std::string> onTheWay;
  std::map<std::string, std::string> arrived;

  void ask(std::string_view path) const override { asked.emplace_back(path); }
  bool ready(std::string_view path) const override { return !onTheWay.contains(std::string(path)); }
  std::optional<std::string> read(std::string_view path) const override {
    auto found = arrived.find(std::string(path));
    if (found == arrived.end()) return std::nullopt;
    return found->second;
  }
  void arrive(const std::string& path, std::string text) {
    onTheWay.erase(path);
    arrived[path] = std::move(text);
  }
  void fail(const std::string& path) { onTheWay.erase(path); }
};

TEST(FileRequest, WaitsForAFileOnItsWayWithoutHoldingUpTheOthers) {
  FetchedFiles files;
  files.onTheWay = {"Languages/de_DE.json", "Languages/ja_JP.json", "Languages/never.json"};
  EngineOn on(files);
  Engine& engine = on.engine;
  ASSERT_TRUE(engine.load("empty"));

  auto later = engine.requestFile("Languages/de_DE.json");
  auto failing = engine.requestFile("Languages/ja_JP.json");
  auto never = engine.requestFile("Languages/never.json");
  auto missing = engine.requestFile("Languages/none.json");
  EXPECT_EQ(files.asked, (std::vector<std::string>{"Languages/de_DE.json", "Languages/ja_JP.json",
                                                   "Languages/never.json", "Languages/none.json"}))
      << "each file starts on its way when it is asked for";
  ASSERT_TRUE(engine.frame(0.1));
  EXPECT_TRUE(missing->done()) << "a file at hand is answered in the next frame";
  EXPECT_FALSE(missing->text());
  EXPECT_FALSE(later->done());
  EXPECT_FALSE(failing->done());

  files.arrive("Languages/de_DE.json", "{}");
  files.fail("Languages/ja_JP.json");
  ASSERT_TRUE(engine.frame(0.1));
  ASSERT_TRUE(later->done());
  EXPECT_EQ(later->text(), std::optional<std::string>("{}"));
  ASSERT_TRUE(failing->done()) << "a fetch that failed answers as a missing file";
  EXPECT_FALSE(failing->text());

  // A file that never comes holds nothing else up, and stays unanswered.
  files.arrive("Languages/en_US.json", "[]");
  auto next = engine.requestFile("Languages/en_US.json");
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(engine.frame(0.1));
  ASSERT_TRUE(next->done());
  EXPECT_EQ(next->text(), std::optional<std::string>("[]"));
  EXPECT_FALSE(never->done());
}

}  // namespace
}  // namespace deepore::testing
