// The browser store's rules, over a storage that can be made to refuse
// writes: values keep their kind through a reload, a commit lands whole or
// not at all, and a refused commit keeps the last save while the game goes on.
// An entry the store cannot read spoils nothing else and is never lost.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/buffered_log.h"
#include "engine/tagged_store.h"
#include "log_lines.h"

namespace deepore {
namespace {

// localStorage as a map that refuses to write the keys it is told to (as a
// full storage refuses a value that has grown), and that cannot hand over
// the texts or keys it is told to (as a lone UTF-16 surrogate cannot become
// UTF-8).
struct FakeStorage final : TextStorage {
  std::map<std::string, std::string> items;
  std::set<std::string> refused;
  std::set<std::string> textNotUtf8;
  std::set<std::string> keyNotUtf8;

  std::vector<StoredText> load(const std::string& prefix) const override {
    std::vector<StoredText> out;
    for (const auto& [key, text] : items) {
      if (key.rfind(prefix, 0) != 0) continue;
      if (keyNotUtf8.count(key))
        out.push_back({"\"" + key + "\"", std::nullopt, "a lone UTF-16 surrogate in its key"});
      else if (textNotUtf8.count(key))
        out.push_back({key, std::nullopt, "a lone UTF-16 surrogate in its text"});
      else
        out.push_back({key, text, ""});
    }
    return out;
  }
  bool has(const std::string& key) const override { return items.count(key) != 0; }
  bool write(const std::string& key, const std::string& text) override {
    if (refused.count(key)) return false;
    items[key] = text;
    textNotUtf8.erase(key);
    return true;
  }
  void remove(const std::string& key) override { items.erase(key); }
  Copied copy(const std::string& from, const std::string& to) override {
    auto it = items.find(from);
    if (it == items.end()) return Copied::nothing;
    if (refused.count(to)) return Copied::refused;
    items[to] = it->second;
    if (textNotUtf8.count(from)) textNotUtf8.insert(to);
    return Copied::done;
  }
};

using testing::mentions;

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

TEST(TaggedStore, AnEntryThatCannotBeReadIsSkippedLoggedAndKeptWhileTheRestLoads) {
  struct Case {
    const char* what;
    std::string key;
    std::string text;
    bool textNotUtf8 = false;
    bool keyNotUtf8 = false;
  };
  const Case cases[] = {
      {"no kind", "deepore:Junk", "42"},
      {"an empty text", "deepore:Junk", ""},
      {"a kind the store does not know", "deepore:Junk", "x:42"},
      {"a kind without its colon", "deepore:Junk", "i42"},
      {"the integer kind with nothing after it", "deepore:Junk", "i:"},
      {"the integer kind on text", "deepore:Junk", "i:4x"},
      {"the integer kind on a fraction", "deepore:Junk", "i:1.5"},
      {"the integer kind with a blank before the digits", "deepore:Junk", "i: 4"},
      {"the integer kind with a plus sign", "deepore:Junk", "i:+4"},
      {"the integer kind past 32 bits", "deepore:Junk", "i:2147483648"},
      {"the integer kind below 32 bits", "deepore:Junk", "i:-2147483649"},
      {"a text the storage cannot hand over", "deepore:Junk", "s:?", true},
      {"a key the storage cannot hand over", "deepore:Ju?nk", "s:fine", false, true},
      // The game's own record, damaged: the other records still load.
      {"a save record without its kind", "deepore:VmFsdWU=", "{\"SaveTextMetr\":\"MQ==\"}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeStorage storage;
    storage.items = {{"other-app", "i:1"},
                     {"deepore:Depth", "i:12"},
                     {"deepore:Low", "i:-2147483648"},
                     {"deepore:Name", "s:i:42"},
                     {c.key, c.text}};
    if (c.textNotUtf8) storage.textNotUtf8.insert(c.key);
    if (c.keyNotUtf8) storage.keyNotUtf8.insert(c.key);
    const auto found = storage.items;
    BufferedLog log;
    TaggedStore store(storage, log);

    const std::vector<std::string> lines = log.take();
    ASSERT_EQ(lines.size(), 1u) << "one line for the entry skipped";
    EXPECT_TRUE(mentions(lines, c.key.substr(std::string("deepore:").size()))) << lines[0];
    EXPECT_EQ(store.entries().size(), 3u);
    EXPECT_EQ(store.getInt("Depth"), 12);
    EXPECT_EQ(store.getInt("Low"), INT32_MIN);
    EXPECT_EQ(store.getString("Name"), "i:42");
    EXPECT_FALSE(store.hasKey(c.key.substr(std::string("deepore:").size())));

    // The game saves everything else, and deletes the key it does not see:
    // the entry stays as it was found.
    store.setInt("Depth", 13);
    store.deleteKey(c.key.substr(std::string("deepore:").size()));
    store.commit();
    auto expected = found;
    expected["deepore:Depth"] = "i:13";
    EXPECT_EQ(storage.items, expected);
    EXPECT_FALSE(store.refused());
  }
}

TEST(TaggedStore, AWriteOverAnEntryThatCouldNotBeReadFirstKeepsItsText) {
  FakeStorage storage;
  storage.items = {{"deepore:Value", "{\"SetPower\":\"Mg==\"}"},   // a record without its kind
                   {"deepore:Junk", "s:?"},                         // a lone surrogate in it
                   {"deepore:Stamp", "i:x"},
                   {"deepore-unreadable:Stamp", "kept the last time"}};
  storage.textNotUtf8 = {"deepore:Junk"};
  const auto found = storage.items;
  BufferedLog log;
  TaggedStore store(storage, log);
  EXPECT_EQ(log.take().size(), 3u);

  store.setString("Value", "{}");
  store.setInt("Junk", 1);
  store.setString("Stamp", "01/01/2027 12:00:00");
  store.commit();
  EXPECT_EQ(storage.items.at("deepore-unreadable:Value"), found.at("deepore:Value"));
  EXPECT_EQ(storage.items.at("deepore-unreadable:Junk"), found.at("deepore:Junk"));
  EXPECT_EQ(storage.textNotUtf8.count("deepore-unreadable:Junk"), 1u) << "the copy is of the text as stored";
  // A kept key already taken keeps what it holds; the new copy goes beside it.
  EXPECT_EQ(storage.items.at("deepore-unreadable:Stamp"), "kept the last time");
  EXPECT_EQ(storage.items.at("deepore-unreadable:Stamp (2)"), "i:x");
  EXPECT_EQ(storage.items.at("deepore:Value"), "s:{}");
  EXPECT_EQ(storage.items.at("deepore:Junk"), "i:1");
  const std::vector<std::string> lines = log.take();
  ASSERT_EQ(lines.size(), 3u) << "one line for each copy, naming where it went";
  EXPECT_TRUE(mentions(lines, "deepore-unreadable:Value"));
  EXPECT_TRUE(mentions(lines, "deepore-unreadable:Junk"));
  EXPECT_TRUE(mentions(lines, "deepore-unreadable:Stamp (2)"));

  // The key holds the game's value now: later writes copy nothing more.
  const size_t count = storage.items.size();
  store.setString("Value", "{\"a\":1}");
  store.commit();
  EXPECT_EQ(storage.items.size(), count);
  EXPECT_TRUE(log.take().empty());
  TaggedStore reloaded(storage, log);
  EXPECT_EQ(reloaded.getString("Value"), "{\"a\":1}");
  EXPECT_TRUE(log.take().empty());
}

TEST(TaggedStore, ARefusedCommitLeavesAnEntryThatCouldNotBeReadAsItWasFound) {
  struct Case {
    const char* what;
    std::set<std::string> refused;
  };
  // Pending writes land in key order: A, Value, Z.
  const Case cases[] = {
      {"the copy is refused", {"deepore-unreadable:Value"}},
      {"the write over it is refused", {"deepore:Value"}},
      {"a later write is refused, after it was written", {"deepore:Z"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeStorage storage;
    storage.items = {{"deepore:A", "i:1"}, {"deepore:Value", "s?"}};
    BufferedLog log;
    TaggedStore store(storage, log);
    log.take();

    storage.refused = c.refused;
    store.setInt("A", 2);
    store.setString("Value", "new");
    store.setInt("Z", 3);
    store.commit();
    EXPECT_TRUE(store.refused());
    EXPECT_EQ(storage.items.at("deepore:A"), "i:1");
    EXPECT_EQ(storage.items.at("deepore:Value"), "s?");
    EXPECT_EQ(storage.items.count("deepore:Z"), 0u);
    EXPECT_TRUE(mentions(log.take(), "failed"));

    // Room again: the next commit brings everything, and the entry found is
    // kept once, not twice.
    storage.refused.clear();
    store.setInt("A", 4);
    store.commit();
    EXPECT_FALSE(store.refused());
    EXPECT_EQ(storage.items, (std::map<std::string, std::string>{{"deepore:A", "i:4"},
                                                                 {"deepore:Value", "s:new"},
                                                                 {"deepore:Z", "i:3"},
                                                                 {"deepore-unreadable:Value", "s?"}}));
  }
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
  EXPECT_TRUE(store.refused());
  EXPECT_EQ(store.getInt("A"), 2);  // the game sees its own values
  EXPECT_FALSE(store.hasKey("C"));

  store.commit();  // nothing new: no retry, no second line
  EXPECT_TRUE(log.take().empty());
  EXPECT_TRUE(store.refused());

  storage.refused.clear();  // room again: the next write brings everything
  store.setInt("D", 4);
  store.commit();
  EXPECT_FALSE(store.refused());
  EXPECT_EQ(storage.items, (std::map<std::string, std::string>{
                               {"deepore:A", "i:2"}, {"deepore:B", "i:2"}, {"deepore:D", "i:4"}}));
}

}  // namespace
}  // namespace deepore
