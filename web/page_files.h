// The game's shipped files on the web: the page fetches each file the game
// asks for (web/game_files.js) and hands it over, text or failure, with
// deepore_put_file; a file request waits until then. The page hands over the
// settings and the rule tables before the start, unasked, since the session
// reads them at once.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/files.h"

namespace deepore::web {

class PageFiles final : public Files {
 public:
  std::optional<std::string> read(std::string_view path) const override;
  // Asks the page to fetch the file, unless it has come or is on its way.
  // Const as every use of the game's files is: fetching only fills this
  // copy of files that do not change while the game runs.
  void ask(std::string_view path) const override;
  bool ready(std::string_view path) const override;

  // The page's answer: the file's bytes, or nothing when it could not be
  // fetched (it reads as missing; the next ask fetches it again).
  void put(const std::string& path, std::optional<std::string> text);

 private:
  mutable std::set<std::string, std::less<>> onTheWay_;
  // Files that came are kept: the game may switch back to a language, and
  // the files are few and small.
  std::map<std::string, std::string, std::less<>> arrived_;
};

}  // namespace deepore::web
