// The start screen's sign-in: the set-up, the result panel for each result,
// "TrueSignIn", the 2-second routine of each result and the consent pass it
// runs; answers that come after the screen is gone.
#include <gtest/gtest.h>

#include "services_world.h"

namespace deepore::testing {
namespace {

TEST(SignIn, TheScreenSetsTheServiceUpAndAsksOnce) {
  ServicesWorld w;
  w.start("signin");
  EXPECT_EQ(w.game.setUps(), 1);
  EXPECT_TRUE(w.game.debugLogging());
  EXPECT_TRUE(w.game.active());
  ASSERT_EQ(w.game.attempts().size(), 1u);
  EXPECT_EQ(w.game.attempts()[0].mode, SignInMode::CanPromptOnce);
  EXPECT_EQ(w.signIn().ConnectButton.text(), "Sign in");
  EXPECT_FALSE(w.signIn().Checker.isActive());
}

// A failure, then a success: each fills the one panel, each runs the consent
// pass; the success stores "TrueSignIn" again and hides the offline objects.
TEST(SignIn, EachResultFillsThePanelAndRunsTheConsentPass) {
  struct Step {
    bool ok;
    const char* title;
    const char* line;
  };
  const Step steps[] = {{false, "Not signed in", "Playing offline"},
                        {true, "Signed in", "Welcome back"},
                        {false, "Not signed in", "Playing offline"}};
  ServicesWorld w;
  w.start("signin");
  GoogleServices& g = w.signIn();
  int consentPasses = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.title);
    if (consentPasses > 0) {
      w.engine->queuePress("GoogleServices", "SingnClick", {}, nullptr);
      w.frame();
    }
    ASSERT_TRUE(w.game.answerSignIn(step.ok));
    ++consentPasses;
    EXPECT_EQ(g.TextAutentificate.text(), step.title);
    EXPECT_EQ(g.Login.text(), step.line);
    EXPECT_TRUE(g.Checker.isActive());
    EXPECT_TRUE(g.Masks.isActive());
    for (Widget* offline : {&g.Mask1, &g.Mask2, &g.Connection}) EXPECT_EQ(offline->isActive(), !step.ok);
    EXPECT_EQ(w.has("TrueSignIn"), step.ok);
    EXPECT_TRUE((step.ok ? g.SoundSuccess : g.SoundDenie).isPlaying());
    EXPECT_EQ(w.consent.requestKeys().size(), static_cast<std::size_t>(consentPasses));
    EXPECT_EQ(w.ads.initializations().size(), static_cast<std::size_t>(consentPasses));
  }
  EXPECT_EQ(w.store.getString(Base64::Encode("TrueSignIn")), "") << "the last result failed";
}

// Two results one second apart: each starts its own routine, so the panel
// and the start screen's mask go 2 s after the first, though the second is
// later; the second result's routine hides them again.
TEST(SignIn, TwoResultsInQuickSuccession) {
  ServicesWorld w;
  w.start("signin");
  GoogleServices& g = w.signIn();
  w.engine->queuePress("GoogleServices", "SingnClick", {}, nullptr);
  w.frame();
  ASSERT_EQ(w.game.attempts().size(), 2u);
  EXPECT_TRUE(w.game.attempts()[0].prompted);
  EXPECT_FALSE(w.game.attempts()[1].prompted) << "the prompt shows at most once";

  ASSERT_TRUE(w.game.answerSignIn(true));
  w.run(1.0);
  ASSERT_TRUE(w.game.answerSignIn(false));
  EXPECT_FALSE(w.has("TrueSignIn"));
  EXPECT_EQ(w.ads.initializations().size(), 2u);
  w.run(1.1);
  EXPECT_FALSE(g.Checker.isActive()) << "hidden 2 s after the first result";
  EXPECT_FALSE(g.Masks.isActive());
  EXPECT_FALSE(g.PlayMask.isActive());

  g.Checker.setActive(true);  // the second result's routine still ends
  w.run(1.0);
  EXPECT_FALSE(g.Checker.isActive());
  EXPECT_FALSE(w.game.answerSignIn(true)) << "no third attempt was made";
}

// An answer after the screen is gone or the process restarted reaches no one.
TEST(SignIn, AnAnswerAfterTheScreenIsGoneDoesNothing) {
  ServicesWorld w;
  w.start("signin");
  w.engine->load("first");
  w.frame();
  EXPECT_TRUE(w.game.answerSignIn(true));
  EXPECT_FALSE(w.has("TrueSignIn"));
  EXPECT_TRUE(w.ads.initializations().empty());

  w.start("signin");
  w.start("first");
  EXPECT_FALSE(w.game.answerSignIn(true)) << "the restart dropped the waiting attempt";
}

TEST(SignIn, TheScreenButtonsOpenTheServiceScreens) {
  ServicesWorld w;
  w.start("signin");
  w.engine->queuePress("GoogleServices", "ShowLeader", {}, nullptr);
  w.engine->queuePress("GoogleServices", "ShowAchive", {}, nullptr);
  w.frame();
  EXPECT_EQ(w.game.screens(), (std::vector<std::string>{"leaderboards", "achievements"}));
}

// The stand-in's own record: best depth per leaderboard, each achievement
// unlocked once.
TEST(LocalGameService, KeepsTheBestScoreAndEachUnlockOnce) {
  LocalGameService s;
  for (int64_t depth : {5, 12, 7}) s.reportScore(depth, "depth", {});
  s.reportScore(3, "other", {});
  s.reportProgress("a", 100, {});
  s.reportProgress("b", 50, {});
  s.reportProgress("a", 100, {});
  EXPECT_EQ(s.best().at("depth"), 12);
  EXPECT_EQ(s.best().at("other"), 3);
  EXPECT_EQ(s.unlocked(), (std::vector<std::string>{"a"}));
  EXPECT_EQ(s.achievements().size(), 3u) << "every report is kept as received";
}

// A long game reports its depth at every break: the stand-in keeps the latest
// reports only, and still the best score and every unlock.
TEST(LocalGameService, KeepsOnlyTheLatestReportsOfALongGame) {
  LocalGameService s;
  const int64_t reports = LocalGameService::kKeptReports + 500;
  for (int64_t depth = 1; depth <= reports; ++depth) {
    s.reportScore(depth == 10 ? reports * 2 : depth, "depth", {});
    s.reportProgress(depth == 1 ? "first" : "later", depth == 1 ? 100 : 1, {});
  }
  ASSERT_EQ(s.scores().size(), LocalGameService::kKeptReports);
  EXPECT_EQ(s.scores().front().score, 501) << "the oldest kept";
  EXPECT_EQ(s.scores().back().score, reports);
  EXPECT_EQ(s.best().at("depth"), reports * 2) << "from a report no longer kept";
  ASSERT_EQ(s.achievements().size(), LocalGameService::kKeptReports);
  EXPECT_EQ(s.achievements().front().achievement, "later");
  EXPECT_EQ(s.unlocked(), (std::vector<std::string>{"first"}));
}

}  // namespace
}  // namespace deepore::testing
