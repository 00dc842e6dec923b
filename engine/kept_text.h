// One text that a local service stand-in keeps between runs, apart from the
// game's store: in the browser under a localStorage key of its own
// (StorageKeptText), natively in a file of its own (FileKeptText). A text
// that cannot be read is set aside, never written over.
#pragma once

#include <optional>
#include <string>

#include "engine/tagged_store.h"  // TextStorage

namespace deepore {

class KeptText {
 public:
  struct Found {
    std::optional<std::string> text;  // nullopt: nothing kept, or it cannot be handed over
    std::string problem;              // why something kept cannot be handed over; empty otherwise
  };

  virtual ~KeptText() = default;
  virtual Found read() const = 0;
  // False when not written: what was kept before stays as it was.
  virtual bool write(const std::string& text) = 0;
  // Moves (or copies) what is kept to a place of its own beside it, where it
  // stays; that place, or empty when it could not be set aside.
  virtual std::string setAside() = 0;
  // Where the text is kept, for the log.
  virtual std::string where() const = 0;
};

// Under `key` of a text storage (the browser's localStorage); set aside to
// `key` + ":unreadable" (then "-2", "-3"... when that is taken).
class StorageKeptText final : public KeptText {
 public:
  StorageKeptText(TextStorage& storage, std::string key) : storage_(storage), key_(std::move(key)) {}
  Found read() const override;
  bool write(const std::string& text) override;
  std::string setAside() override;
  std::string where() const override { return "browser storage entry " + key_; }

 private:
  TextStorage& storage_;
  std::string key_;
};

// A file, replaced whole on each write (a new file renamed over it), so that
// a killed process leaves the old text or the new one. Set aside by renaming
// it to `path` + ".unreadable" (then "-2", "-3"...).
class FileKeptText final : public KeptText {
 public:
  explicit FileKeptText(std::string path) : path_(std::move(path)) {}
  Found read() const override;
  bool write(const std::string& text) override;
  std::string setAside() override;
  std::string where() const override { return "file " + path_; }

 private:
  std::string path_;
};

}  // namespace deepore
