// The 13 languages of the game, in the order of the language carousels, with
// their files and the device languages that choose each of them when the game
// first starts.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace deepore {

class KeyValueStore;

inline constexpr int kLanguageCount = 13;

struct LanguageInfo {
  std::string_view name;      // English name, for logs and docs
  std::string_view fileName;  // "ru_RU": the file Languages/ru_RU.json and the language key's value
  // Device languages (the platform's English names) that start the game in
  // this language. Tested in index order.
  std::array<std::string_view, 3> deviceLanguages;
};

// Index = position in the carousels. Finnish choosing Filipino is the game's
// long-standing rule and is kept; Filipino and Tagalog devices choose it too.
inline constexpr std::array<LanguageInfo, kLanguageCount> kLanguages{{
    {"Russian", "ru_RU", {"Russian", "Ukrainian", "Belarusian"}},
    {"English", "en_US", {"English"}},
    {"German", "de_DE", {"German"}},
    {"Spanish", "es_ES", {"Spanish"}},
    {"Italian", "it_IT", {"Italian"}},
    {"Chinese", "zh_CN", {"ChineseSimplified", "ChineseTraditional", "Chinese"}},
    {"Korean", "ko_KR", {"Korean"}},
    {"Polish", "pl_PL", {"Polish"}},
    {"Filipino", "fil", {"Finnish", "Filipino", "Tagalog"}},
    {"French", "fr_CA", {"French"}},
    {"Hindi", "hi_IN", {"Unknown"}},  // a device that reports no language
    {"Swedish", "sv_SE", {"Swedish"}},
    {"Japanese", "ja_JP", {"Japanese"}},
}};

inline constexpr int kEnglish = 1;

// The language whose file name is exactly `fileName`, or -1.
int languageOfFile(std::string_view fileName);

// The language a device language starts the game in. An empty name counts as
// "Unknown". Any language the game has no texts for starts in English, the
// reference language, rather than with no texts at all.
int languageOfDevice(std::string_view deviceLanguage);

// "Languages/ru_RU.json": the file's path in the shipped data folder.
std::string languageFilePath(int language);

// The first language (in index order) whose key is in the store, or -1.
int storedLanguage(const KeyValueStore& store);

}  // namespace deepore
