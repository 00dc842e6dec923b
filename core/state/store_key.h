// A store key: the plain name the game speaks of and the encoded form the
// store sees. Encoded once, when the key is made.
#pragma once

#include <string>
#include <string_view>

#include "core/state/base64.h"
#include "platform/store.h"

namespace deepore {

class StoreKey {
 public:
  explicit StoreKey(std::string_view name) : name_(name), encoded_(Base64::Encode(name)) {}

  const std::string& name() const { return name_; }
  const std::string& encoded() const { return encoded_; }

 private:
  std::string name_;
  std::string encoded_;
};

// Whether the store holds `key`: for most keys, their presence is all they say.
inline bool hasKey(const KeyValueStore& store, const StoreKey& key) { return store.hasKey(key.encoded()); }

}  // namespace deepore
