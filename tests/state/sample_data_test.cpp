// SampleData: the smelt run as the record "MeltDownData" stores it, which
// notices write it, what comes back after a restart and where a damaged
// record stops loading.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/state/cipher_keys.h"
#include "game_world.h"

namespace deepore::testing {
namespace {

// A run part-way through, with a full length that was truncated when it began
// and an away count with more digits than a float keeps.
void fillRun(SampleData& s) {
  s.SampleTimer = 1234.5678f;
  s.Ore = 7;
  s.Seconds = 59.5f;
  s.Effect = 0.5f;
  s.SaverSlider = 45;
  s.RunCount = 5;
}

TEST(SmeltRun, NoStoredRunMeansNoRunAndNothingWritten) {
  GameWorld w;
  w.start("timers");
  w.engine->frame(0.5);
  const SampleData& s = w.sample();
  EXPECT_EQ(s.SampleTimer, 0);
  EXPECT_EQ(s.Ore, 0);
  EXPECT_EQ(s.Seconds, 0);
  EXPECT_EQ(s.Effect, 0);
  EXPECT_EQ(s.SaverSlider, 0);
  EXPECT_FALSE(w.has("MeltDownData")) << "no run is written before the first notice";
}

TEST(SmeltRun, EveryNoticeAndSetDataWritesTheRun) {
  struct Case {
    const char* what;
    void (*send)(GameWorld&);
  } cases[] = {
      {"suspension", [](GameWorld& w) { w.engine->pause(true); }},
      {"resumption",
       [](GameWorld& w) {
         w.engine->pause(true);
         w.store.deleteKey(Base64::Encode("MeltDownData"));
         w.engine->pause(false);
       }},
      {"quit", [](GameWorld& w) { w.engine->quit(); }},
      {"SetData",
       [](GameWorld& w) {
         std::string error;
         ASSERT_TRUE(w.engine->queuePress("SampleData", "SetData", {}, &error)) << error;
         w.engine->frame(1.0 / 60);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameWorld w;
    w.start("timers");
    w.sample().Seconds = 3;
    c.send(w);
    EXPECT_EQ(plain(w.record("MeltDownData"), "EcryptMelt", 1, "mLtR1"), "3");
  }
}

TEST(SmeltRun, TheRecordIsCompactJsonInFieldOrder) {
  GameWorld w;
  w.start("timers");
  fillRun(w.sample());
  w.engine->pause(true);
  const std::string text = w.text("MeltDownData");
  EXPECT_EQ(text.find_first_of(" \n"), std::string::npos) << text;
  const Json record = w.record("MeltDownData");
  std::vector<std::string> members;
  for (const auto& [name, _] : record.items()) members.push_back(name);
  EXPECT_EQ(members, (std::vector<std::string>{"EncryptSample", "EcryptMelt", "EncryptCount"}));
  ASSERT_EQ(record["EcryptMelt"].size(), 4u);
  // Floats keep 7 significant digits; the full length is an integer.
  EXPECT_EQ(plain(record, "EncryptSample", -1, cipher_keys::kSampleTimer), "1234.568");
  const std::vector<std::string> melt = {"7", "59.5", "0.5", "45"};
  for (std::size_t i = 0; i < melt.size(); ++i)
    EXPECT_EQ(plain(record, "EcryptMelt", static_cast<int>(i), std::string(cipher_keys::kMelt) + std::to_string(i)),
              melt[i]);
  EXPECT_EQ(plain(record, "EncryptCount", -1, cipher_keys::kRunCount), "5");
}

TEST(SmeltRun, ARunSurvivesARestart) {
  GameWorld w;
  w.start("timers");
  fillRun(w.sample());
  w.engine->pause(true);
  const std::string stored = w.text("MeltDownData");

  w.start("timers");
  const SampleData& s = w.sample();
  EXPECT_EQ(s.SampleTimer, 1234.568f);
  EXPECT_EQ(s.Ore, 7);
  EXPECT_EQ(s.Seconds, 59.5f);
  EXPECT_EQ(s.Effect, 0.5f);
  EXPECT_EQ(s.SaverSlider, 45);
  EXPECT_EQ(s.RunCount, 5);
  EXPECT_EQ(w.text("MeltDownData"), stored);
}

// Records written before the run's batch count was kept have no member for
// it: they load whole, the count stays 0 (not known), and nothing is logged.
// A damaged count is logged and leaves the rest of the run loaded.
TEST(SmeltRun, ARecordWithoutTheBatchCountLoadsWhole) {
  const struct {
    const char* what;
    const char* count;  // nullptr: no member
    bool logged;
  } cases[] = {{"no member", nullptr, false}, {"a damaged count", "x", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameWorld w;
    w.start("timers");
    fillRun(w.sample());
    w.engine->pause(true);
    Json record = w.record("MeltDownData");
    record.erase("EncryptCount");
    if (c.count) record["EncryptCount"] = B64X::Encrypt(c.count, cipher_keys::kRunCount);
    w.putRecord("MeltDownData", record);
    w.log.take();

    w.start("timers");
    const SampleData& s = w.sample();
    EXPECT_EQ(s.Ore, 7);
    EXPECT_EQ(s.Seconds, 59.5f);
    EXPECT_EQ(s.SaverSlider, 45);
    EXPECT_EQ(s.RunCount, 0);
    EXPECT_EQ(w.log.take().size(), c.logged ? 1u : 0u);
  }
}

TEST(SmeltRun, ADamagedRecordStopsLoadingAtTheDamagedValue) {
  GameWorld w;
  w.start("timers");
  fillRun(w.sample());
  w.engine->pause(true);
  Json record = w.record("MeltDownData");
  record["EcryptMelt"][1] = B64X::Encrypt("abc", std::string(cipher_keys::kMelt) + "1");
  w.putRecord("MeltDownData", record);
  const std::string damaged = w.text("MeltDownData");
  w.log.take();

  w.start("timers");
  const SampleData& s = w.sample();
  EXPECT_EQ(s.SampleTimer, 1234.568f);
  EXPECT_EQ(s.Ore, 7);
  EXPECT_EQ(s.Seconds, 0) << "the damaged value and all after it keep their defaults";
  EXPECT_EQ(s.Effect, 0);
  EXPECT_EQ(s.SaverSlider, 0);
  EXPECT_EQ(w.text("MeltDownData"), damaged) << "loading never rewrites the record";
  const auto lines = w.log.take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("SampleData: the stored record \"MeltDownData\" stopped loading"), std::string::npos)
      << lines[0];
}

}  // namespace
}  // namespace deepore::testing
