// The browser store's rules, over a storage that can be made to refuse
// writes: values keep their kind through a reload, a commit lands whole or
// not at all, and a refused commit keeps the last save while the game goes on.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/buffered_log.h"
#include "engine/tagged_store.h"

namespace deepore {
namespace {

// localStorage as a map that refuses to write the keys it is told to (as a
// full storage refuses a value that has grown).
struct FakeStorage final : TextStorage {
  std::map<std::string, std::string> items;
  std::set<std::string> refused;

  std::vector<std::pair<std::string, std::string>> load(const std::string& prefix) const override {
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& [key, text] : items)
      if (key.rfind(prefix, 0) == 0) out.emplace_back(key, text);
    return out;
  }
  bool write(const std::string& key, const std::string& text) override {
    if (refused.count(key)) return false;
    items[key] = text;
    return true;
  }
  void remove(const std::string& key) override { items.erase(key); }
};

TEST(TaggedStore, ValuesKeepTheirKindThroughAReload) {
  FakeStorage storage;
  BufferedLog log;
  {
    TaggedStore store(storage, log);
    store.setInt("Level", -7);
    store.setString("Name", "i:42 is a text");
    store.setString("Empty", "");
    store.commit();
  }
  EXPECT_EQ(storage.items.at("deepore:Level"), "i:-7");
  TaggedStore reloaded(storage, log);
  EXPECT_EQ(reloaded.getInt("Level"), -7);
  EXPECT_EQ(reloaded.getString("Level"), "");
  EXPECT_EQ(reloaded.getString("Name"), "i:42 is a text");
  EXPECT_EQ(reloaded.getInt("Name"), 0);
  EXPECT_TRUE(reloaded.hasKey("Empty"));
  EXPECT_TRUE(log.take().empty());
}

TEST(TaggedStore, ReadsOnlyItsOwnWellFormedEntries) {
  FakeStorage storage;
  storage.items = {{"other-app", "i:1"},          {"deepore:Good", "i:2147483647"},
                   {"deepore:NoKind", "42"},      {"deepore:TooBig", "i:2147483648"},
                   {"deepore:NotANumber", "i:4x"}, {"deepore:Bare", "i:"}};
  BufferedLog log;
  TaggedStore store(storage, log);
  ASSERT_EQ(store.entries().size(), 1u);
  EXPECT_EQ(store.getInt("Good"), 2147483647);
  EXPECT_EQ(log.take().size(), 4u);  // one line per entry it ignored
}

TEST(TaggedStore, WritesReachTheStorageOnlyAtCommit) {
  FakeStorage storage;
  BufferedLog log;
  TaggedStore store(storage, log);
  store.setInt("Stone", 3);
  EXPECT_EQ(store.getInt("Stone"), 3);
  EXPECT_TRUE(storage.items.empty());
  store.commit();
  store.deleteKey("Stone");
  EXPECT_FALSE(store.hasKey("Stone"));
  EXPECT_EQ(storage.items.count("deepore:Stone"), 1u);
  store.commit();
  EXPECT_TRUE(storage.items.empty());
}

TEST(TaggedStore, ARefusedCommitKeepsTheLastSaveWholeAndTheGameGoesOn) {
  FakeStorage storage;
  BufferedLog log;
  TaggedStore store(storage, log);
  store.setInt("A", 1);
  store.setInt("B", 1);
  store.setString("C", "old");
  store.commit();
  const auto lastSave = storage.items;

  storage.refused = {"deepore:B"};  // A is written first, then B is refused
  store.setInt("A", 2);
  store.setInt("B", 2);
  store.deleteKey("C");
  store.commit();
  EXPECT_EQ(storage.items, lastSave);
  EXPECT_EQ(log.take().size(), 1u);
  EXPECT_EQ(store.getInt("A"), 2);  // the game sees its own values
  EXPECT_FALSE(store.hasKey("C"));

  store.commit();  // nothing new: no retry, no second line
  EXPECT_TRUE(log.take().empty());

  storage.refused.clear();  // room again: the next write brings everything
  store.setInt("D", 4);
  store.commit();
  EXPECT_EQ(storage.items, (std::map<std::string, std::string>{
                               {"deepore:A", "i:2"}, {"deepore:B", "i:2"}, {"deepore:D", "i:4"}}));
}

}  // namespace
}  // namespace deepore
