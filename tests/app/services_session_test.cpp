// The driver's service commands: each answers what its stand-in has waiting,
// refuses with a reason when nothing waits, and `services` shows what the
// stand-ins received without showing the application key.
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/driver_fixture.h"
#include "engine/local_game_service.h"

namespace deepore::drive {
namespace {

using testing::Json;

struct Driver : testing::Driver {
  Driver() : testing::Driver(testing::withShippedData()) {}
};

TEST(ServiceCommands, NothingWaitingIsRefusedWithTheReason) {
  struct Case {
    const char* line;
    const char* reason;
  };
  const Case cases[] = {
      {"signin ok", "no sign-in is waiting"},        {"signin fail", "no sign-in is waiting"},
      {"video ready", "no video is loading"},        {"video finish", "no video is showing"},
      {"video close", "no video is showing"},        {"video fail", "no video is loading or showing"},
      {"consent give", "no consent request"},        {"consent fail", "no consent request"},
      {"signin maybe", "signin takes ok or fail"},   {"video", "video takes ready, finish, close or fail"},
      {"consent give now", "consent takes give or fail"},
  };
  Driver d;
  d.value("scene first");
  for (const Case& c : cases) EXPECT_NE(d.error(c.line).find(c.reason), std::string::npos) << c.line;
}

// A consent pass pressed on the process-wide adapter: its request waits for
// `consent`, then the open dialog; a restart drops what the dead game was owed,
// while the services keep their record.
TEST(ServiceCommands, ConsentAnswersAndRestart) {
  Driver d;
  d.value("scene first");
  d.value("press AdsOrbex.ConsentLogic");
  d.value("frame");
  Json before = d.value("services");
  EXPECT_EQ(before["consent"]["requestsWaiting"], 1);
  EXPECT_EQ(before["ads"]["initializations"][0]["consentGiven"], false);
  EXPECT_TRUE(before.contains("scores") && before.contains("achievements"));

  d.value("consent give");   // the information request
  d.value("consent give");   // the dialog
  d.error("consent give");
  d.value("press AdsOrbex.ConsentLogic");
  d.value("frame");
  Json after = d.value("services");
  EXPECT_EQ(after["consent"]["status"], "PERSONALIZED");
  EXPECT_EQ(after["ads"]["initializations"][1]["consent"], "PERSONALIZED");

  d.value("restart");
  EXPECT_NE(d.error("consent give").find("no consent request"), std::string::npos);
  Json restarted = d.value("services");
  EXPECT_EQ(restarted["ads"]["initializations"].size(), 2u);
  EXPECT_EQ(restarted["ads"]["listening"], false);
}

// The start screen asks at once; `signin` answers it and the result's consent
// pass reaches the services; a second answer has nothing left to answer.
TEST(ServiceCommands, SignInFromTheStartScreen) {
  Driver d;
  d.value("scene start");
  d.value("frame");
  d.value("signin ok");
  EXPECT_EQ(d.value("store")["TrueSignIn"], "SignIn");
  Json services = d.value("services");
  EXPECT_EQ(services["gameService"]["signIns"][0]["result"], "Success");
  EXPECT_EQ(services["ads"]["initializations"].size(), 1u);
  EXPECT_EQ(services["consent"]["requestsWaiting"], 1);
  EXPECT_NE(d.error("signin fail").find("no sign-in is waiting"), std::string::npos);
}

TEST(ServiceCommands, TheApplicationKeyIsNeverShownInTheClear) {
  Driver d;
  d.value("scene first");
  d.value("press AdsOrbex.ConsentLogic");
  d.value("frame");
  const std::string everything = d.value("services").dump() + d.value("dump").dump() + d.value("log").dump();
  std::ifstream file(std::string(DEEPORE_TEST_DATA) + "/settings.json");
  const std::string key = Json::parse(file)["services"]["adAppKey"].get<std::string>();
  ASSERT_EQ(key.size(), 48u);
  EXPECT_EQ(everything.find(key), std::string::npos);
  EXPECT_NE(everything.find(std::string(44, '*') + key.substr(44)), std::string::npos) << "only the key's end shows";
}

// With a file store, the service's best scores live beside it and come back
// with the next process, as a real service's board does.
TEST(ServiceCommands, TheBoardOutlivesTheProcessBesideAFileStore) {
  const auto folder = std::filesystem::temp_directory_path() / ("deepore-board-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  Options options = testing::withShippedData();
  options.storePath = (folder / "game.db").string();
  {
    testing::Driver d(options);
    d.session.gameService().reportScore(42, "deepore.leaderboard.depth", [](bool) {});
    EXPECT_EQ(d.value("services")["gameService"]["best"]["deepore.leaderboard.depth"], 42);
  }
  EXPECT_TRUE(std::filesystem::exists(options.storePath + ".game-service.json"));
  {
    testing::Driver d(options);
    EXPECT_EQ(d.value("services")["gameService"]["best"]["deepore.leaderboard.depth"], 42);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace deepore::drive
