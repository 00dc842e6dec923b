/*
 * Keeps the settings panel in step with the language key by reading it from the store again every
 * frame.
 */
#include "core/text/settings_sample.h"

#include "core/text/sample_text.h"
#include "platform/game_service.h"

namespace deepore {

void SettingsSample::onCreate() {
  const int stored = storedLanguage(store());
  carousel().hideAll();
  carousel().show(stored >= 0 ? stored : 0, ArrowRule::Full);
}

void SettingsSample::onFrame() {
  GetSettings();
  const Language& texts = shownLanguage(Texts);
  for (std::size_t i = 0; i < UIText.size(); ++i)
    UIText[i].setText(entry(texts.SampleText, sample_text::kSettingsCaptions + i));
}

void SettingsSample::SwichLanguage(std::string fileName) {
  // On a phone switchLanguage only starts the load and returns false, so the carousel stays put
  // here; GetSettings moves it in a later frame, once the load has recorded the key.
  if (Texts && Texts->switchLanguage(fileName)) carousel().show(languageOfFile(fileName), ArrowRule::KeepAtRussian);
}

void SettingsSample::GetSettings() { carousel().show(storedLanguage(store()), ArrowRule::KeepAtRussian); }

void SettingsSample::ShowLeaderboard() { gameService().showLeaderboards(); }

void SettingsSample::ShowAchivemants() { gameService().showAchievements({}); }

}  // namespace deepore
