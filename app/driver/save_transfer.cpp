/*
 * Makes a store hold exactly the given entries: stored keys missing from them are deleted, each
 * entry is then written as an int or a string, and a single commit ends the change.
 */
#include "app/driver/save_transfer.h"

#include <set>
#include <string>

namespace deepore::save_transfer {

void replaceSave(KeyValueStore& store, const std::vector<StoreEntry>& entries) {
  std::set<std::string, std::less<>> imported;
  for (const StoreEntry& e : entries) imported.insert(e.key);
  for (const StoreEntry& old : store.entries())
    if (!imported.count(old.key)) store.deleteKey(old.key);
  for (const StoreEntry& e : entries) {
    if (const int32_t* i = std::get_if<int32_t>(&e.value))
      store.setInt(e.key, *i);
    else
      store.setString(e.key, std::get<std::string>(e.value));
  }
  store.commit();
}

}  // namespace deepore::save_transfer
