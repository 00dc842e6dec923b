#include "platform/scene.h"

namespace deepore {

const reflect::Json* SceneBuilder::setting(std::initializer_list<const char*> path) {
  const reflect::Json* at = settings_;
  for (const char* key : path) {
    if (!at || !at->is_object()) {
      at = nullptr;
      break;
    }
    const auto it = at->find(key);
    at = it == at->end() ? nullptr : &*it;
  }
  if (!at) {
    std::string joined;
    for (const char* key : path) joined += (joined.empty() ? "" : ".") + std::string(key);
    warn("setting " + joined + " is missing; the built-in value stays");
  }
  return at;
}

}  // namespace deepore
