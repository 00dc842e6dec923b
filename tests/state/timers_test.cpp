// TimerAuto and TimerMelt: the time away measured between two notices, the
// stamp they keep, what a missing, unreadable or later-than-now stamp gives,
// TimerMelt's frame step, and what SaveTime stores.
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "core/state/cipher_keys.h"
#include "game_world.h"

namespace deepore::testing {
namespace {

constexpr LocalDateTime kTen = {2027, 1, 1, 10, 0, 0, 0};

void setAllOwed(GameWorld& w, double seconds) {
  for (int miner = 1; miner <= TimerAuto::kMiners; ++miner) w.timerAuto().owed(miner) = seconds;
  w.timerMelt().SetTime = seconds;
}

// Every owed value of both timers, and both measured spans, equal `seconds`.
void expectAllOwed(GameWorld& w, double seconds) {
  const TimerAuto& a = w.timerAuto();
  for (double owed : {a.Auto1, a.Auto2, a.Auto3, a.Auto4, a.Auto5, a.Auto6, a.Auto7, a.Auto8}) EXPECT_EQ(owed, seconds);
  EXPECT_EQ(w.timerMelt().SetTime, seconds);
}

// The span runs from the previous notice's stamp, kept at whole seconds, to
// now with its fraction.
TEST(AwayTimers, ANoticeOwesTheTimeSinceThePreviousNotice) {
  struct Case {
    const char* what;
    LocalDateTime first;
    double away;
    void (*second)(Engine&);
    double owed;
    const char* stamp;
  } cases[] = {
      {"suspended 5 min 30 s, resumed with a quarter second", kTen, 330.25, [](Engine& e) { e.pause(false); }, 330.25,
       "01/01/2027 10:05:30"},
      {"the first stamp drops its fraction", {2027, 1, 1, 10, 0, 0, 0.75}, 1, [](Engine& e) { e.pause(false); }, 1.75,
       "01/01/2027 10:00:01"},
      {"over midnight and the year's end", {2026, 12, 31, 23, 59, 59, 0}, 2, [](Engine& e) { e.pause(false); }, 2,
       "01/01/2027 00:00:01"},
      {"quit after a suspension", kTen, 61, [](Engine& e) { e.quit(); }, 61, "01/01/2027 10:01:01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameWorld w;
    w.start("timers");
    w.clock.set(c.first);
    w.engine->pause(true);
    setAllOwed(w, 1000);  // owed from before, never consumed: replaced, not added to
    w.clock.advance(c.away);
    c.second(*w.engine);
    expectAllOwed(w, c.owed);
    EXPECT_EQ(w.timerAuto().Times, c.owed);
    EXPECT_EQ(w.timerMelt().Times, c.owed);
    EXPECT_EQ(w.text("TimeSaver3"), c.stamp);
    EXPECT_EQ(w.text("TimeSaver2"), c.stamp);
    EXPECT_FALSE(w.has("ValueTimerSaver3")) << "a notice writes only the stamp";
    EXPECT_FALSE(w.has("ValueTimerSaver2"));
  }
}

// With no stamp, or one that does not read back as a date and time (left by
// another build, or damaged), a notice credits nothing and starts a new stamp
// from which the next notice measures; only the unreadable one is logged.
TEST(AwayTimers, WithoutAReadableStampANoticeOnlyStamps) {
  struct Case {
    const char* what;
    void (*put)(GameWorld&, const char* key);
    bool logged;
  } cases[] = {
      {"no stamp", [](GameWorld&, const char*) {}, false},
      {"another form", [](GameWorld& w, const char* key) { w.put(key, "2027-01-01 10:00:00"); }, true},
      {"an impossible date", [](GameWorld& w, const char* key) { w.put(key, "02/29/2027 10:00:00"); }, true},
      {"an empty text", [](GameWorld& w, const char* key) { w.put(key, ""); }, true},
      {"an integer", [](GameWorld& w, const char* key) { w.store.setInt(Base64::Encode(key), 5); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameWorld w;
    w.start("timers");
    w.clock.set({2027, 1, 1, 10, 0, 0, 0.25});
    for (const char* key : {"TimeSaver3", "TimeSaver2"}) c.put(w, key);
    setAllOwed(w, 7);
    w.log.take();

    w.engine->pause(true);
    expectAllOwed(w, 7);
    EXPECT_EQ(w.timerAuto().Times, 0);
    EXPECT_EQ(w.timerMelt().Times, 0);
    EXPECT_EQ(w.text("TimeSaver3"), "01/01/2027 10:00:00");
    EXPECT_EQ(w.text("TimeSaver2"), "01/01/2027 10:00:00");
    const auto lines = w.log.take();
    if (c.logged) {
      ASSERT_EQ(lines.size(), 2u);
      EXPECT_NE(lines[0].find("TimerAuto: the stamp \"TimeSaver3\""), std::string::npos) << lines[0];
      EXPECT_NE(lines[1].find("TimerMelt: the stamp \"TimeSaver2\""), std::string::npos) << lines[1];
    } else {
      EXPECT_TRUE(lines.empty());
    }

    w.clock.advance(2);
    w.engine->pause(false);
    expectAllOwed(w, 2.25);
  }
}

// The rule is kept: the owed seconds go negative and the next notice replaces them.
TEST(AwayTimers, AClockMovedBackOwesNegativeSeconds) {
  GameWorld w;
  w.start("timers");
  w.clock.set(kTen);
  w.engine->pause(true);
  w.clock.set({2027, 1, 1, 9, 59, 0, 0.5});
  w.engine->pause(false);
  expectAllOwed(w, -59.5);
  EXPECT_EQ(w.text("TimeSaver3"), "01/01/2027 09:59:00");
  EXPECT_EQ(w.text("TimeSaver2"), "01/01/2027 09:59:00");
  w.clock.advance(3);
  w.engine->pause(true);
  expectAllOwed(w, 3.5);
}

// TimerMelt's frame: time away is owed only while a smelt runs ("StartMelt"),
// and a run away from the smelter screen ("DontMelt") counts the frames.
TEST(AwayTimers, TimerMeltFrameStepFollowsTheSmeltKeys) {
  struct Case {
    bool running;
    bool away;
  } cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("StartMelt ") + (c.running ? "set" : "absent") + ", DontMelt " +
                 (c.away ? "set" : "absent"));
    GameWorld w;
    w.start("timers");
    if (c.running) w.store.setInt(Base64::Encode("StartMelt"), 1111111111);
    if (c.away) w.put("DontMelt", "MeltDownDont");
    w.clock.set(kTen);
    w.engine->pause(true);
    w.clock.advance(330);
    w.engine->pause(false);
    ASSERT_EQ(w.timerMelt().SetTime, 330);
    w.sample().SampleTimer = 1;

    w.engine->frame(0.25);
    w.engine->frame(0.5);
    EXPECT_EQ(w.timerMelt().SetTime, c.running ? 330 : 0);
    EXPECT_EQ(w.sample().SampleTimer, c.away ? 1.75f : 1.0f);
  }
}

// TimerAuto.SaveTime writes the owed seconds and measures nothing; TimerMelt's
// writes them, then measures as a notice does. The record comes back when the
// component is created; the span is never stored.
TEST(AwayTimers, SaveTimeStoresTheOwedSecondsForTheNextStart) {
  GameWorld w;
  w.start("timers");
  w.store.setInt(Base64::Encode("StartMelt"), 1111111111);  // else the first frame drops SetTime
  w.clock.set(kTen);
  w.engine->pause(true);
  w.engine->pause(false);
  for (int miner = 1; miner <= TimerAuto::kMiners; ++miner) w.timerAuto().owed(miner) = miner * 10 + 0.5;
  w.timerMelt().SetTime = 12.5;
  w.clock.advance(100);
  std::string error;
  ASSERT_TRUE(w.engine->queuePress("TimerAuto", "SaveTime", {}, &error)) << error;
  ASSERT_TRUE(w.engine->queuePress("TimerMelt", "SaveTime", {}, &error)) << error;
  w.engine->frame(1.0 / 60);

  const Json melt = w.record("ValueTimerSaver2");
  EXPECT_EQ(plain(melt, "EncryptSetTimer", -1, cipher_keys::kSetTimer), "12.5") << "stored before measuring";
  EXPECT_EQ(w.timerMelt().SetTime, 100);
  EXPECT_EQ(w.text("TimeSaver2"), "01/01/2027 10:01:40");
  const Json autos = w.record("ValueTimerSaver3");
  EXPECT_EQ(plain(autos, "EncryptAuto8", -1, cipher_keys::kAutoOwed[7]), "80.5");
  EXPECT_EQ(w.timerAuto().Auto1, 10.5);
  EXPECT_EQ(w.text("TimeSaver3"), "01/01/2027 10:00:00") << "TimerAuto.SaveTime measures nothing";

  w.start("timers");
  for (int miner = 1; miner <= TimerAuto::kMiners; ++miner) EXPECT_EQ(w.timerAuto().owed(miner), miner * 10 + 0.5);
  EXPECT_EQ(w.timerMelt().SetTime, 12.5);
  EXPECT_EQ(w.timerAuto().Times, 0);
  EXPECT_EQ(w.timerMelt().Times, 0);
}

TEST(AwayTimers, RecordsAreCompactJsonInFieldOrder) {
  GameWorld w;
  w.start("timers");
  std::string error;
  ASSERT_TRUE(w.engine->queuePress("TimerAuto", "SaveTime", {}, &error)) << error;
  ASSERT_TRUE(w.engine->queuePress("TimerMelt", "SaveTime", {}, &error)) << error;
  w.engine->frame(1.0 / 60);

  struct Case {
    const char* record;
    std::vector<std::string> members;
  } cases[] = {
      {"ValueTimerSaver3",
       {"EncryptAuto1", "EncryptAuto2", "EncryptAuto3", "EncryptAuto4", "EncryptAuto5", "EncryptAuto6", "EncryptAuto7",
        "EncryptAuto8"}},
      {"ValueTimerSaver2", {"EncryptSetTimer"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(w.text(c.record).find_first_of(" \n"), std::string::npos) << w.text(c.record);
    const Json record = w.record(c.record);
    std::vector<std::string> members;
    for (const auto& [name, value] : record.items()) {
      members.push_back(name);
      EXPECT_TRUE(value.is_string());
    }
    EXPECT_EQ(members, c.members);
  }
  EXPECT_EQ(plain(w.record("ValueTimerSaver3"), "EncryptAuto1", -1, cipher_keys::kAutoOwed[0]), "0");
}

}  // namespace
}  // namespace deepore::testing
