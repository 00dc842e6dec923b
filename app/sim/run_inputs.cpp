/*
 * Serves the data folder's files and keeps a hash of each text it hands out, for runs on several
 * threads at once; a mutex guards the map.
 */
#include "app/sim/run_inputs.h"

#include <cstdint>
#include <cstdio>

namespace deepore::sim {

std::string fnv1a64(std::string_view bytes) {
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char text[24];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::optional<std::string> RunInputs::read(std::string_view path) const {
  std::optional<std::string> text = folder_.read(path);
  if (text) note(std::string(path), *text);
  return text;
}

void RunInputs::note(const std::string& path, std::string_view text) const {
  // Hashed before locking, so threads wait only for the map. A path noted again replaces its
  // earlier hash.
  const std::string hash = fnv1a64(text);
  const std::lock_guard<std::mutex> lock(mutex_);
  hashes_[path] = hash;
}

std::map<std::string, std::string> RunInputs::hashes() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return hashes_;
}

}  // namespace deepore::sim
