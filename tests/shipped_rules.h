// The game's shipped rule tables (data/rules/), read once for all the tests
// of a binary: the tables every test world plays by.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "core/rules/game_rules.h"
#include "engine/folder_files.h"

namespace deepore::testing {

inline std::shared_ptr<const GameRules> shippedRules() {
  static const std::shared_ptr<const GameRules> rules = [] {
    RulesRead read = readGameRules(FolderFiles(DEEPORE_TEST_DATA));
    if (!read.rules) {
      // No test can run without them; say why once instead of failing every test.
      std::fprintf(stderr, "the shipped rules cannot be read: %s\n", read.error.c_str());
      std::abort();
    }
    return read.rules;
  }();
  return rules;
}

}  // namespace deepore::testing
