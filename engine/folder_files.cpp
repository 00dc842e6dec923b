/*
 * Reads a whole file under one folder, byte for byte, or gives nullopt when the path is refused or
 * the read fails; leading slashes are dropped, so "/a/b" reads a/b.
 */
#include "engine/folder_files.h"

#include <fstream>
#include <sstream>

namespace deepore {

std::optional<std::string> FolderFiles::read(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (folder_.empty() || path.empty() || path.find("..") != std::string_view::npos) return std::nullopt;
  std::ifstream in(folder_ + "/" + std::string(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

}  // namespace deepore
