#include "platform/scene.h"

namespace deepore {

// Walks the settings one key at a time; a null root, a non-object on the way or an absent key all
// end in one warning and nullptr.
const reflect::Json* SceneBuilder::setting(std::initializer_list<const char*> path) {
  const reflect::Json* at = settings_;
  for (const char* key : path) {
    if (!at || !at->is_object()) {
      at = nullptr;
      break;
    }
    const auto it = at->find(key);
    // Points into the settings document, so it is valid only while that lives unmodified.
    at = it == at->end() ? nullptr : &*it;
  }
  if (!at) warn("setting " + settingName(path) + " is missing; the built-in value stays");
  return at;
}

std::string SceneBuilder::settingName(std::initializer_list<const char*> path) {
  std::string name;
  for (const char* key : path) name += (name.empty() ? "" : ".") + std::string(key);
  return name;
}

}  // namespace deepore
