// The native store: one SQLite file in WAL mode. Reads are served from a copy
// in memory; writes go into one transaction that commit() closes, so all the
// writes of a hook land together and a killed process leaves, for every key,
// the value of the last commit. One game at a time: the file is locked while
// the store is open, and a second store on it is refused.
#pragma once

#include <map>
#include <string>

#include "platform/log.h"
#include "platform/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace deepore {

class SqliteStore final : public KeyValueStore {
 public:
  // Opens (or creates) the file. Check ok() before use; error() says why not.
  SqliteStore(const std::string& path, Log* log = nullptr);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  bool ok() const { return db_ != nullptr; }
  const std::string& error() const { return error_; }

  bool hasKey(std::string_view key) const override;
  int32_t getInt(std::string_view key) const override;
  std::string getString(std::string_view key) const override;
  void setInt(std::string_view key, int32_t value) override;
  void setString(std::string_view key, std::string_view value) override;
  void deleteKey(std::string_view key) override;
  std::vector<StoreEntry> entries() const override;
  void commit() override;

 private:
  using Value = std::variant<int32_t, std::string>;
  bool exec(const char* sql);
  bool ensureTransaction();
  bool write(std::string_view key, const Value* value);  // nullptr deletes
  void reload();
  void fail(const std::string& what);

  int lock_ = -1;  // the file, held open with an exclusive lock for as long as the store is
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  bool inTransaction_ = false;
  Log* log_;
  std::string error_;
  std::map<std::string, Value, std::less<>> cache_;
};

}  // namespace deepore
