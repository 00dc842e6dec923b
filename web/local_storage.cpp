#include "web/local_storage.h"

#include <cstdlib>

#include <emscripten.h>

namespace {

// Finds every key with the prefix and keeps [key, text, problem] for each in
// Module.deeporeFound, to be taken one part at a time; returns how many. Each
// entry is read on its own: a key or text with a lone UTF-16 surrogate (or a
// NUL) cannot become UTF-8 whole, so it comes without its text, its key in a
// printable (JSON) form when the key is the problem, and the reason.
// localStorage may be missing or refused (private mode, blocked storage): the
// game then starts without it, and its first save says whether writes are
// refused too.
EM_JS(int, js_storage_scan, (const char* prefix), {
  const wanted = UTF8ToString(prefix);
  // What keeps `text` from reaching the game as UTF-8 whole: a lone
  // surrogate cannot be encoded, and a NUL would cut the text short.
  const flaw = function(text) {
    for (let i = 0; i < text.length; ++i) {
      const unit = text.charCodeAt(i);
      if (unit === 0) return 'a NUL character';
      if (unit < 0xD800 || unit > 0xDFFF) continue;
      const low = unit <= 0xDBFF ? text.charCodeAt(++i) : NaN;
      if (!(low >= 0xDC00 && low <= 0xDFFF)) return 'a lone UTF-16 surrogate';
    }
    return "";
  };
  const found = [];
  Module['deeporeFound'] = found;
  let storage = null;
  let count = 0;
  try {
    storage = window.localStorage;
    count = storage.length;
  } catch (error) {
    console.warn('Deep Ore: the browser store cannot be read (' + error.name + '); the game starts without it');
    return 0;
  }
  for (let i = 0; i < count; ++i) {
    try {
      const key = storage.key(i);
      if (key === null || !key.startsWith(wanted)) continue;
      const text = storage.getItem(key);
      if (text === null) continue;
      const inKey = flaw(key);
      const inText = inKey ? "" : flaw(text);
      if (inKey) found.push([JSON.stringify(key), null, inKey + ' in its key']);
      else if (inText) found.push([key, null, inText + ' in its text']);
      else found.push([key, text, ""]);
    } catch (error) {
      console.warn('Deep Ore: the browser store refused to read entry ' + i + ' (' + error.name + ')');
    }
  }
  return found.length;
});

// Part `part` (0 key, 1 text, 2 problem) of found entry `index`, in memory the
// caller frees; null for a text that could not be handed over.
EM_JS(char*, js_storage_found, (int index, int part), {
  const value = Module['deeporeFound'][index][part];
  if (value === null) return 0;
  const size = lengthBytesUTF8(value) + 1;
  const out = _malloc(size);
  stringToUTF8(value, out, size);
  return out;
});

EM_JS(void, js_storage_found_taken, (), { delete Module['deeporeFound']; });

EM_JS(int, js_storage_has, (const char* key), {
  try {
    return window.localStorage.getItem(UTF8ToString(key)) !== null ? 1 : 0;
  } catch (error) {
    return 0;
  }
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

// The text under `from`, as the browser holds it, copied to `to`: 2 copied,
// 1 nothing under `from`, 0 refused.
EM_JS(int, js_storage_copy, (const char* from, const char* to), {
  try {
    const text = window.localStorage.getItem(UTF8ToString(from));
    if (text === null) return 1;
    window.localStorage.setItem(UTF8ToString(to), text);
    return 2;
  } catch (error) {
    console.warn('Deep Ore: the browser store refused a copy (' + error.name + ')');
    return 0;
  }
});

std::string take(char* text) {
  std::string out = text ? text : "";
  std::free(text);
  return out;
}

}  // namespace

namespace deepore::web {

std::vector<StoredText> LocalStorage::load(const std::string& prefix) const {
  const int count = js_storage_scan(prefix.c_str());
  std::vector<StoredText> out;
  out.reserve(count);
  for (int i = 0; i < count; ++i) {
    StoredText entry;
    entry.key = take(js_storage_found(i, 0));
    if (char* text = js_storage_found(i, 1)) entry.text = take(text);
    entry.problem = take(js_storage_found(i, 2));
    out.push_back(std::move(entry));
  }
  js_storage_found_taken();
  return out;
}

bool LocalStorage::has(const std::string& key) const { return js_storage_has(key.c_str()) != 0; }

bool LocalStorage::write(const std::string& key, const std::string& text) {
  return js_storage_write(key.c_str(), text.c_str()) != 0;
}

void LocalStorage::remove(const std::string& key) { js_storage_remove(key.c_str()); }

TextStorage::Copied LocalStorage::copy(const std::string& from, const std::string& to) {
  switch (js_storage_copy(from.c_str(), to.c_str())) {
    case 2:
      return Copied::done;
    case 1:
      return Copied::nothing;
    default:
      return Copied::refused;
  }
}

}  // namespace deepore::web
