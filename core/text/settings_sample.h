// SettingsSample: the settings panel of the mining screen. It shows the
// stored language on its own carousel every frame, switches the language
// through the process-wide loaders (so a load finishes even if the player
// leaves the screen), and opens the game service's leaderboard and
// achievements screens.
#pragma once

#include <array>
#include <string>

#include "core/text/language.h"
#include "core/text/language_carousel.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

class SettingsSample : public Component {
 public:
  std::array<Widget, kLanguageCount> ImgLang;
  std::array<Label, 4> UIText;
  std::array<Widget, kLanguageCount> ChoiceLang;
  std::array<Widget, kLanguageCount - 1> ButtonNext;
  std::array<Widget, kLanguageCount - 1> ButtonBack;
  Russian* Texts = nullptr;  // the current language and its loaders

  // The starting look: the stored language (Russian when none is) with its
  // arrows, so that the every-frame refresh, which leaves the arrows alone for
  // Russian, never starts from arrows of another language.
  void onCreate() override;
  // GetSettings, then UIText[0..3] show SampleText[27..30].
  void onFrame() override;

  // Bound to the arrows: as the first scene's switch.
  void SwichLanguage(std::string fileName);
  // Shows the stored language; with no language key stored nothing changes.
  void GetSettings();
  void ShowLeaderboard();
  void ShowAchivemants();

  LanguageCarousel carousel() { return {ImgLang, ChoiceLang, ButtonNext, ButtonBack}; }

  template <class V>
  void describe(V& v) {
    v.field("ImgLang", ImgLang);
    v.field("UIText", UIText);
    v.field("ChoiceLang", ChoiceLang);
    v.field("ButtonNext", ButtonNext);
    v.field("ButtonBack", ButtonBack);
    v.field("Texts", Texts);
    v.op("SwichLanguage", &SettingsSample::SwichLanguage);
    v.op("GetSettings", &SettingsSample::GetSettings);
    v.op("ShowLeaderboard", &SettingsSample::ShowLeaderboard);
    v.op("ShowAchivemants", &SettingsSample::ShowAchivemants);
  }
};

}  // namespace deepore
