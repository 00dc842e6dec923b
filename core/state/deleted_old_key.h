// DeletedOldKey: removes the keys of the village feature that earlier builds
// kept, every time it is created; after the first run it finds nothing.
#pragma once

#include <span>

#include "core/state/store_key.h"
#include "platform/component.h"

namespace deepore {

class DeletedOldKey : public Component {
 public:
  // The 80 keys, in the order they are deleted.
  static std::span<const StoreKey> oldKeys();

  void onCreate() override { DeleteOld(); }

  template <class V>
  void describe(V&) {}

 private:
  void DeleteOld();
};

}  // namespace deepore
