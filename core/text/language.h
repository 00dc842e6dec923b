// The texts of the current language, read by every screen at the moment it
// shows them, and the language choice of the first scene.
//
// Russian is a process-wide component: it holds the current language
// (`Russian.Lang`) for every scene, and it is also the first scene's language
// choice, whose carousel `English` joins it while that scene is loaded. So the
// game's one name `Russian` means the same thing in every scene: the driver's
// `get Russian.Lang.SampleText[22]` and `press Russian.SwichButton en_US` both
// reach it, and a load it starts survives a scene change.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/language_carousel.h"
#include "core/text/language_list.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace deepore {

// A new record has every table at its size with empty entries; a language
// file replaces each table with its own list, which may be longer.
struct Language {
  using Table = std::vector<std::string>;
  Table ChoiceScene = Table(3);
  Table StartText = Table(6);
  Table SampleText = Table(34);
  Table ShopSample = Table(28);
  Table MeltSample = Table(128);
  Table InfoSample = Table(9);
  Table AutoSample = Table(24);
  Table TrainingSample = Table(20);
  Table PerkText = Table(107);
  Table AwaySample = Table(12);

  template <class V>
  void describe(V& v) {
    v.field("ChoiceScene", ChoiceScene);
    v.field("StartText", StartText);
    v.field("SampleText", SampleText);
    v.field("ShopSample", ShopSample);
    v.field("MeltSample", MeltSample);
    v.field("InfoSample", InfoSample);
    v.field("AutoSample", AutoSample);
    v.field("TrainingSample", TrainingSample);
    v.field("PerkText", PerkText);
    v.field("AwaySample", AwaySample);
  }
};

class Russian;

// The first scene's language carousel and captions. Its creation is the first
// scene's: it then asks its controller to choose the starting language, and
// it leaves the controller when the scene goes.
class English : public Component {
 public:
  std::array<Widget, kLanguageCount> Img;
  std::array<Label, 3> UIText;
  std::array<Widget, kLanguageCount> ChoiceLang;
  std::array<Widget, kLanguageCount - 1> ButtonNext;
  std::array<Widget, kLanguageCount - 1> ButtonBack;
  Russian* Choice = nullptr;  // the controller it shows; wired by the scene

  ~English() override;
  void onCreate() override;

  LanguageCarousel carousel() { return {Img, ChoiceLang, ButtonNext, ButtonBack}; }

  template <class V>
  void describe(V& v) {
    v.field("Img", Img);
    v.field("UIText", UIText);
    v.field("ChoiceLang", ChoiceLang);
    v.field("ButtonNext", ButtonNext);
    v.field("ButtonBack", ButtonBack);
    v.field("Choice", Choice);
  }
};

class Russian : public Component {
 public:
  English* UI = nullptr;  // the first scene's carousel, while that scene is loaded
  Language Lang;          // starts empty: texts read before any file is installed are empty

  // UI.UIText[0..2] show ChoiceScene[0..2].
  void onFrame() override;

  // Bound to the first scene's arrows: loads the language of that file and,
  // once it is installed, shows it and records it. An unknown name changes nothing.
  void SwichButton(std::string fileName);
  // Reads, parses and installs the language file at once (development build);
  // in the phone build, whose files may still be on their way, as LoadLocolazion.
  void SwichLang(std::string fileName);
  // The same through a file request, installed in a later frame (phone build).
  void LoadLocolazion(std::string fileName);
  // Records the choice: deletes all 13 language keys, then sets the key named
  // key1 to the text key2.
  void KeyCreate(std::string_view key1, std::string_view key2);

  // The settings screen's switch: as SwichButton, without the first scene's
  // carousel. True when the language is installed already (development build).
  bool switchLanguage(std::string_view fileName);

  // The file name of the language installed ("en_US"); empty before any.
  std::string_view installedLanguage() const;

  // The first scene's carousel arrives (its creation) and leaves.
  void openChoiceScreen(English& screen);
  void closeChoiceScreen(const English& screen);

  template <class V>
  void describe(V& v) {
    v.field("UI", UI);
    v.field("Lang", Lang);
    v.op("SwichButton", &Russian::SwichButton);
    v.op("SwichLang", &Russian::SwichLang);
    v.op("LoadLocolazion", &Russian::LoadLocolazion);
  }

 private:
  // A language to load, and what its installation does besides replacing Lang.
  struct Pick {
    int language;
    bool record;                       // KeyCreate with its key and file name
    std::optional<ArrowRule> carousel;  // show it on the first scene's carousel
  };
  // Loads the first of the picks whose file installs, with the loader of the
  // run environment. True when one is installed already.
  bool loadFirstOf(std::vector<Pick> picks);
  void requestFirstOf(std::vector<Pick> picks);
  bool install(int language, const std::optional<std::string>& text);
  void installed(const Pick& pick);
  int languageOrLog(std::string_view fileName);

  int installed_ = -1;  // index in kLanguages of the language Lang holds
};

// An entry of a table, or the empty text when a file gave fewer entries than
// a screen reads.
inline const std::string& entry(const Language::Table& table, std::size_t index) {
  static const std::string kEmpty;
  return index < table.size() ? table[index] : kEmpty;
}

// The language a screen shows: the current one, or before the scene wires one
// an empty record, so that the screen shows empty texts rather than failing.
inline const Language& shownLanguage(const Russian* texts) {
  static const Language kNone;
  return texts ? texts->Lang : kNone;
}

}  // namespace deepore
