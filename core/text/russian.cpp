// Russian: installing language files and recording the choice.
//
// A language is shown and recorded only once its file is installed, so the
// carousels, the language key and the texts always name the same language: a
// file that is missing or broken changes none of them. At first-scene creation
// a stored choice wins over the device language; if its file cannot be
// installed, the device language decides after all.
#include "core/state/base64.h"
#include "core/state/keys.h"
#include "core/text/language.h"
#include "core/text/language_file.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/store.h"

namespace deepore {

void Russian::onFrame() {
  if (!UI) return;
  for (std::size_t i = 0; i < UI->UIText.size(); ++i) UI->UIText[i].setText(entry(Lang.ChoiceScene, i));
}

void Russian::openChoiceScreen(English& screen) {
  UI = &screen;
  std::vector<Pick> picks;
  const int stored = storedLanguage(store());
  if (stored >= 0) picks.push_back({stored, true, ArrowRule::Full});
  const int device = languageOfDevice(deviceLanguage());
  if (device != stored) picks.push_back({device, true, ArrowRule::Full});
  loadFirstOf(std::move(picks));
}

void Russian::closeChoiceScreen(const English& screen) {
  if (UI == &screen) UI = nullptr;
}

void Russian::SwichButton(std::string fileName) {
  const int language = languageOrLog(fileName);
  if (language >= 0) loadFirstOf({{language, true, ArrowRule::KeepAtRussian}});
}

bool Russian::switchLanguage(std::string_view fileName) {
  const int language = languageOrLog(fileName);
  return language >= 0 && loadFirstOf({{language, true, std::nullopt}});
}

void Russian::SwichLang(std::string fileName) {
  const int language = languageOrLog(fileName);
  if (language >= 0) loadFirstOf({{language, false, std::nullopt}});
}

void Russian::LoadLocolazion(std::string fileName) {
  const int language = languageOrLog(fileName);
  if (language >= 0) requestFirstOf({{language, false, std::nullopt}});
}

void Russian::KeyCreate(std::string_view key1, std::string_view key2) {
  for (int language = 0; language < kLanguageKeys; ++language) store().deleteKey(languageKey(language).encoded());
  store().setString(Base64::Encode(key1), key2);
}

int Russian::languageOrLog(std::string_view fileName) {
  // Only the 13 shipped names reach the file system.
  const int language = languageOfFile(fileName);
  if (language < 0) log().write("language: no language has the file name \"" + std::string(fileName) + "\"; nothing changes");
  return language;
}

bool Russian::loadFirstOf(std::vector<Pick> picks) {
  if (runEnvironment() == RunEnvironment::Phone) {
    requestFirstOf(std::move(picks));
    return false;
  }
  for (const Pick& pick : picks) {
    if (install(pick.language, files().read(languageFilePath(pick.language)))) {
      installed(pick);
      return true;
    }
  }
  return false;
}

// One routine per load, owned by this process-wide component, so it outlives
// the screen that started it. Requests are answered in a later frame; each
// step looks once per frame. Two loads started close together install in the
// order they complete: the later one wins.
void Russian::requestFirstOf(std::vector<Pick> picks) {
  struct Load {
    std::vector<Pick> picks;
    std::size_t next = 0;
    std::shared_ptr<const FileRequest> request;
  };
  startRoutine([this, load = Load{std::move(picks), 0, nullptr}]() mutable -> Wait {
    if (load.request) {
      if (!load.request->done()) return Wait::nextFrame();
      const Pick& pick = load.picks[load.next];
      if (install(pick.language, load.request->text())) {
        installed(pick);
        return Wait::done();
      }
      load.request.reset();
      ++load.next;
    }
    if (load.next >= load.picks.size()) return Wait::done();
    load.request = requestFile(languageFilePath(load.picks[load.next].language));
    return Wait::nextFrame();
  });
}

bool Russian::install(int language, const std::optional<std::string>& text) {
  const std::string path = languageFilePath(language);
  if (!text) {
    log().write("language: " + path + " is missing or cannot be read; the current texts stay");
    return false;
  }
  std::string why;
  std::optional<Language> parsed = parseLanguage(*text, why);
  if (!parsed) {
    log().write("language: " + path + " " + why + "; the current texts stay");
    return false;
  }
  Lang = std::move(*parsed);
  installed_ = language;
  return true;
}

std::string_view Russian::installedLanguage() const {
  return installed_ < 0 ? std::string_view{} : kLanguages[static_cast<std::size_t>(installed_)].fileName;
}

void Russian::installed(const Pick& pick) {
  if (pick.carousel && UI) UI->carousel().show(pick.language, *pick.carousel);
  if (pick.record)
    KeyCreate(languageKey(pick.language).name(), kLanguages[static_cast<std::size_t>(pick.language)].fileName);
}

}  // namespace deepore
