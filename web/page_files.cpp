#include "web/page_files.h"

#include <emscripten.h>

namespace {

// The page's fetch of a file (game_files.js, given to the module as its
// askForFile option); its answer comes back through deepore_put_file.
EM_JS(void, js_ask_for_file, (const char* path), {
  Module['askForFile'](UTF8ToString(path));
});

}  // namespace

namespace deepore::web {

std::optional<std::string> PageFiles::read(std::string_view path) const {
  const auto found = arrived_.find(path);
  if (found == arrived_.end()) return std::nullopt;
  return found->second;
}

void PageFiles::ask(std::string_view path) const {
  if (arrived_.contains(path) || onTheWay_.contains(path)) return;
  onTheWay_.emplace(path);
  js_ask_for_file(std::string(path).c_str());
}

bool PageFiles::ready(std::string_view path) const { return !onTheWay_.contains(path); }

void PageFiles::put(const std::string& path, std::optional<std::string> text) {
  onTheWay_.erase(path);
  if (text) arrived_[path] = std::move(*text);
}

}  // namespace deepore::web
