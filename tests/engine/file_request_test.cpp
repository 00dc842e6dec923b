// File requests: answered by the engine in the next frame; a missing file is
// answered with nothing. (A request made by a routine during a frame waits for
// the frame after: tests/text, the phone build's language loads.)
#include <gtest/gtest.h>

#include "probe.h"

namespace deepore::testing {
namespace {

struct OneFile final : Files {
  std::optional<std::string> read(std::string_view path) const override {
    if (path == "Languages/en_US.json") return std::string("{}");
    return std::nullopt;
  }
};

TEST(FileRequest, IsAnsweredInTheNextFrame) {
  MemoryStore store;
  ManualClock clock;
  BufferedLog log;
  OneFile files;
  SceneCatalog catalog;
  catalog.scenes["empty"] = [](SceneBuilder&) {};
  Engine engine(catalog, EngineServices{&store, &clock, &log, &files});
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

}  // namespace
}  // namespace deepore::testing
