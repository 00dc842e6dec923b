// A driver session under test: each command's answer parsed, with checks
// that it was accepted or refused.
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/driver/session.h"
#include "engine/folder_files.h"

namespace deepore::drive::testing {

using Json = nlohmann::ordered_json;

// Options with the shipped data (settings, rule tables, language files).
inline Options withShippedData() {
  Options options;
  options.dataDir = DEEPORE_TEST_DATA;
  return options;
}

// The shipped rule tables and no other file: a game without settings or
// language files, which the game can still play.
class ShippedRulesOnly final : public Files {
 public:
  std::optional<std::string> read(std::string_view path) const override {
    if (path.rfind("rules/", 0) != 0) return std::nullopt;
    return FolderFiles(DEEPORE_TEST_DATA).read(path);
  }
};

inline Options withShippedRulesOnly() {
  static const ShippedRulesOnly files;
  Options options;
  options.files = &files;
  return options;
}

struct Driver {
  Session session;
  explicit Driver(Options options = withShippedRulesOnly()) : session(std::move(options)) {}

  Json run(const std::string& line) {
    const std::string answer = session.run(line);
    Json parsed = Json::parse(answer, nullptr, false);
    EXPECT_TRUE(parsed.is_object()) << line << " -> " << answer;
    return parsed;
  }
  Json value(const std::string& line) {
    Json answer = run(line);
    EXPECT_EQ(answer["ok"], true) << line << " -> " << answer.dump();
    return answer["value"];
  }
  std::string error(const std::string& line) {
    Json answer = run(line);
    EXPECT_EQ(answer["ok"], false) << line << " -> " << answer.dump();
    return answer.value("error", "");
  }
};

// A smelt of plain stone (30 raw units, which must be there) started through
// the smelter's controls, made `seconds` long, and its panel left.
inline void startLongSmelt(Driver& d, int seconds) {
  for (const char* line : {"press-control MeltButton", "frame", "press-control MeltOreButton0", "frame",
                           "press-control MeltChoiceConfirmButton", "frame", "press-control MeltStartButton", "frame"})
    d.value(line);
  d.value("set SampleData.Seconds " + std::to_string(seconds));
  d.value("set SampleData.SaverSlider " + std::to_string(seconds));
  d.value("press-control MeltBackButton");
}

}  // namespace deepore::drive::testing
