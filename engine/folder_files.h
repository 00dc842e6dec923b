// Shipped files read from a folder on disk (native), or none at all.
#pragma once

#include <string>

#include "platform/files.h"

namespace deepore {

class FolderFiles final : public Files {
 public:
  explicit FolderFiles(std::string folder) : folder_(std::move(folder)) {}
  // Paths are relative to the folder; ".." parts and absolute paths are refused.
  std::optional<std::string> read(std::string_view path) const override;

 private:
  std::string folder_;
};

}  // namespace deepore
