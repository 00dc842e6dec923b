#include "core/text/settings_sample.h"

#include "platform/game_service.h"

namespace deepore {

namespace {
constexpr std::size_t kFirstCaption = 27;  // SampleText 27..30: the panel's four captions
}

void SettingsSample::onCreate() {
  const int stored = storedLanguage(store());
  carousel().hideAll();
  carousel().show(stored >= 0 ? stored : 0, ArrowRule::Full);
}

void SettingsSample::onFrame() {
  GetSettings();
  const Language& texts = shownLanguage(Texts);
  for (std::size_t i = 0; i < UIText.size(); ++i) UIText[i].setText(entry(texts.SampleText, kFirstCaption + i));
}

void SettingsSample::SwichLanguage(std::string fileName) {
  if (Texts && Texts->switchLanguage(fileName)) carousel().show(languageOfFile(fileName), ArrowRule::KeepAtRussian);
}

void SettingsSample::GetSettings() { carousel().show(storedLanguage(store()), ArrowRule::KeepAtRussian); }

void SettingsSample::ShowLeaderboard() { gameService().showLeaderboards(); }

void SettingsSample::ShowAchivemants() { gameService().showAchievements({}); }

}  // namespace deepore
