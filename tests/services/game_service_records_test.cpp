// The game service stand-in's board kept between runs: the best scores and
// the unlocks come back in a new process; a kept text that cannot be read is
// set aside, never written over, and the board starts empty with a log line;
// a refused write keeps the old text and is tried again at the next change.
// The two places a text is kept: a browser storage key, a file.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/buffered_log.h"
#include "engine/game_service_records.h"
#include "engine/kept_text.h"
#include "engine/local_game_service.h"
#include "log_lines.h"

namespace deepore {
namespace {

// A kept text in memory that can refuse writes or the set-aside.
struct FakeKept final : KeptText {
  // Holds the starting text and also the last accepted write. No text and an empty problem stand
  // for nothing kept yet, which is neither set aside nor logged.
  KeptText::Found found;
  std::vector<std::string> asides;  // the texts set aside, in order
  // Counts accepted writes only: a refused one returns before the count and leaves the old text in
  // place.
  int writes = 0;
  bool refuseWrites = false;
  bool refuseAside = false;

  Found read() const override { return found; }
  bool write(const std::string& text) override {
    if (refuseWrites) return false;
    ++writes;
    found = {text, ""};
    return true;
  }
  std::string setAside() override {
    // An empty name tells the caller that the text could not be set aside.
    if (refuseAside) return "";
    // The text is recorded but also stays in place, so a test can tell whether the board really
    // wrote over it afterwards.
    asides.push_back(found.text.value_or("(not handed over)"));
    return "aside-" + std::to_string(asides.size());
  }
  std::string where() const override { return "the fake"; }
};

// Decodes what is kept now. A text that does not decode, or none at all, fails the calling test
// with the decoder's reason; empty records are then returned so that the test can run on.
GameServiceRecords recordsIn(const FakeKept& kept) {
  std::string why;
  auto records = decodeRecords(kept.found.text.value_or(""), why);
  EXPECT_TRUE(records.has_value()) << why;
  return records.value_or(GameServiceRecords{});
}

using testing::mentions;

TEST(GameServiceRecords, TheBoardAndTheUnlocksComeBackInANewProcess) {
  FakeKept kept;
  BufferedLog log;
  {
    LocalGameService first;
    first.keepRecordsIn(kept, log);
    EXPECT_EQ(kept.writes, 0) << "nothing to keep yet";
    // 5 and 12 are each a new best and cause a write; 7 is below 12 and causes none.
    for (int64_t depth : {5, 12, 7}) first.reportScore(depth, "depth", {});
    // Progress of 50 is no unlock, so "a" is neither written nor found in the next service's list.
    first.reportProgress("a", 50, {});
    first.reportProgress("b", 100, {});
    first.reportProgress("b", 100, {});
    EXPECT_EQ(kept.writes, 3) << "written at each change only: 5, 12, and b's unlock";
  }
  // The first service is destroyed by now, so whatever this one knows of 12 and "b" can only have
  // come through the kept text.
  LocalGameService next;
  next.reportScore(9, "depth", {});  // reported before the records were read back
  next.reportProgress("c", 100, {});
  next.keepRecordsIn(kept, log);
  // The two boards are merged by the higher score: the kept 12 wins over the 9 reported in memory.
  EXPECT_EQ(next.best(), (std::map<std::string, int64_t>{{"depth", 12}}));
  EXPECT_EQ(next.unlocked(), (std::vector<std::string>{"b", "c"})) << "the kept ones first";
  EXPECT_EQ(recordsIn(kept).unlocked, next.unlocked()) << "what memory added is kept at once";
  // Counted after the merge, which wrote once more to add "c"; the 11 below must leave this number
  // as it is.
  const int writes = kept.writes;
  next.reportScore(11, "depth", {});
  EXPECT_EQ(kept.writes, writes) << "not a new best";
  EXPECT_TRUE(log.take().empty());
}

TEST(GameServiceRecords, ReadBackAsWritten) {
  // INT64_MAX has no exact double, so a detour through floating point would change it. "x" before
  // "a" shows that the unlocks keep their order and are not sorted.
  const GameServiceRecords records{{{"depth", INT64_MAX}, {"other", -3}, {"zero", 0}}, {"x", "a", "é"}};
  std::string why;
  EXPECT_EQ(decodeRecords(encodeRecords(records), why), records) << why;
}

// Each text a damaged storage might hold: the board starts empty, the text
// is set aside as it was, the log says why and where it went, and the board
// written then reads back.
TEST(GameServiceRecords, AKeptTextThatCannotBeReadIsSetAsideAndTheBoardStartsEmpty) {
  struct Case {
    const char* text;  // nullptr: the storage cannot hand it over
    const char* why;
  };
  // The cases go from the whole text inwards: the JSON itself, the version, the two fields, then
  // single entries. An empty text counts as damaged, unlike no text at all. 18446744073709551615
  // is a whole number but lies above the int64_t range.
  const Case cases[] = {
      {"", "not JSON"},
      {"{\"version\":1,\"best\":{\"depth\":12},\"unlocked\":[", "not JSON"},
      {"[1,2]", "not a JSON object"},
      {"{\"best\":{},\"unlocked\":[]}", "\"version\""},
      {"{\"version\":2,\"best\":{},\"unlocked\":[]}", "\"version\""},
      {"{\"version\":1,\"unlocked\":[]}", "\"best\""},
      {"{\"version\":1,\"best\":[],\"unlocked\":[]}", "\"best\""},
      {"{\"version\":1,\"best\":{},\"unlocked\":{}}", "\"unlocked\""},
      {"{\"version\":1,\"best\":{\"depth\":\"12\"},\"unlocked\":[]}", "depth"},
      {"{\"version\":1,\"best\":{\"depth\":1.5},\"unlocked\":[]}", "depth"},
      {"{\"version\":1,\"best\":{\"depth\":18446744073709551615},\"unlocked\":[]}", "depth"},
      {"{\"version\":1,\"best\":{\"\":3},\"unlocked\":[]}", "whole number"},
      {"{\"version\":1,\"best\":{},\"unlocked\":[7]}", "not a name"},
      {"{\"version\":1,\"best\":{},\"unlocked\":[\"\"]}", "not a name"},
      {nullptr, "a lone UTF-16 surrogate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(not handed over)");
    FakeKept kept;
    // Without a text, the problem decides: a filled one means something is there that cannot be
    // handed over, an empty one would mean nothing was kept.
    kept.found = c.text ? KeptText::Found{c.text, ""} : KeptText::Found{std::nullopt, "a lone UTF-16 surrogate"};
    BufferedLog log;
    LocalGameService service;
    service.keepRecordsIn(kept, log);
    EXPECT_TRUE(service.best().empty());
    EXPECT_TRUE(service.unlocked().empty());
    // Comparing the whole list also catches a second set-aside of the same text.
    EXPECT_EQ(kept.asides, std::vector<std::string>{c.text ? c.text : "(not handed over)"});
    const auto lines = log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(mentions(lines, c.why)) << lines[0];
    EXPECT_TRUE(mentions(lines, "the board starts empty")) << lines[0];
    EXPECT_TRUE(mentions(lines, "aside-1")) << lines[0];
    // The fake still held the damaged text after the set-aside, so this decodes only if the empty
    // board was written at once, before any score came in.
    EXPECT_EQ(recordsIn(kept), GameServiceRecords{}) << "the empty board replaces what was set aside";
    service.reportScore(4, "depth", {});
    EXPECT_EQ(recordsIn(kept).best.at("depth"), 4);
  }
}

TEST(GameServiceRecords, WhatCannotBeSetAsideIsNeverWrittenOver) {
  FakeKept kept;
  kept.found = {"damaged", ""};
  kept.refuseAside = true;
  BufferedLog log;
  LocalGameService service;
  service.keepRecordsIn(kept, log);
  // The score and the unlock below would each cause a write on a healthy board; here neither may,
  // because the damaged text is still the only copy.
  service.reportScore(8, "depth", {});
  service.reportProgress("a", 100, {});
  EXPECT_EQ(kept.found.text, "damaged");
  EXPECT_EQ(kept.writes, 0);
  EXPECT_EQ(service.best().at("depth"), 8) << "the board still works, in memory";
  const auto lines = log.take();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(mentions(lines, "not kept")) << lines[0];
}

TEST(GameServiceRecords, ARefusedWriteKeepsTheOldTextAndTheNextChangeTriesAgain) {
  FakeKept kept;
  BufferedLog log;
  LocalGameService service;
  service.keepRecordsIn(kept, log);
  service.reportScore(3, "depth", {});
  const auto before = kept.found.text;
  kept.refuseWrites = true;
  service.reportScore(4, "depth", {});
  // A second change during the failure: it is refused as well, but must not add a second log line.
  service.reportProgress("a", 100, {});
  EXPECT_EQ(kept.found.text, before);
  const auto lines = log.take();
  ASSERT_EQ(lines.size(), 1u) << "said once while it fails";
  EXPECT_TRUE(mentions(lines, "could not be written to the fake")) << lines[0];
  kept.refuseWrites = false;
  service.reportScore(5, "depth", {});
  // The unlock of "a" was refused earlier, yet it arrives with the 5, since a write carries the
  // whole board and not just the latest change.
  EXPECT_EQ(recordsIn(kept), (GameServiceRecords{{{"depth", 5}}, {"a"}}));
  EXPECT_TRUE(log.take().empty());
}

// ------------------------------------------------------------ where it is kept

// localStorage as a map; it cannot hand over the texts it is told to.
struct MapStorage final : TextStorage {
  std::map<std::string, std::string> items;
  // Keys whose text exists but is reported by load with a problem in place of the text.
  std::set<std::string> notUtf8;
  std::vector<StoredText> load(const std::string& prefix) const override {
    std::vector<StoredText> out;
    for (const auto& [key, text] : items) {
      // rfind from position 0 is a plain starts-with test, so longer keys that share the start are
      // returned too and the caller has to pick out its own.
      if (key.rfind(prefix, 0) != 0) continue;
      if (notUtf8.count(key))
        out.push_back({key, std::nullopt, "a lone UTF-16 surrogate in its text"});
      else
        out.push_back({key, text, ""});
    }
    return out;
  }
  bool has(const std::string& key) const override { return items.count(key) != 0; }
  bool write(const std::string& key, const std::string& text) override {
    items[key] = text;
    // A fresh write replaces the unreadable text, so the key can be handed over again.
    notUtf8.erase(key);
    return true;
  }
  void remove(const std::string& key) override { items.erase(key); }
  Copied copy(const std::string& from, const std::string& to) override {
    // A missing source leaves the target untouched. An existing target is overwritten without a
    // check, so a free name has to be chosen before copying.
    if (!items.count(from)) return Copied::nothing;
    items[to] = items[from];
    return Copied::done;
  }
};

TEST(StorageKeptText, ReadsItsOwnKeyOnlyAndSetsAsideBesideIt) {
  MapStorage storage;
  StorageKeptText kept(storage, "deepore-service:game");
  EXPECT_FALSE(kept.read().text.has_value());
  // An empty problem marks this as nothing kept, in contrast to the unreadable text at the end of
  // the test.
  EXPECT_TRUE(kept.read().problem.empty());
  storage.items["deepore-service:games"] = "another's";
  EXPECT_FALSE(kept.read().text.has_value()) << "a longer key with the same start is not ours";

  ASSERT_TRUE(kept.write("one"));
  EXPECT_EQ(kept.read().text, "one");
  EXPECT_EQ(kept.setAside(), "deepore-service:game:unreadable");
  // A different text, so that the checks below can tell which set-aside holds which.
  ASSERT_TRUE(kept.write("two"));
  EXPECT_EQ(kept.setAside(), "deepore-service:game:unreadable-2") << "the first one set aside stays";
  EXPECT_EQ(storage.items.at("deepore-service:game:unreadable"), "one");
  EXPECT_EQ(storage.items.at("deepore-service:game:unreadable-2"), "two");

  storage.notUtf8.insert("deepore-service:game");
  const KeptText::Found found = kept.read();
  EXPECT_FALSE(found.text.has_value());
  EXPECT_EQ(found.problem, "a lone UTF-16 surrogate in its text");
}

TEST(FileKeptText, ReplacedWholeAndSetAsideByRenaming) {
  const auto folder = std::filesystem::temp_directory_path() / ("deepore-kept-" + std::to_string(::getpid()));
  // Leftovers of a run that stopped early under the same process id would make the first read find
  // a text.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "board.json").string();
  FileKeptText kept(path);
  EXPECT_FALSE(kept.read().text.has_value());
  EXPECT_TRUE(kept.read().problem.empty());

  ASSERT_TRUE(kept.write("a long first text"));
  // Shorter than the first text, so any tail left from the longer one would show in the read.
  ASSERT_TRUE(kept.write("short"));
  EXPECT_EQ(kept.read().text, "short");
  EXPECT_FALSE(std::filesystem::exists(path + ".new")) << "the new file was renamed over the old";

  EXPECT_EQ(kept.setAside(), path + ".unreadable");
  // Renaming moves the file away, so the path is empty again and reads as nothing kept.
  EXPECT_FALSE(kept.read().text.has_value());
  ASSERT_TRUE(kept.write("again"));
  EXPECT_EQ(kept.setAside(), path + ".unreadable-2");
  std::ifstream first(path + ".unreadable");
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(first)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "short");

  // The parent folder does not exist and is not created, so the write fails and there is nothing
  // to rename; both report it by their return value.
  FileKeptText nowhere((folder / "missing" / "board.json").string());
  EXPECT_FALSE(nowhere.write("x"));
  EXPECT_EQ(nowhere.setAside(), "");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace deepore
