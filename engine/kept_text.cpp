/*
 * Keeps one text either under a storage key or in a file, behind the same three operations.
 * Reading tells nothing kept (no text, no problem) from something kept that cannot be handed over
 * (a problem), and a caller relies on that to decide whether to set the old text aside before it
 * writes.
 */
#include "engine/kept_text.h"

#include <cstdio>

namespace deepore {
namespace {

// The first of `base`, `base`-2, `base`-3... that `taken` says is free.
template <class Taken>
std::string freeName(const std::string& base, Taken taken) {
  std::string name = base;
  for (int n = 2; taken(name); ++n) name = base + "-" + std::to_string(n);
  return name;
}

bool fileExists(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

}  // namespace

// ------------------------------------------------------------ browser storage

KeptText::Found StorageKeptText::read() const {
  // load() finds every key that starts with ours: only ours is the text.
  for (StoredText& entry : storage_.load(key_)) {
    if (entry.key != key_) continue;
    if (!entry.text) return {std::nullopt, entry.problem};
    return {std::move(entry.text), ""};
  }
  return {};
}

bool StorageKeptText::write(const std::string& text) { return storage_.write(key_, text); }

std::string StorageKeptText::setAside() {
  const std::string aside =
      freeName(key_ + ":unreadable", [this](const std::string& name) { return storage_.has(name); });
  // This copies, so the old text also stays under key_ until the next write replaces it.
  return storage_.copy(key_, aside) == TextStorage::Copied::done ? aside : std::string();
}

// ------------------------------------------------------------ file

KeptText::Found FileKeptText::read() const {
  std::FILE* f = std::fopen(path_.c_str(), "rb");
  if (!f) return {};
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
  // fread gives 0 both at the end and on an error; only ferror tells them apart, and it must be
  // asked before the file is closed.
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return {std::nullopt, "it could not be read to the end"};
  return {std::move(text), ""};
}

bool FileKeptText::write(const std::string& text) {
  const std::string fresh = path_ + ".new";
  std::FILE* f = std::fopen(fresh.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // Buffered bytes may reach the disk only on closing, so a full disk can show up here; the rename
  // waits for both results.
  const bool closed = std::fclose(f) == 0;
  if (!written || !closed || std::rename(fresh.c_str(), path_.c_str()) != 0) {
    std::remove(fresh.c_str());
    return false;
  }
  return true;
}

std::string FileKeptText::setAside() {
  const std::string aside = freeName(path_ + ".unreadable", fileExists);
  // After the rename nothing is left at path_, so read() finds nothing kept until the next write.
  return std::rename(path_.c_str(), aside.c_str()) == 0 ? aside : std::string();
}

}  // namespace deepore
