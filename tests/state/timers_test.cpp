// TimerAuto and TimerMelt: leaving the game stamps the wall clock, coming back
// adds the time since the stamp to what is owed; what a missing, unreadable or
// later-than-now stamp gives; a clock moved back; TimerMelt's frame step; and
// what their records keep.
#include <array>
#include <functional>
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

// Every owed value of both timers equals `seconds`.
void expectAllOwed(GameWorld& w, double seconds) {
  const TimerAuto& a = w.timerAuto();
  for (double owed : {a.Auto1, a.Auto2, a.Auto3, a.Auto4, a.Auto5, a.Auto6, a.Auto7, a.Auto8}) EXPECT_EQ(owed, seconds);
  EXPECT_EQ(w.timerMelt().SetTime, seconds);
}

void press(GameWorld& w, const char* component, const char* operation) {
  std::string error;
  ASSERT_TRUE(w.engine->queueButtonPress(component, operation, {}, &error)) << error;
}

void smeltRuns(GameWorld& w) { w.store.setInt(Base64::Encode("StartMelt"), 1111111111); }  // else a frame drops SetTime

// Every way of leaving and coming back: the time between is added to what
// was owed, the stamp is the moment of coming back, and the records written
// with it hold the new owed seconds, so a kill right after loses nothing.
TEST(AwayTimers, ComingBackAddsTheTimeSinceTheGameWasLeft) {
  using Step = std::function<void(GameWorld&)>;
  const Step suspend = [](GameWorld& w) { w.engine->pause(true); };
  const Step resume = [](GameWorld& w) { w.engine->pause(false); };
  const Step start = [](GameWorld& w) { w.start("timers"); };
  struct Case {
    const char* what;
    LocalDateTime left;
    Step leave;
    double away;
    Step back;
    double credited;
    const char* stamp;
  } cases[] = {
      {"suspended 5 min 30 s, resumed with a quarter second", kTen, suspend, 330.25, resume, 330.25,
       "01/01/2027 10:05:30"},
      {"the stamp drops its fraction", {2027, 1, 1, 10, 0, 0, 0.75}, suspend, 1, resume, 1.75, "01/01/2027 10:00:01"},
      {"over midnight and the year's end", {2026, 12, 31, 23, 59, 59, 0}, suspend, 2, resume, 2,
       "01/01/2027 00:00:01"},
      {"quit, then started again", kTen, [](GameWorld& w) { w.engine->quit(); }, 3600, start, 3600,
       "01/01/2027 11:00:00"},
      {"suspended, quit an hour later, then started again", kTen,
       [](GameWorld& w) {
         w.engine->pause(true);
         w.clock.advance(3600);
         w.engine->quit();
       },
       60, start, 3660, "01/01/2027 11:01:00"},
      {"killed after a save during play, then started again", kTen,
       [](GameWorld& w) {
         press(w, "TimerAuto", "SaveTime");
         press(w, "TimerMelt", "SaveTime");
         w.engine->frame(1.0 / 60);
       },
       7200, start, 7200, "01/01/2027 12:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameWorld w;
    w.clock.set(c.left);
    w.start("timers");
    smeltRuns(w);
    setAllOwed(w, 1000);  // owed from before and not yet used: kept, and added to
    c.leave(w);
    w.clock.advance(c.away);
    c.back(w);
    expectAllOwed(w, 1000 + c.credited);
    EXPECT_EQ(w.timerAuto().Times, c.credited);
    EXPECT_EQ(w.timerMelt().Times, c.credited);
    EXPECT_EQ(w.text("TimeSaver3"), c.stamp);
    EXPECT_EQ(w.text("TimeSaver2"), c.stamp);
    const std::string owed = text_form::write(1000 + c.credited);
    EXPECT_EQ(plain(w.record("ValueTimerSaver3"), "EncryptAuto8", -1, cipher_keys::kAutoOwed[7]), owed);
    EXPECT_EQ(plain(w.record("ValueTimerSaver2"), "EncryptSetTimer", -1, cipher_keys::kSetTimer), owed);
  }
}

// Leaving credits nothing: the time the game is played is not time away. A
// second notice of leaving keeps what is owed and moves the stamp.
TEST(AwayTimers, LeavingOnlyStamps) {
  GameWorld w;
  w.clock.set(kTen);
  w.start("timers");
  smeltRuns(w);
  setAllOwed(w, 7);
  w.clock.advance(90);
  w.engine->pause(true);
  expectAllOwed(w, 7);
  EXPECT_EQ(w.text("TimeSaver3"), "01/01/2027 10:01:30");
  EXPECT_EQ(w.text("TimeSaver2"), "01/01/2027 10:01:30");
  w.clock.advance(30);
  w.engine->pause(false);
  expectAllOwed(w, 37);
}

// With no stamp, or one that does not read back as a date and time (left by
// another build, or damaged), coming back credits nothing and starts a new
// stamp from which the next return measures; only the unreadable one is logged.
TEST(AwayTimers, WithoutAReadableStampComingBackOnlyStamps) {
  struct Case {
    const char* what;
    void (*put)(GameWorld&, const char* key);
    bool logged;
  } cases[] = {
      {"no stamp", [](GameWorld& w, const char* key) { w.store.deleteKey(Base64::Encode(key)); }, false},
      {"another form", [](GameWorld& w, const char* key) { w.put(key, "2027-01-01 10:00:00"); }, true},
      {"an impossible date", [](GameWorld& w, const char* key) { w.put(key, "02/29/2027 10:00:00"); }, true},
      {"an empty text", [](GameWorld& w, const char* key) { w.put(key, ""); }, true},
      {"an integer", [](GameWorld& w, const char* key) { w.store.setInt(Base64::Encode(key), 5); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameWorld w;
    w.clock.set({2027, 1, 1, 10, 0, 0, 0.25});
    w.start("timers");
    smeltRuns(w);
    w.engine->pause(true);
    for (const char* key : {"TimeSaver3", "TimeSaver2"}) c.put(w, key);
    setAllOwed(w, 7);
    w.log.take();

    w.clock.advance(60);
    w.engine->pause(false);
    expectAllOwed(w, 7);
    EXPECT_EQ(w.timerAuto().Times, 0);
    EXPECT_EQ(w.timerMelt().Times, 0);
    EXPECT_EQ(w.text("TimeSaver3"), "01/01/2027 10:01:00");
    EXPECT_EQ(w.text("TimeSaver2"), "01/01/2027 10:01:00");
    const auto lines = w.log.take();
    if (c.logged) {
      ASSERT_EQ(lines.size(), 2u);
      EXPECT_NE(lines[0].find("TimerAuto: the stamp \"TimeSaver3\""), std::string::npos) << lines[0];
      EXPECT_NE(lines[1].find("TimerMelt: the stamp \"TimeSaver2\""), std::string::npos) << lines[1];
    } else {
      EXPECT_TRUE(lines.empty());
    }

    w.engine->pause(true);
    w.clock.advance(2);
    w.engine->pause(false);
    expectAllOwed(w, 9.25);
  }
}

// A clock moved back (by hand, or by a change of time zone or summer time)
// puts the stamp in the future: coming back credits nothing and takes nothing
// owed away, and the stamp becomes now, so the next absence counts from
// there. A clock moved forward is credited: the game cannot tell it from
// time that passed.
TEST(AwayTimers, AClockMovedBackCreditsNothingAndTheNextAbsenceCountsFromNow) {
  struct Case {
    const char* what;
    LocalDateTime back;
    double credited;
  } cases[] = {
      {"back 1 hour", {2027, 1, 1, 9, 0, 0, 0}, 0},
      {"back 3 days", {2026, 12, 29, 10, 0, 0, 0}, 0},
      {"back to 2 January 1970", {1970, 1, 2, 0, 0, 0, 0}, 0},
      {"forward 10 years", {2037, 1, 1, 10, 0, 0, 0}, 3653.0 * 86400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameWorld w;
    w.clock.set(kTen);
    w.start("timers");
    smeltRuns(w);
    setAllOwed(w, 100);
    w.engine->pause(true);
    w.clock.set(c.back);
    w.log.take();
    w.engine->pause(false);
    expectAllOwed(w, 100 + c.credited);
    EXPECT_EQ(w.text("TimeSaver3"), formatDateTime(c.back));
    EXPECT_EQ(w.log.take().size(), c.credited > 0 ? 0u : 2u) << "a clock behind the stamp is logged";

    w.engine->pause(true);
    w.clock.advance(30);
    w.engine->pause(false);
    expectAllOwed(w, 130 + c.credited);
  }
}

// Builds that let a clock set back make the owed seconds negative stored
// them so: such a record, or one holding no number at all, owes nothing.
TEST(AwayTimers, NegativeOrEndlessOwedSecondsFromARecordOweNothing) {
  for (const char* stored : {"-3600", "-1.8E+09", "NaN", "Infinity"}) {
    SCOPED_TRACE(stored);
    GameWorld w;
    w.start("timers");
    Json autos = w.record("ValueTimerSaver3");
    autos["EncryptAuto1"] = B64X::Encrypt(stored, cipher_keys::kAutoOwed[0]);
    w.putRecord("ValueTimerSaver3", autos);
    w.putRecord("ValueTimerSaver2", Json{{"EncryptSetTimer", B64X::Encrypt(stored, cipher_keys::kSetTimer)}});
    w.start("timers");
    EXPECT_EQ(w.timerAuto().Auto1, 0);
    EXPECT_EQ(w.timerMelt().SetTime, 0);
  }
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
    if (c.running) smeltRuns(w);
    if (c.away) w.put("DontMelt", "MeltDownDont");
    w.clock.set(kTen);
    w.engine->pause(true);
    w.clock.advance(330);
    w.engine->pause(false);
    ASSERT_EQ(w.timerMelt().SetTime, c.running ? 330 : 0) << "time away is credited to a running smelt only";
    w.timerMelt().SetTime = 330;  // as when the smelt ends with time still owed
    w.sample().SampleTimer = 1;

    w.engine->frame(0.25);
    w.engine->frame(0.5);
    EXPECT_EQ(w.timerMelt().SetTime, c.running ? 330 : 0);
    EXPECT_EQ(w.sample().SampleTimer, c.away ? 1.75f : 1.0f);
  }
}

// SaveTime is a save during play: the owed seconds as they are, and the
// stamp, so that a game killed later is credited from here. TimerMelt's also
// keeps the frames the mining screen counted for a smelt away from its panel
// (never stored themselves) in the run's record.
TEST(AwayTimers, SaveTimeStoresTheOwedSecondsAndStamps) {
  GameWorld w;
  w.clock.set(kTen);
  w.start("timers");
  smeltRuns(w);
  for (int miner = 1; miner <= TimerAuto::kMiners; ++miner) w.timerAuto().owed(miner) = miner * 10 + 0.5;
  w.timerMelt().SetTime = 12.5;
  w.resource().TimerMelt = 40;
  w.sample().SampleTimer = 2;
  w.clock.advance(100);
  press(w, "TimerAuto", "SaveTime");
  press(w, "TimerMelt", "SaveTime");
  w.engine->frame(1.0 / 60);

  EXPECT_EQ(plain(w.record("ValueTimerSaver2"), "EncryptSetTimer", -1, cipher_keys::kSetTimer), "12.5");
  EXPECT_EQ(plain(w.record("ValueTimerSaver3"), "EncryptAuto8", -1, cipher_keys::kAutoOwed[7]), "80.5");
  EXPECT_EQ(w.text("TimeSaver2"), "01/01/2027 10:01:40");
  EXPECT_EQ(w.text("TimeSaver3"), "01/01/2027 10:01:40");
  EXPECT_EQ(w.resource().TimerMelt, 0);
  EXPECT_EQ(w.sample().SampleTimer, 42);
  EXPECT_EQ(plain(w.record("MeltDownData"), "EncryptSample", -1, cipher_keys::kSampleTimer), "42");

  w.clock.advance(5);
  w.start("timers");
  for (int miner = 1; miner <= TimerAuto::kMiners; ++miner)
    EXPECT_EQ(w.timerAuto().owed(miner), miner * 10 + 0.5 + 5);
  EXPECT_EQ(w.timerMelt().SetTime, 12.5 + 5);
  EXPECT_EQ(w.sample().SampleTimer, 42);
}

// The ore the miners dug and nobody collected goes with the owed seconds; a
// record from before it was kept loads whole, with none.
TEST(AwayTimers, TheOreNotCollectedIsKeptWithTheOwedSeconds) {
  GameWorld w;
  w.start("timers");
  w.timerAuto().Uncollected[0] = 14.75;
  w.timerAuto().Uncollected[21] = 5.5;
  w.engine->pause(true);
  w.start("timers");
  EXPECT_EQ(w.timerAuto().Uncollected[0], 14.75);
  EXPECT_EQ(w.timerAuto().Uncollected[21], 5.5);
  EXPECT_EQ(w.timerAuto().Uncollected[1], 0);

  Json old = w.record("ValueTimerSaver3");
  old.erase("EncryptUncollected");
  w.putRecord("ValueTimerSaver3", old);
  w.log.take();
  w.start("timers");
  EXPECT_EQ(w.timerAuto().Uncollected[0], 0);
  EXPECT_TRUE(w.log.take().empty());
}

TEST(AwayTimers, RecordsAreCompactJsonInFieldOrder) {
  GameWorld w;
  w.start("timers");
  press(w, "TimerAuto", "SaveTime");
  press(w, "TimerMelt", "SaveTime");
  w.engine->frame(1.0 / 60);

  struct Case {
    const char* record;
    std::vector<std::string> members;
  } cases[] = {
      {"ValueTimerSaver3",
       {"EncryptAuto1", "EncryptAuto2", "EncryptAuto3", "EncryptAuto4", "EncryptAuto5", "EncryptAuto6", "EncryptAuto7",
        "EncryptAuto8", "EncryptUncollected"}},
      {"ValueTimerSaver2", {"EncryptSetTimer"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(w.text(c.record).find_first_of(" \n"), std::string::npos) << w.text(c.record);
    const Json record = w.record(c.record);
    std::vector<std::string> members;
    for (const auto& [name, value] : record.items()) {
      members.push_back(name);
      EXPECT_TRUE(value.is_string() || (name == "EncryptUncollected" && value.size() == kOreCount)) << name;
    }
    EXPECT_EQ(members, c.members);
  }
  EXPECT_EQ(plain(w.record("ValueTimerSaver3"), "EncryptAuto1", -1, cipher_keys::kAutoOwed[0]), "0");
}

}  // namespace
}  // namespace deepore::testing
