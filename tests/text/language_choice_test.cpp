// Choosing the language: the starting language from the device or the stored
// choice, the two carousels and their arrows, the language key, and files
// that cannot be installed.
#include <gtest/gtest.h>

#include "core/economy/shop_helper.h"
#include "core/mining/game.h"
#include "core/mining/random_object.h"
#include "text_world.h"

namespace deepore::testing {
namespace {

// Device names match exactly: "Russian" gives ru_RU, while "russian" falls through to en_US. An
// empty name and "Unknown" are rows of their own and give hi_IN, not the English fallback.
TEST(StartingLanguage, TheDeviceLanguageChoosesItsRowOrEnglish) {
  const struct Case {
    const char* device;
    const char* file;
  } cases[] = {
      {"Russian", "ru_RU"},   {"Ukrainian", "ru_RU"},          {"Belarusian", "ru_RU"},
      {"English", "en_US"},   {"German", "de_DE"},             {"Spanish", "es_ES"},
      {"Italian", "it_IT"},   {"ChineseSimplified", "zh_CN"},  {"ChineseTraditional", "zh_CN"},
      {"Chinese", "zh_CN"},   {"Korean", "ko_KR"},             {"Polish", "pl_PL"},
      {"Finnish", "fil"},     {"Filipino", "fil"},             {"Tagalog", "fil"},
      {"French", "fr_CA"},    {"Unknown", "hi_IN"},            {"", "hi_IN"},
      {"Swedish", "sv_SE"},   {"Japanese", "ja_JP"},
      // Languages the game has no texts for start in English rather than blank.
      {"Portuguese", "en_US"}, {"Turkish", "en_US"},           {"russian", "en_US"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("device language \"") + c.device + "\"");
    // A new world for each case, so no language key stored by the case before can decide the
    // start.
    TextWorld w;
    w.start("first", c.device);
    const int L = languageOfFile(c.file);
    EXPECT_EQ(w.languageShown(), c.file);
    // The whole list of keys is compared: the starting language is recorded at once, under its own
    // key and no other.
    EXPECT_EQ(w.languageKeys(), std::vector<std::string>{TextWorld::keyOf(L)});
    EXPECT_EQ(lookOf(w.choice().carousel()), fullLook(L));
    w.frame();
    EXPECT_EQ(w.choice().UIText[0].text(), tag(c.file, "ChoiceScene", 0));
  }
}

// The same arrow rules on both carousels: the first scene's (Russian.SwichButton)
// and the settings panel's (SettingsSample.SwichLanguage).
TEST(LanguageCarousel, ShowsTheChosenLanguageWithItsArrows) {
  // In a Look the third list holds the next arrows shown and the fourth the back arrows. From
  // English to Russian the first two lists move to 0, but next arrow 1 and back arrow 0 stay. From
  // German to Japanese next arrow 2 stays, and the back arrow becomes 11, the row before 12.
  const struct Case {
    const char* name;
    const char* device;  // the language shown before the switch
    const char* to;
    Look look;
  } cases[] = {
      {"a neighbour", "English", "de_DE", fullLook(2)},
      {"English to Russian keeps the English arrows", "English", "ru_RU", {{0}, {0}, {1}, {0}}},
      {"Japanese hides every back arrow but the last and keeps the next arrow", "German", "ja_JP",
       {{12}, {12}, {2}, {11}}},
      {"back from Japanese", "Japanese", "sv_SE", fullLook(11)},
  };
  // Both carousels go through the same four cases with the same expected looks, so a rule changed
  // for one of them alone fails here.
  for (bool settings : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(settings ? "settings panel: " : "first scene: ") + c.name);
      TextWorld w;
      w.start("first", c.device);
      if (settings) {
        w.load("mining");
        w.frame();
        // The look after a switch depends on the arrows shown before it, so the case means
        // something only if the panel starts from the full look of the stored language.
        ASSERT_EQ(lookOf(w.settingsPanel().carousel()), fullLook(languageOfDevice(c.device)))
            << "the panel shows the stored language from its first frame";
        w.press("SettingsSample", "SwichLanguage", std::string(c.to));
        EXPECT_EQ(lookOf(w.settingsPanel().carousel()), c.look);
      } else {
        w.press("Russian", "SwichButton", std::string(c.to));
        EXPECT_EQ(lookOf(w.choice().carousel()), c.look);
      }
      EXPECT_EQ(w.languageShown(), c.to);
      EXPECT_EQ(w.languageKeys(), std::vector<std::string>{TextWorld::keyOf(languageOfFile(c.to))});
    }
  }
}

