// A driver session: the game run headless and commanded line by line. One
// command in, exactly one JSON line out ({"ok":true,"value":V} or
// {"ok":false,"error":"..."}). Serves `deepore drive` and the web page's
// window.deepore.drive(line) alike.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace deepore::drive {

struct Options {
  std::string storePath;                  // SQLite file; empty = memory store
  uint64_t seed = 1;
  std::string now = "01/01/2027 12:00:00";  // MM/DD/YYYY HH:MM:SS, local
  std::string deviceLanguage = "English";
  std::string dataDir;                    // shipped data; empty = none
};

class Session {
 public:
  explicit Session(Options options);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Runs one command line and returns its JSON answer (no newline). Blank and
  // comment lines return an empty text and count as nothing.
  std::string run(std::string_view line);

  // False once any command has failed.
  bool allOk() const;
  // Why the session cannot run (a store file that cannot be opened, a bad
  // --now); empty when it can. Every command answers this error then.
  const std::string& startError() const;

  // Text of `deepore drive --help`.
  static std::string help();

  struct State;  // the session's world; defined with the commands

 private:
  std::unique_ptr<State> state_;
};

}  // namespace deepore::drive
