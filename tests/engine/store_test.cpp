// The store's contract, run against every backend, and the SQLite file's
// behaviour when its process is killed mid-write.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/memory_store.h"
#include "engine/sqlite_store.h"

namespace deepore {
namespace {

// The process id keeps two runs on one machine in separate folders. A forked child has another id
// and would get another folder, so a test that forks works out its path first.
std::filesystem::path tempFolder() {
  return std::filesystem::temp_directory_path() / ("deepore-test-" + std::to_string(getpid()));
}

// Makes the folder on each call, which does nothing when it already exists, so a test can ask for
// a path without any set-up.
std::string tempPath(const std::string& name) {
  std::filesystem::create_directories(tempFolder());
  return (tempFolder() / name).string();
}

// The folder of this run's store files goes when the tests end.
struct TempFolderCleanup : ::testing::Environment {
  // Runs once, after the last test. A folder that was never made is no error for remove_all.
  void TearDown() override { std::filesystem::remove_all(tempFolder()); }
};
// Registered while the globals are initialized, before the tests run. GoogleTest owns the
// environment and deletes it, so nothing here may.
[[maybe_unused]] ::testing::Environment* const kCleanup = ::testing::AddGlobalTestEnvironment(new TempFolderCleanup);

// SQLite keeps its write-ahead log and shared memory index beside the database. A log left by an
// earlier run could be taken up by a new file of the same name, so all three go together. A file
// that is absent is skipped without an error.
void removeStoreFiles(const std::string& path) {
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(path + suffix);
}

struct Backend {
  const char* name;
  // Gives the caller a new store to own. The memory backend ignores the path.
  std::function<std::unique_ptr<KeyValueStore>(const std::string& path)> open;
};

// Gives each test an empty store of the backend under test. The tests of one backend share a file
// name, so the files are removed both before and after.
class StoreContract : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    path_ = tempPath(std::string(GetParam().name) + ".db");
    removeStoreFiles(path_);
    store_ = GetParam().open(path_);
  }
  void TearDown() override {
    // The store goes first: its destructor may still commit, and that must not happen after the
    // files are removed.
    store_.reset();
    removeStoreFiles(path_);
  }
  std::string path_;
  std::unique_ptr<KeyValueStore> store_;
};

TEST_P(StoreContract, KeysHoldOneKindOfValueEach) {
  KeyValueStore& s = *store_;
  // A key that was never written reads as 0 and as an empty text instead of failing.
  EXPECT_FALSE(s.hasKey("U3RvbmU="));
  EXPECT_EQ(s.getInt("U3RvbmU="), 0);
  EXPECT_EQ(s.getString("U3RvbmU="), "");

  // Both getters are tried on each key, and the one of the other kind must give its default:
  // "text" reads as 0, and "negative", the lowest 32-bit integer, reads as "".
  struct Case {
    const char* key;
    std::variant<int32_t, std::string> value;
    int32_t asInt;
    std::string asString;
  } cases[] = {
      {"int", int32_t{1111111111}, 1111111111, ""},
      {"negative", int32_t{-2147483647 - 1}, -2147483647 - 1, ""},
      {"text", std::string("AutoCaveng1"), 0, "AutoCaveng1"},
      {"empty text", std::string(""), 0, ""},
      {"json", std::string(R"({"SetMoney":"YWJj","SetLvlUp":["",""]})"), 0,
       R"({"SetMoney":"YWJj","SetLvlUp":["",""]})"},
      {"utf8 \xc3\xa9", std::string("\xe4\xb8\xad\xe6\x96\x87"), 0, "\xe4\xb8\xad\xe6\x96\x87"},
  };
  for (const auto& c : cases) {
    if (const int32_t* i = std::get_if<int32_t>(&c.value))
      s.setInt(c.key, *i);
    else
      s.setString(c.key, std::get<std::string>(c.value));
  }
  s.commit();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Only hasKey can tell the stored empty text from a missing key, since both read as "" and 0.
    EXPECT_TRUE(s.hasKey(c.key));
    EXPECT_EQ(s.getInt(c.key), c.asInt);
    EXPECT_EQ(s.getString(c.key), c.asString);
  }
  // Overwriting changes the kind; deleting twice is harmless.
  s.setString("int", "now a text");
  // The old 1111111111 must not show through once the key holds a text.
  EXPECT_EQ(s.getInt("int"), 0);
  EXPECT_EQ(s.getString("int"), "now a text");
  s.deleteKey("text");
  s.deleteKey("text");
  s.deleteKey("never there");
  EXPECT_FALSE(s.hasKey("text"));
  auto entries = s.entries();
  // Six keys were written and "text" was deleted; overwriting "int" added none. This is an ASSERT
  // because front() on an empty list is undefined.
  ASSERT_EQ(entries.size(), 5u);
  EXPECT_EQ(entries.front().key, "empty text") << "entries come ordered by key";
}

