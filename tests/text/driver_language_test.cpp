// The language through the driver: the first scene's names, a switch by its
// control, the language read in another scene, the settings panel's screens.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/driver/session.h"
#include "engine/folder_files.h"

namespace deepore::drive {
namespace {

using Json = nlohmann::ordered_json;

// Holds one session over the test data. The device language has to be given at construction,
// because the options go into the session as it is built.
struct Driver {
  Session session;
  explicit Driver(std::string device) : session(options(std::move(device))) {}
  // Static because it is called while session is still being constructed, before the Driver has a
  // finished member to work with.
  static Options options(std::string device) {
    Options o;
    o.dataDir = DEEPORE_TEST_DATA;
    o.deviceLanguage = std::move(device);
    return o;
  }
  Json value(const std::string& line) {
    const std::string answer = session.run(line);
    Json parsed = Json::parse(answer, nullptr, false);
    // An answer without a true "ok" marks the test failed but lets it run on; the message shows
    // the command beside its answer.
    EXPECT_EQ(parsed.value("ok", false), true) << line << " -> " << answer;
    return parsed.is_object() ? parsed["value"] : Json();
  }
};

TEST(DriverLanguage, TheFirstSceneChoosesAndSwitchesAndEverySceneReadsTheLanguage) {
  Driver d("Ukrainian");
  d.value("scene first");
  const Json components = d.value("dump")["components"];
  for (const char* name : {"Russian", "English", "DeletedOldKey"}) EXPECT_TRUE(components.contains(name)) << name;
  EXPECT_EQ(d.value("get Russian.UI"), "English");
  EXPECT_EQ(d.value("store"), (Json{{"RussianLanguage", "ru_RU"}}));

  d.value("press Russian.SwichButton en_US");
  d.value("frame");
  // The whole store is compared, so a RussianLanguage key left beside the new one would fail here.
  EXPECT_EQ(d.value("store"), (Json{{"EnglishLanguage", "en_US"}}));
  EXPECT_EQ(d.value("get English.Img[1]"), (Json{{"active", true}}));
  EXPECT_EQ(d.value("get English.ButtonBack[0]"), (Json{{"active", true}})) << "back to Russian";
  EXPECT_EQ(d.value("get English.ButtonNext[0]"), (Json{{"active", false}}));

  // The expected text comes from the data file itself, so rewording entry 22 needs no change here.
  const Json english = Json::parse(*FolderFiles(DEEPORE_TEST_DATA).read("Languages/en_US.json"));
  d.value("scene mining");
  EXPECT_EQ(d.value("get Russian.UI"), nullptr);
  EXPECT_EQ(d.value("get Russian.Lang.SampleText[22]"), english["SampleText"][22]);
  d.value("frame");
  EXPECT_EQ(d.value("get SettingsSample.ImgLang[1]"), (Json{{"active", true}}));

  d.value("press SettingsSample.ShowLeaderboard");
  d.value("press SettingsSample.ShowAchivemants");
  d.value("frame");
  // Two plain strings in braces build a JSON array, not an object; their order is the order of the
  // presses.
  EXPECT_EQ(d.value("services")["screens"], (Json{"leaderboards", "achievements"}));
}

}  // namespace
}  // namespace deepore::drive
