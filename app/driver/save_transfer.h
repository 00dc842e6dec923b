// What save-import does to the store once the text has passed its checks: the
// imported entries become the whole save.
#pragma once

#include <vector>

#include "platform/store.h"

namespace deepore::save_transfer {

// Every entry of `store` not among `entries` is deleted, every one of
// `entries` written with its kind, and the store committed: all of it lands
// at one commit, so a crash leaves either the old save or the imported one.
void replaceSave(KeyValueStore& store, const std::vector<StoreEntry>& entries);

}  // namespace deepore::save_transfer
