#include "platform/scene.h"

namespace deepore {

const reflect::Json* SceneBuilder::setting(std::initializer_list<const char*> path) const {
  const reflect::Json* at = settings_;
  for (const char* key : path) {
    if (!at || !at->is_object()) return nullptr;
    const auto it = at->find(key);
    if (it == at->end()) return nullptr;
    at = &*it;
  }
  return at;
}

}  // namespace deepore
