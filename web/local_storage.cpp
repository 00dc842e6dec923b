#include "web/local_storage.h"

#include <cstdlib>

#include <emscripten.h>
#include <nlohmann/json.hpp>

namespace {

// Every key with the prefix and its text, as a JSON object in memory the
// caller frees. localStorage may be missing or refused (private mode, blocked
// storage): the game then starts empty.
EM_JS(char*, js_storage_load, (const char* prefix), {
  const wanted = UTF8ToString(prefix);
  const found = {};
  try {
    const storage = window.localStorage;
    for (let i = 0; i < storage.length; ++i) {
      const key = storage.key(i);
      if (key !== null && key.startsWith(wanted)) found[key] = storage.getItem(key);
    }
  } catch (error) {
    console.warn('Deep Ore: the browser store cannot be read (' + error.name + '); the game starts without it');
  }
  const text = JSON.stringify(found);
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});

EM_JS(int, js_storage_write, (const char* key, const char* text), {
  try {
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (error) {
    console.warn('Deep Ore: the browser store refused a write (' + error.name + ')');
    return 0;
  }
});

EM_JS(void, js_storage_remove, (const char* key), {
  try {
    window.localStorage.removeItem(UTF8ToString(key));
  } catch (error) {
    console.warn('Deep Ore: the browser store refused a removal (' + error.name + ')');
  }
});

}  // namespace

namespace deepore::web {

std::vector<std::pair<std::string, std::string>> LocalStorage::load(const std::string& prefix) const {
  char* raw = js_storage_load(prefix.c_str());
  auto json = nlohmann::json::parse(raw, nullptr, false);
  std::free(raw);
  std::vector<std::pair<std::string, std::string>> out;
  if (!json.is_object()) return out;
  for (auto& [key, text] : json.items())
    if (text.is_string()) out.emplace_back(key, text.get<std::string>());
  return out;
}

bool LocalStorage::write(const std::string& key, const std::string& text) {
  return js_storage_write(key.c_str(), text.c_str()) != 0;
}

void LocalStorage::remove(const std::string& key) { js_storage_remove(key.c_str()); }

}  // namespace deepore::web