// The last function names each run after its backend, so a failure says which one broke the
// contract. GoogleTest wants these names unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Backends, StoreContract,
                         ::testing::Values(Backend{"memory", [](const std::string&) {
                                             return std::unique_ptr<KeyValueStore>(new MemoryStore);
                                           }},
                                           Backend{"sqlite", [](const std::string& path) {
                                             return std::unique_ptr<KeyValueStore>(new SqliteStore(path));
                                           }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SqliteStoreFile, CommittedWritesSurviveReopening) {
  const std::string path = tempPath("reopen.db");
  removeStoreFiles(path);
  // Held by pointer so that the test can close the store and open the file again midway.
  auto store = std::make_unique<SqliteStore>(path);
  store->setInt("a", 7);
  store->setString("b", "seven");
  store->setString("c", "gone");
  store->commit();
  // Neither this delete nor the write after it is committed by the test, so both depend on the
  // destructor.
  store->deleteKey("c");
  store->setInt("uncommitted", 1);  // the destructor commits what is left
  store.reset();
  store = std::make_unique<SqliteStore>(path);
  EXPECT_EQ(store->getInt("a"), 7);
  EXPECT_EQ(store->getString("b"), "seven");
  EXPECT_FALSE(store->hasKey("c"));
  EXPECT_TRUE(store->hasKey("uncommitted"));
  store.reset();
  removeStoreFiles(path);
}

TEST(SqliteStoreFile, AKilledWriterLeavesEachKeyWithACompleteOldOrNewValue) {
  const std::string path = tempPath("killed.db");
  removeStoreFiles(path);
  constexpr int kKeys = 8;
  // Round r writes "round r of key k" padded to a few kilobytes, so a torn
  // write would show as a value of no round at all.
  auto valueOf = [](int round, int key) {
    std::string v = "round " + std::to_string(round) + " of key " + std::to_string(key) + ";";
    // Cuts or pads to 4096 characters with a letter that changes from round to round: round 3 of
    // key 2 is filled with 'f', round 4 with 'g'. A mix of two neighbouring rounds therefore
    // matches neither.
    v.resize(4096, static_cast<char>('a' + (round + key) % 26));
    return v;
  };
  {
    // The block closes this store before the fork. An SQLite connection must not be carried into a
    // child, and a file still open here would be refused to the child's own store.
    SqliteStore store(path);
    ASSERT_TRUE(store.ok()) << store.error();
    // Round 0 is the old value, there to be read even if the child is killed before its first
    // commit.
    for (int k = 0; k < kKeys; ++k) store.setString("key" + std::to_string(k), valueOf(0, k));
    store.commit();
  }
  const pid_t child = fork();
  // Must come before the kill: fork gives -1 on failure, and kill(-1) would signal every process
  // this user may signal.
  ASSERT_GE(child, 0);
  if (child == 0) {
    SqliteStore store(path);
    // Has no end, so the child never returns into the test runner and only the signal stops it.
    for (int round = 1;; ++round) {
      for (int k = 0; k < kKeys; ++k) store.setString("key" + std::to_string(k), valueOf(round, k));
      store.commit();
    }
  }
  usleep(200 * 1000);
  // SIGKILL cannot be caught: no destructor runs in the child, and whatever it was writing stops
  // where it is.
  kill(child, SIGKILL);
  int status = 0;
  // Waits until the child is really gone, so that its hold on the file has ended before the file
  // is opened again.
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  SqliteStore reopened(path);
  ASSERT_TRUE(reopened.ok()) << reopened.error();
  int firstRound = -1;
  for (int k = 0; k < kKeys; ++k) {
    const std::string value = reopened.getString("key" + std::to_string(k));
    int round = -1;
    // Reads the round from the start of the text; the next check rebuilds the whole value from it,
    // which catches damage further along.
    ASSERT_EQ(std::sscanf(value.c_str(), "round %d of key", &round), 1) << "key " << k << " holds a torn value";
    EXPECT_EQ(value, valueOf(round, k)) << "key " << k;
    // Commits are whole: every key comes from the same round.
    if (firstRound < 0) firstRound = round;
    EXPECT_EQ(round, firstRound) << "key " << k;
  }
  // Round 0 would mean that the kill met no finished commit, and the checks above would have shown
  // nothing about one.
  EXPECT_GT(firstRound, 0) << "the child committed nothing in 200 ms";
  removeStoreFiles(path);
}

// Two games on one file would each write their progress over the other's:
// the second is refused, naming the file, and the first keeps its store.
// Once the first is gone, the file opens again.
TEST(SqliteStoreFile, ASecondGameOnTheSameFileIsRefused) {
  const std::string path = tempPath("one-game.db");
  removeStoreFiles(path);
  {
    SqliteStore first(path);
    ASSERT_TRUE(first.ok()) << first.error();
    first.setInt("depth", 12);
    first.commit();
    // The constructor does not throw on refusal; ok() and error() carry the outcome.
    SqliteStore second(path);
    EXPECT_FALSE(second.ok());
    EXPECT_NE(second.error().find(path), std::string::npos) << second.error();
    EXPECT_NE(second.error().find("in use by another Deep Ore game"), std::string::npos) << second.error();
    second.setInt("depth", 99);  // ignored
    second.commit();
    // Shows that the refused attempt did not cost the first store its hold: this write must still
    // be there after reopening. The block then closes both stores.
    first.setInt("depth", 13);
    first.commit();
  }
  SqliteStore again(path);
  ASSERT_TRUE(again.ok()) << again.error();
  EXPECT_EQ(again.getInt("depth"), 13);
  removeStoreFiles(path);
}

TEST(SqliteStoreFile, ANonStoreFileIsRefusedWithAReason) {
  const std::string path = tempPath("not-a-store.db");
  removeStoreFiles(path);
  {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    // A real database begins with SQLite's own header text, which this does not.
    std::fputs("this is not a database, just some text that is long enough to look like a header....", f);
    std::fclose(f);
  }
  SqliteStore store(path);
  EXPECT_FALSE(store.ok());
  EXPECT_NE(store.error().find(path), std::string::npos) << store.error();
  // A refused store can still be called and answers as an empty one.
  EXPECT_FALSE(store.hasKey("x"));
  store.setInt("x", 1);  // ignored, not a crash
  removeStoreFiles(path);
}

}  // namespace
}  // namespace deepore
