// The game's scenes over shipped files kept in memory: 13 language files in
// which every entry names its file, table and index ("de_DE SampleText 22"),
// so a test sees which language a label shows. A test may break a file.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/scenes/scenes.h"
#include "shipped_rules.h"
#include "core/state/base64.h"
#include "core/state/keys.h"
#include "core/text/language.h"
#include "core/text/settings_sample.h"
#include "engine/buffered_log.h"
#include "engine/engine.h"
#include "engine/folder_files.h"
#include "engine/local_game_service.h"
#include "engine/manual_clock.h"
#include "engine/memory_store.h"

namespace deepore::testing {

using Json = nlohmann::ordered_json;

inline constexpr double kFrame = 1.0 / 60;

// Shipped files from memory; it counts the reads, so a test sees that a name
// never reached the file system.
struct MemoryFiles final : Files {
  std::map<std::string, std::string, std::less<>> files;
  mutable std::vector<std::string> reads;
  std::optional<std::string> read(std::string_view path) const override {
    reads.emplace_back(path);
    const auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
};

// The tables of a language record by name, in file order.
inline std::vector<std::pair<std::string, Language::Table*>> tablesOf(Language& language) {
  struct Collect {
    std::vector<std::pair<std::string, Language::Table*>> out;
    void field(const char* name, Language::Table& table) { out.emplace_back(name, &table); }
  } collect;
  language.describe(collect);
  return collect.out;
}

inline std::string tag(std::string_view fileName, std::string_view table, std::size_t index) {
  return std::string(fileName) + " " + std::string(table) + " " + std::to_string(index);
}

// A complete language file whose entries are their own tags.
inline Json taggedFile(std::string_view fileName) {
  Language sizes;
  Json file = Json::object();
  for (auto& [name, table] : tablesOf(sizes)) {
    Json entries = Json::array();
    for (std::size_t i = 0; i < table->size(); ++i) entries.push_back(tag(fileName, name, i));
    file[name] = std::move(entries);
  }
  return file;
}

// Which widgets of a carousel are shown.
struct Look {
  std::vector<int> pictures, markers, next, back;
  bool operator==(const Look&) const = default;
};

template <std::size_t N>
std::vector<int> shownOf(std::span<Widget, N> widgets) {
  std::vector<int> out;
  for (std::size_t i = 0; i < N; ++i)
    if (widgets[i].isActive()) out.push_back(static_cast<int>(i));
  return out;
}

inline Look lookOf(const LanguageCarousel& c) {
  return {shownOf(c.pictures), shownOf(c.markers), shownOf(c.next), shownOf(c.back)};
}

inline std::ostream& operator<<(std::ostream& out, const Look& look) {
  auto list = [&](const char* name, const std::vector<int>& v) {
    out << name << " {";
    for (int i : v) out << " " << i;
    out << " } ";
  };
  list("pictures", look.pictures);
  list("markers", look.markers);
  list("next", look.next);
  list("back", look.back);
  return out;
}

// The look of language L after the full rule, with nothing shown before.
inline Look fullLook(int L) {
  Look look{{L}, {L}, {}, {}};
  if (L <= kLanguageCount - 2) look.next = {L};
  if (L >= 1) look.back = {L - 1};
  return look;
}

struct TextWorld {
  MemoryStore store;
  ManualClock clock;
  BufferedLog log;
  MemoryFiles files;
  LocalGameService gameService;
  EngineSettings settings;
  std::unique_ptr<Engine> engine;

  TextWorld() {
    for (const LanguageInfo& language : kLanguages)
      files.files[languageFilePath(languageOfFile(language.fileName))] = taggedFile(language.fileName).dump();
    if (auto text = FolderFiles(DEEPORE_TEST_DATA).read("settings.json"))
      settings.game = Json::parse(*text, nullptr, false);
  }

  // A new process (everything in memory goes; the store stays) with `scene`
  // loaded, before its first frame.
  void start(const std::string& scene, std::string device = "English",
             RunEnvironment environment = RunEnvironment::Development) {
    engine.reset();
    EngineServices services;
    services.store = &store;
    services.clock = &clock;
    services.log = &log;
    services.files = &files;
    services.gameService = &gameService;
    services.deviceLanguage = std::move(device);
    services.environment = environment;
    engine = std::make_unique<Engine>(gameScenes(shippedRules()), services, settings);
    ASSERT_TRUE(engine->load(scene));
  }
  // The next scene in the same process.
  void load(const std::string& scene) { ASSERT_TRUE(engine->load(scene)); }

  void frame() { ASSERT_TRUE(engine->frame(kFrame)); }
  // Presses the button of the operation, as the page does, and runs the frame that delivers it.
  void press(const std::string& component, const std::string& operation, reflect::OpArg arg = {}) {
    std::string error;
    ASSERT_TRUE(engine->queueButtonPress(component, operation, arg, &error)) << error;
    frame();
  }

  template <class T>
  T& get(const char* name) {
    return static_cast<T&>(*engine->find(name));
  }
  Russian& russian() { return get<Russian>("Russian"); }
  Language& lang() { return russian().Lang; }
  English& choice() { return get<English>("English"); }
  SettingsSample& settingsPanel() { return get<SettingsSample>("SettingsSample"); }

  // The file a table's texts came from: the first word of its first entry.
  std::string languageShown() {
    const std::string& first = lang().SampleText.at(0);
    return first.substr(0, first.find(' '));
  }
  // The language keys in the store, as "name=value".
  std::vector<std::string> languageKeys() const {
    std::vector<std::string> out;
    for (int L = 0; L < kLanguageKeys; ++L)
      if (store.hasKey(languageKey(L).encoded()))
        out.push_back(languageKey(L).name() + "=" + store.getString(languageKey(L).encoded()));
    return out;
  }
  static std::string keyOf(int L) {
    return languageKey(L).name() + "=" + std::string(kLanguages[static_cast<std::size_t>(L)].fileName);
  }
  // The log lines about language files since the last call.
  std::vector<std::string> languageLog() {
    std::vector<std::string> out;
    for (std::string& line : log.take())
      if (line.rfind("language:", 0) == 0) out.push_back(std::move(line));
    return out;
  }
};

}  // namespace deepore::testing
