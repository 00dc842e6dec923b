/*
 * Mirrors the kv table in cache_ and changes a cached entry only after SQLite has accepted the
 * same write. The constructor locks the file, opens the database, prepares both statements and
 * then fills the cache; a failure before that last step leaves db_ null and error_ set. The first
 * write after a commit opens a transaction, which stays open until commit or the destructor. A
 * refused commit rolls back and reloads the cache from the file.
 */
#include "engine/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace deepore {
namespace {

// An exclusive lock of the file's own (apart from SQLite's, which it does not
// disturb), taken without waiting: two games on one store would each write
// its own progress over the other's. The descriptor stays open while the
// store does, since closing a descriptor of the file would drop SQLite's locks.
int lockFile(const std::string& path, std::string& error) {
  // O_CREAT lets a new store be locked before SQLite first opens it.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot open the store " + path + ": " + std::strerror(errno);
    return -1;
  }
  // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK. The message is built before
  // close, which may change errno.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    error = errno == EWOULDBLOCK
                ? "the store " + path + " is in use by another Deep Ore game; close that one first"
                : "cannot lock the store " + path + ": " + std::strerror(errno);
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

SqliteStore::SqliteStore(const std::string& path, Log* log) : log_(log) {
  lock_ = lockFile(path, error_);
  if (lock_ < 0) return;
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
    // SQLite usually gives a handle even when opening fails. The message belongs to that handle,
    // so it is copied before the close that frees it.
    error_ = "cannot open the store " + path + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  sqlite3_busy_timeout(db_, 2000);
  // The order matters: the table must exist before the statements that name it can be prepared.
  if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL") ||
      !exec("CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID") ||
      sqlite3_prepare_v2(db_, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2",
                         -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &remove_, nullptr) != SQLITE_OK) {
    error_ = "cannot use the store " + path + " (" + sqlite3_errmsg(db_) + "); is it a Deep Ore store file?";
    // Finalizing a null statement does nothing, so this serves whichever step failed.
    // sqlite3_close refuses a handle that still has statements, so they go first.
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    sqlite3_close(db_);
    db_ = nullptr;
    return;
  }
  reload();
}

SqliteStore::~SqliteStore() {
  if (db_) {
    commit();
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_close(db_);
  }
  // Released last, so another game cannot take the store until the final commit is done and the
  // database closed.
  if (lock_ >= 0) ::close(lock_);
}

bool SqliteStore::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void SqliteStore::fail(const std::string& what) {
  if (log_) log_->write("store: " + what + ": " + sqlite3_errmsg(db_));
}

void SqliteStore::reload() {
  cache_.clear();
  sqlite3_stmt* select = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, value FROM kv", -1, &select, nullptr) != SQLITE_OK) {
    fail("cannot read the store");
    return;
  }
  while (sqlite3_step(select) == SQLITE_ROW) {
    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    if (!key) continue;
    if (sqlite3_column_type(select, 1) == SQLITE_INTEGER) {
      cache_[key] = static_cast<int32_t>(sqlite3_column_int64(select, 1));
    } else {
      const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
      // The text is fetched before its length, so the byte count is that of the text form. Passing
      // the count keeps zero bytes inside a value.
      cache_[key] = std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 1)));
    }
  }
  sqlite3_finalize(select);
}

bool SqliteStore::ensureTransaction() {
  if (inTransaction_) return true;
  // IMMEDIATE takes the write lock now, so a busy database is reported here and not halfway
  // through the writes.
  if (!exec("BEGIN IMMEDIATE")) {
    fail("cannot start a write");
    return false;
  }
  inTransaction_ = true;
  return true;
}

// On a store that failed to open this returns false, so the setters leave the cache as it was.
bool SqliteStore::write(std::string_view key, const Value* value) {
  if (!db_ || !ensureTransaction()) return false;
  sqlite3_stmt* statement = value ? upsert_ : remove_;
  sqlite3_reset(statement);
  // The length is passed because a string_view need not end in a zero byte; SQLITE_TRANSIENT makes
  // SQLite copy the bytes during the call.
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (value) {
    if (const int32_t* i = std::get_if<int32_t>(value))
      sqlite3_bind_int64(statement, 2, *i);
    else {
      const std::string& s = std::get<std::string>(*value);
      sqlite3_bind_text(statement, 2, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
  }
  const bool done = sqlite3_step(statement) == SQLITE_DONE;
  if (!done) fail("cannot write a key; the previous value stays");
  sqlite3_reset(statement);
  return done;
}

void SqliteStore::commit() {
  if (!db_ || !inTransaction_) return;
  // Cleared before the outcome is known, so the next write begins a new transaction either way.
  inTransaction_ = false;
  if (!exec("COMMIT")) {
    fail("cannot commit; the writes since the last commit are dropped");
    // The rollback must come before reload, which would otherwise read the refused writes back
    // through this same connection.
    exec("ROLLBACK");
    reload();
  }
}

bool SqliteStore::hasKey(std::string_view key) const { return cache_.find(key) != cache_.end(); }

int32_t SqliteStore::getInt(std::string_view key) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return 0;
  const int32_t* v = std::get_if<int32_t>(&it->second);
  return v ? *v : 0;
}

std::string SqliteStore::getString(std::string_view key) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return {};
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string();
}

void SqliteStore::setInt(std::string_view key, int32_t value) {
  Value v = value;
  if (write(key, &v)) cache_.insert_or_assign(std::string(key), std::move(v));
}

void SqliteStore::setString(std::string_view key, std::string_view value) {
  Value v = std::string(value);
  if (write(key, &v)) cache_.insert_or_assign(std::string(key), std::move(v));
}

void SqliteStore::deleteKey(std::string_view key) {
  auto it = cache_.find(key);
  // Deleting a missing key opens no transaction.
  if (it == cache_.end()) return;
  if (write(key, nullptr)) cache_.erase(it);
}

std::vector<StoreEntry> SqliteStore::entries() const {
  std::vector<StoreEntry> out;
  out.reserve(cache_.size());
  // The map is ordered, so the entries come out sorted by key.
  for (const auto& [key, value] : cache_) out.push_back({key, value});
  return out;
}

}  // namespace deepore
