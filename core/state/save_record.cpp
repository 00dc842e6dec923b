#include "core/state/save_record.h"

namespace deepore {

std::string elementKey(std::string_view prefix, std::size_t index) {
  return std::string(prefix) + std::to_string(index);
}

void RecordLoader::fail(const char* why) {
  failure_ = "value " + std::to_string(position_) + " " + why;
}

}  // namespace deepore

namespace deepore {

void logIncompleteLoad(Log& log, std::string_view owner, const StoreKey& key, const LoadResult& result) {
  if (!result.existed || result.complete) return;
  log.write(std::string(owner) + ": the stored record \"" + key.name() + "\" stopped loading: " + result.failure +
            "; the fields from there keep their values until the next save");
}

}  // namespace deepore