// A switch to Russian leaves the arrows alone, so both carousels must start
// with Russian's own arrow.
TEST(LanguageCarousel, RussianStartsWithItsNextArrowOnBothCarousels) {
  TextWorld w;
  w.start("first", "Belarusian");
  // Belarusian starts in ru_RU, row 0: its next arrow 0 is shown, and the list of back arrows is
  // empty because no row comes before it.
  EXPECT_EQ(lookOf(w.choice().carousel()), (Look{{0}, {0}, {0}, {}}));
  w.load("mining");
  w.frame();
  EXPECT_EQ(lookOf(w.settingsPanel().carousel()), (Look{{0}, {0}, {0}, {}}));
}

TEST(LanguageKey, ExactlyOneExistsAfterAnyChoice) {
  TextWorld w;
  // Two keys left behind (an old build): the first in carousel order wins.
  w.store.setString(languageKey(12).encoded(), "ja_JP");
  // Stored after key 12 and with a text that names no language, yet German is shown: the key's row
  // decides, not the order of storing or the stored value.
  w.store.setString(languageKey(2).encoded(), "something else");
  w.start("first", "Korean");
  EXPECT_EQ(w.languageShown(), "de_DE");
  // The start also removes the losing key 12, so the next start finds a single choice.
  EXPECT_EQ(w.languageKeys(), std::vector<std::string>{TextWorld::keyOf(2)});

  const struct Step {
    const char* component;
    const char* operation;
    const char* file;
  } steps[] = {
      {"Russian", "SwichButton", "fil"},
      {"Russian", "SwichButton", "ru_RU"},
      {"SettingsSample", "SwichLanguage", "hi_IN"},
      {"SettingsSample", "SwichLanguage", "hi_IN"},
      {"SettingsSample", "SwichLanguage", "en_US"},
  };
  // The steps run in one world, each on the key left by the step before. hi_IN comes twice to show
  // that choosing the current language again neither drops its key nor adds another.
  for (const Step& step : steps) {
    SCOPED_TRACE(std::string(step.component) + " to " + step.file);
    // The settings panel is used in the mining scene; the scene is loaded at the first settings
    // step and kept for the later ones.
    if (std::string(step.component) == "SettingsSample" && w.engine->sceneName() != "mining") w.load("mining");
    w.press(step.component, step.operation, std::string(step.file));
    EXPECT_EQ(w.languageKeys(), std::vector<std::string>{TextWorld::keyOf(languageOfFile(step.file))});
  }
}

TEST(LanguageSwitch, ShowsOnTheNextFramesLabelsOfAnOpenScreen) {
  TextWorld w;
  w.start("first", "English");
  w.frame();
  w.press("Russian", "SwichButton", std::string("ja_JP"));
  // There is no frame() call between the press and this check: the labels already hold the new
  // texts.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(w.choice().UIText[i].text(), tag("ja_JP", "ChoiceScene", i));

  w.load("mining");
  w.press("Game", "Settings");
  // The labels below have to belong to a screen that is open during the switch, so the test ends
  // here if the panel did not open.
  ASSERT_TRUE(w.get<Game>("Game").SettingsPanel.isActive());
  EXPECT_EQ(w.settingsPanel().UIText[0].text(), tag("ja_JP", "SampleText", 27));
  w.press("SettingsSample", "SwichLanguage", std::string("de_DE"));
  // The panel's four labels take SampleText entries 27 to 30 in order: label 0 shows entry 27,
  // label 3 entry 30.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(w.settingsPanel().UIText[i].text(), tag("de_DE", "SampleText", 27 + i));
  EXPECT_EQ(w.get<Game>("Game").TextUI[0].text(), tag("de_DE", "SampleText", 23));
  // This label joins a translated text and a number, so a switch has to rebuild it with the number
  // kept: entry 22 followed by "1.0".
  EXPECT_EQ(w.get<Game>("Game").PowerStatistics.text(), tag("de_DE", "SampleText", 22) + "1.0");
  EXPECT_EQ(w.get<RandomObject>("RandomObject").StonesNamed[0].text(), tag("de_DE", "SampleText", 0));
  EXPECT_EQ(w.get<ShopHelper>("ShopHelper").NamedPick[21].text(), tag("de_DE", "ShopSample", 21));
}

