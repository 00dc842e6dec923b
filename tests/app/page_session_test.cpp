// The page's way into a session: its own frames, input and store reach the
// same game the driver commands read.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/driver/session.h"
#include "driver_fixture.h"
#include "engine/engine.h"
#include "engine/memory_store.h"

namespace deepore::drive {
namespace {

using Json = nlohmann::json;

Json value(Session& s, const std::string& line) {
  Json answer = Json::parse(s.run(line));
  EXPECT_EQ(answer["ok"], true) << line << " -> " << answer.dump();
  return answer["value"];
}

TEST(PageSession, FramesAndTapsOfThePageAreTheGameTheCommandsSee) {
  Options options;
  options.dataDir = DEEPORE_TEST_DATA;
  Session s(options);
  value(s, "scene mining");
  ASSERT_TRUE(s.frame(0.5));
  ASSERT_TRUE(s.frame(0.5));
  EXPECT_EQ(value(s, "clock"), "01/01/2027 12:00:01");  // the wall clock moves with the frames

  std::string error;
  ASSERT_TRUE(s.engine().queueTap("Stone", &error)) << error;
  ASSERT_TRUE(s.engine().queueTap("Stone", &error)) << error;
  ASSERT_TRUE(s.frame(1.0 / 60));
  EXPECT_EQ(value(s, "get Stone.Hp"), 98);

  value(s, "suspend");
  EXPECT_FALSE(s.frame(1.0 / 60));  // no frames while suspended
  EXPECT_EQ(value(s, "clock"), "01/01/2027 12:00:01");
  value(s, "resume");
  value(s, "restart");  // a new engine: the page finds it through engine()
  EXPECT_FALSE(s.engine().hasScene());
}

TEST(PageSession, AStoreMadeByThePageIsTheStoreOfTheGame) {
  MemoryStore* made = nullptr;
  Options options = testing::withShippedRulesOnly();
  options.makeStore = [&made](Log&) {
    auto store = std::make_unique<MemoryStore>();
    made = store.get();
    return store;
  };
  Session s(options);
  ASSERT_NE(made, nullptr);
  value(s, "store-set Level int 7");
  EXPECT_EQ(made->entries().size(), 1u);
  EXPECT_EQ(value(s, "store")["Level"], 7);
}

}  // namespace
}  // namespace deepore::drive
