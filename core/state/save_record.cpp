/*
 * Holds the parts of record handling that need no template: element keys, the failure text, and
 * the copy kept of a record that loaded only in part.
 */
#include "core/state/save_record.h"

namespace deepore {

std::string elementKey(std::string_view prefix, std::size_t index) {
  return std::string(prefix) + std::to_string(index);
}

// Positions count from 1 in binding order, so a missing second value gives "value 2 is missing".
// The text is never empty, which is what turns complete() false and makes later loads do nothing.
void RecordLoader::fail(const char* why) {
  failure_ = "value " + std::to_string(position_) + " " + why;
}

}  // namespace deepore

namespace deepore {

namespace {

constexpr int kMostKeptCopies = 9;

// Where a record's unreadable text goes: a key holding it already, else the
// first free one, else the last.
StoreKey keptKeyFor(const KeyValueStore& store, const StoreKey& key, const std::string& text) {
  // The first copy has no number: "Value" goes to "UnreadableValue", then "UnreadableValue2" up to
  // 9. The ninth key is returned whatever it holds, so the loop always ends with a key.
  for (int copy = 1; copy <= kMostKeptCopies; ++copy) {
    StoreKey kept("Unreadable" + key.name() + (copy == 1 ? "" : std::to_string(copy)));
    if (!hasKey(store, kept) || copy == kMostKeptCopies) return kept;
    if (store.getString(kept.encoded()) == text) return kept;
  }
  return StoreKey("Unreadable" + key.name());  // not reached
}

}  // namespace

void keepIncompleteLoad(KeyValueStore& store, Log& log, std::string_view owner, const StoreKey& key,
                        const LoadResult& result) {
  if (!result.existed || result.complete) return;
  const std::string text = store.getString(key.encoded());
  const StoreKey kept = keptKeyFor(store, key, text);
  store.setString(kept.encoded(), text);
  log.write(std::string(owner) + ": the stored record \"" + key.name() + "\" stopped loading: " + result.failure +
            "; the fields from there keep their values, and the record's text is kept under \"" + kept.name() + "\"");
}

}  // namespace deepore