// The mend of the first scene: a stored choice survives a restart even when
// the device language changed meanwhile; only a choice whose file cannot be
// installed gives way to the device language.
TEST(StartingLanguage, AStoredChoiceWinsOverTheDeviceLanguage) {
  // Run in both environments because they install differently: a phone build answers a request for
  // a language in a later frame.
  for (RunEnvironment environment : {RunEnvironment::Development, RunEnvironment::Phone}) {
    SCOPED_TRACE(environment == RunEnvironment::Phone ? "phone build" : "development build");
    TextWorld w;
    w.start("first", "English", environment);
    w.frame();
    w.press("Russian", "SwichButton", std::string("de_DE"));
    w.frame();
    ASSERT_EQ(w.languageShown(), "de_DE");

    // The same world starts again with its store kept, so the German key from the first run meets
    // a device that now says Japanese.
    w.start("first", "Japanese", environment);
    w.frame();
    EXPECT_EQ(w.languageShown(), "de_DE");
    EXPECT_EQ(lookOf(w.choice().carousel()), fullLook(2));
    EXPECT_EQ(w.languageKeys(), std::vector<std::string>{TextWorld::keyOf(2)});

    // The German key is still stored, but its file no longer parses, so the start has to fall back
    // to the device language and replace the key.
    w.files.files["Languages/de_DE.json"] = "{ broken";
    w.start("first", "Japanese", environment);
    w.frame();
    // A second frame, since on the phone the failed German file and the Japanese one after it may
    // each need a frame.
    w.frame();
    EXPECT_EQ(w.languageShown(), "ja_JP");
    EXPECT_EQ(lookOf(w.choice().carousel()), fullLook(12));
    EXPECT_EQ(w.languageKeys(), std::vector<std::string>{TextWorld::keyOf(12)});
    // One line for the one broken file: the failure is not logged again on the second frame.
    EXPECT_EQ(w.languageLog().size(), 1u);
  }
}

TEST(LanguageSwitch, AFileThatCannotBeInstalledChangesNothing) {
  Json shortTable = taggedFile("de_DE");
  // Still valid JSON, but one entry shorter, so this case gets past the parser and is refused for
  // the table's length.
  shortTable["TrainingSample"].erase(19);
  const struct Case {
    const char* name;
    std::optional<std::string> file;  // nothing: the file is missing
  } cases[] = {
      {"missing", std::nullopt},
      {"not JSON", std::string("de_DE")},
      {"a table too short", shortTable.dump()},
  };
  for (bool settings : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(settings ? "settings panel: " : "first scene: ") + c.name);
      TextWorld w;
      if (c.file)
        w.files.files["Languages/de_DE.json"] = *c.file;
      else
        w.files.files.erase("Languages/de_DE.json");
      w.start("first", "English");
      if (settings) w.load("mining");
      w.frame();
      const LanguageCarousel carousel = settings ? w.settingsPanel().carousel() : w.choice().carousel();
      const Look before = lookOf(carousel);
      // Takes the lines logged so far, so that the count after the switch covers the switch alone.
      w.languageLog();

      if (settings)
        w.press("SettingsSample", "SwichLanguage", std::string("de_DE"));
      else
        w.press("Russian", "SwichButton", std::string("de_DE"));
      w.frame();
      EXPECT_EQ(w.languageShown(), "en_US");
      EXPECT_EQ(lookOf(carousel), before);
      EXPECT_EQ(w.languageKeys(), std::vector<std::string>{TextWorld::keyOf(1)});
      const std::vector<std::string> lines = w.languageLog();
      // Has to end the test on failure, because the next lines read lines[0].
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find("Languages/de_DE.json"), std::string::npos) << lines[0];
      EXPECT_NE(lines[0].find("the current texts stay"), std::string::npos) << lines[0];
    }
  }
}

// Near misses of real names: "EN_US" differs only in case, "en_US " only by a space at the end,
// and "Languages/en_US" by its folder. A name has to equal a known file name exactly.
TEST(LanguageSwitch, AnUnknownFileNameChangesNothingAndReadsNoFile) {
  for (const char* name : {"xx_XX", "EN_US", "en_US ", "", "../settings", "Languages/en_US"}) {
    SCOPED_TRACE(std::string("\"") + name + "\"");
    TextWorld w;
    w.start("first", "German");
    w.frame();
    const Look before = lookOf(w.choice().carousel());
    // The start has read the German file, so the list is emptied to leave only what the three
    // operations read.
    w.files.reads.clear();
    for (const char* operation : {"SwichButton", "SwichLang", "LoadLocolazion"}) w.press("Russian", operation, std::string(name));
    w.frame();
    // No read at all shows that the name is refused before a file is looked for, not after a
    // failed read.
    EXPECT_TRUE(w.files.reads.empty());
    EXPECT_EQ(w.languageShown(), "de_DE");
    EXPECT_EQ(lookOf(w.choice().carousel()), before);
    EXPECT_EQ(w.languageKeys(), std::vector<std::string>{TextWorld::keyOf(2)});
  }
}

