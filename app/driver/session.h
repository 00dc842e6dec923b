// A driver session: the game run headless and commanded line by line. One
// command in, exactly one JSON line out ({"ok":true,"value":V} or
// {"ok":false,"error":"..."}). Serves `deepore drive` and the web page's
// window.deepore.drive(line) alike.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/device.h"

namespace deepore {
struct GameRules;
class Engine;
class Files;
class KeyValueStore;
class LocalAdService;
class LocalConsentService;
class LocalGameService;
class Log;
}  // namespace deepore

namespace deepore::drive {

struct Options {
  std::string storePath;                  // SQLite file; empty = memory store
  uint64_t seed = 1;
  std::string now = "01/01/2027 12:00:00";  // MM/DD/YYYY HH:MM:SS, local
  std::string deviceLanguage = "English";
  std::string dataDir;                    // shipped data folder (native builds); empty = none
  // The shipped files instead of dataDir's (the page's fetched files); they
  // outlive the session.
  const Files* files = nullptr;
  // Development reads language files at once, Phone asks for them (the page,
  // whose files arrive after a fetch).
  RunEnvironment environment = RunEnvironment::Development;
  // Makes the store instead of storePath (the page's browser store); it may
  // write its failures to the session's log.
  std::function<std::unique_ptr<KeyValueStore>(Log& log)> makeStore;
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

  // The tuning tables the game plays by; nothing when the start failed.
  const GameRules* rules() const;

  // The page's own frame loop and input drive the same game the commands see.
  // frame(dt) runs one frame with the wall clock moving along, as `frame DT`
  // does; false while suspended or after quit.
  bool frame(double dt);
  // The running engine. `restart` replaces it: look it up each time.
  Engine& engine();

  // The local service stand-ins the game talks to; the page shows their
  // screens and answers them as the player does.
  LocalGameService& gameService();
  LocalAdService& adService();
  LocalConsentService& consentService();

  // Text of `deepore drive --help`.
  static std::string help();

  struct State;  // the session's world; defined with the commands

 private:
  std::unique_ptr<State> state_;
};

}  // namespace deepore::drive
