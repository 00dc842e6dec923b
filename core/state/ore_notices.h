// The new-ore notices: the store key set when a stone of the ore breaks, and
// the one set when a smelt of it completes. The mining screen lights the
// ore's badge while its key is there (notificationKey, keys.h).
#pragma once

#include "core/state/keys.h"
#include "core/state/ores.h"
#include "platform/store.h"

namespace deepore::notices {

// The notice numbers of an ore by index: 1..22 broken, 23..44 smelted.
constexpr int broken(int ore) { return ore + 1; }
constexpr int smelted(int ore) { return kOreCount + 1 + ore; }
static_assert(smelted(kOreCount - 1) < kNotificationKeys, "every ore's notices are among the keys");

// Leaves the notice in the store: its key holding its marker value.
inline void post(KeyValueStore& store, int notice) {
  store.setString(notificationKey(notice).encoded(), notificationValue(notice));
}

inline bool posted(const KeyValueStore& store, int notice) { return hasKey(store, notificationKey(notice)); }

}  // namespace deepore::notices