// The phone build asks for the file and installs it in a later frame; the
// carousel and the key follow the installation, not the press.
TEST(PhoneBuild, TheLanguageIsInstalledOnALaterFrame) {
  TextWorld w;
  w.start("first", "German", RunEnvironment::Phone);
  EXPECT_EQ(w.lang().SampleText[0], "") << "nothing installed at creation";
  EXPECT_TRUE(w.languageKeys().empty());
  // A default Look has four empty lists: no row and no arrow is shown yet.
  EXPECT_EQ(lookOf(w.choice().carousel()), Look{}) << "nothing shown until a language is installed";
  w.frame();
  EXPECT_EQ(w.languageShown(), "de_DE");
  EXPECT_EQ(lookOf(w.choice().carousel()), fullLook(2));
  EXPECT_EQ(w.languageKeys(), std::vector<std::string>{TextWorld::keyOf(2)});

  w.press("Russian", "SwichButton", std::string("ja_JP"));
  EXPECT_EQ(w.languageShown(), "de_DE") << "the request is answered in a later frame";
  EXPECT_EQ(lookOf(w.choice().carousel()), fullLook(2));
  w.frame();
  EXPECT_EQ(w.languageShown(), "ja_JP");
  // The same look as for German to Japanese in the carousel cases: next arrow 2 is left over from
  // German, though the switch finished a frame later.
  EXPECT_EQ(lookOf(w.choice().carousel()), (Look{{12}, {12}, {2}, {11}}));
  EXPECT_EQ(w.languageKeys(), std::vector<std::string>{TextWorld::keyOf(12)});

  // Two requests close together: the later one wins.
  w.press("Russian", "LoadLocolazion", std::string("sv_SE"));
  // Both requests are made before a frame runs, so one frame has to settle them, and the Swedish
  // answer must not replace the Italian one.
  w.press("Russian", "LoadLocolazion", std::string("it_IT"));
  w.frame();
  EXPECT_EQ(w.languageShown(), "it_IT");
  EXPECT_EQ(w.languageKeys(), std::vector<std::string>{TextWorld::keyOf(12)}) << "LoadLocolazion alone records nothing";

  // A load started on the settings panel finishes after the player left it.
  w.load("mining");
  w.press("SettingsSample", "SwichLanguage", std::string("ko_KR"));
  // Loading the scene again replaces the panel that made the request; the language and its key
  // must still be set when the answer comes.
  w.load("mining");
  w.frame();
  EXPECT_EQ(w.languageShown(), "ko_KR");
  EXPECT_EQ(w.languageKeys(), std::vector<std::string>{TextWorld::keyOf(6)});
  // The new panel's carousel is checked only after one more frame, while the language and key are
  // right in the frame that installs them.
  w.frame();
  EXPECT_EQ(lookOf(w.settingsPanel().carousel()), fullLook(6));

  // A broken file, in the phone build too, changes nothing.
  w.files.files["Languages/pl_PL.json"] = "[]";
  w.languageLog();
  w.press("SettingsSample", "SwichLanguage", std::string("pl_PL"));
  w.frame();
  // One more frame, to show that the refused file is neither installed late nor logged a second
  // time.
  w.frame();
  EXPECT_EQ(w.languageShown(), "ko_KR");
  EXPECT_EQ(w.languageKeys(), std::vector<std::string>{TextWorld::keyOf(6)});
  EXPECT_EQ(w.languageLog().size(), 1u);
}

// One screen is opened in Japanese and the other after the switch to hi_IN. The exact list shows
// that each press opens one screen and the switch opens none.
TEST(SettingsPanel, LeaderboardAndAchievementsOpenTheServiceScreensInAnyLanguage) {
  TextWorld w;
  w.start("first", "Japanese");
  w.load("mining");
  w.frame();
  w.press("SettingsSample", "ShowLeaderboard");
  w.press("SettingsSample", "SwichLanguage", std::string("hi_IN"));
  w.press("SettingsSample", "ShowAchivemants");
  EXPECT_EQ(w.gameService.screens(), (std::vector<std::string>{"leaderboards", "achievements"}));
}

}  // namespace
}  // namespace deepore::testing
