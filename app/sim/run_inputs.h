// The files a run read, found in one place: the data folder's files go through
// it as the game reads them, and anything else a run reads (a policy file) is
// noted here, each with a hash of what was read, for the report's header.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/folder_files.h"

namespace deepore::sim {

// 64-bit FNV-1a of the bytes, as 16 hex digits: enough to tell two tunings apart.
std::string fnv1a64(std::string_view bytes);

class RunInputs final : public Files {
 public:
  explicit RunInputs(std::string dataDir) : folder_(std::move(dataDir)) {}
  // Safe from the threads of runs that share it.
  std::optional<std::string> read(std::string_view path) const override;
  void note(const std::string& path, std::string_view text) const;
  std::map<std::string, std::string> hashes() const;  // path: hash, by path

 private:
  FolderFiles folder_;
  mutable std::mutex mutex_;
  mutable std::map<std::string, std::string> hashes_;
};

}  // namespace deepore::sim
