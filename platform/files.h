// Files shipped with the game (settings, language files), by path relative to
// the game's data folder: read at once, or requested and answered later. A
// folder has every file at hand; the web page fetches each one when the game
// first asks for it, so a request waits until its file has come or failed to.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace deepore {

class Files {
 public:
  virtual ~Files() = default;
  // The whole file, or nothing when it does not exist or cannot be read.
  virtual std::optional<std::string> read(std::string_view path) const = 0;

  // A request for the file was made: files brought from afar start on their
  // way (again, after a fetch that failed). Files at hand need nothing.
  virtual void ask(std::string_view /*path*/) const {}
  // Whether read(path) answers now: false while an asked file is on its way,
  // true once it has come or is known to be missing.
  virtual bool ready(std::string_view /*path*/) const { return true; }
};

// A shipped file asked for without waiting for it (a phone build's asset
// loading). The engine completes it on the game thread, in a frame after the
// one that asked and once Files::ready says the file is there, so whoever
// waits for it polls done() between frames.
class FileRequest {
 public:
  bool done() const { return done_; }
  // Once done: the whole file, or nothing when it does not exist or cannot be read.
  const std::optional<std::string>& text() const { return text_; }
  void complete(std::optional<std::string> text) {
    text_ = std::move(text);
    done_ = true;
  }

 private:
  bool done_ = false;
  std::optional<std::string> text_;
};

}  // namespace deepore
