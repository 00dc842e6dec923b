// Resource and ResourceValue: defaults, the records they write, what comes back
// after a restart, and what a damaged record leaves behind; and that no two
// stored fields of any state record share a cipher key.
#include <set>

#include <gtest/gtest.h>

#include "core/economy/bonuses.h"
#include "core/economy/using_perk.h"
#include "core/state/b64x.h"
#include "core/state/cipher_keys.h"
#include "game_world.h"

namespace deepore::testing {
namespace {

// Every stored field of Resource set to a value of its own.
void fillResource(Resource& r) {
  // The value encodes its place: ore 2, slot 3 gets 2 x 10 + 3 + 0.5 = 23.5. An ore has at most
  // four slots, so no two slots share a value and a swap between them would show. The half is
  // exact in binary.
  for (int ore = 0; ore < kOreCount; ++ore) {
    std::span<double> slots = r.stock(ore);
    for (std::size_t s = 0; s < slots.size(); ++s) slots[s] = ore * 10 + static_cast<double>(s) + 0.5;
  }
  for (int i = 0; i < kShopItems; ++i) {
    r.BuyCount[i] = i + 1;
    r.Costs[i] = 100 + i;
    r._flag[i] = i % 2 == 0;
    r.BuyText[i] = "Купить " + std::to_string(i);
    r.PriceText[i] = std::to_string(100 + i);
    r.UpgradeText[i] = "+" + std::to_string(i + 1);
  }
  // The default is true, so only false shows that the flag was really loaded.
  r.OnFlag = false;
  // This has 14 significant digits, within the 15 that are stored, so it must come back exactly.
  r.Power = 61.000000000001;
  r.Metr = 500;
  r.LvMelt = 7;
  r.CountMelt = 3;
}

void fillValues(ResourceValue& v) {
  v.Money = 1234.5;
  // In double precision the sum is 0.30000000000000004, which needs more digits than the record
  // keeps.
  v.Resource = 0.1 + 0.2;
  v.Xp = 98765.4321;
  v.LvL = 93;
  v.Perk = 12;
  for (std::size_t k = 0; k < kLevelUpFlags; ++k) v.LvlUp[k] = k % 3 == 0;
  // 91 is not a multiple of 3, so the loop leaves the last flag false, which is also its default.
  // Setting it by hand lets a test see whether loading reaches the end of the array.
  v.LvlUp[91] = true;
  v.BonusPick = 1.05;
  v.BonusForge = 1.3;
  v.BonusExp = 1.15;
}

TEST(StateRecords, FreshStateHasTheDefaultsAndWritesNothing) {
  GameWorld w;
  w.start();
  const Resource& r = w.resource();
  const ResourceValue& v = w.values();
  EXPECT_EQ(r.Power, 1);
  EXPECT_EQ(r.Metr, 0);
  EXPECT_EQ(r.LvMelt, 1);
  EXPECT_EQ(r.CountMelt, 1);
  EXPECT_TRUE(r.OnFlag);
  for (int ore = 0; ore < kOreCount; ++ore) {
    EXPECT_EQ(w.resource().stock(ore).size(), static_cast<std::size_t>(kOres[ore].slots));
    for (double slot : w.resource().stock(ore)) EXPECT_EQ(slot, 0);
  }
  EXPECT_EQ(v.LvL, 1);
  EXPECT_EQ(v.BonusPick, 1);
  EXPECT_EQ(v.BonusForge, 1);
  EXPECT_EQ(v.BonusExp, 1);
  EXPECT_EQ(v.LvlUp.size(), 92u);
  // A further half second of running time, so that a write made by a frame rather than by a notice
  // would show up too.
  w.engine->frame(0.5);
  EXPECT_TRUE(w.store.entries().empty()) << "nothing is written before the first notice";
}

TEST(StateRecords, RecordsAreCompactJsonInFieldOrder) {
  GameWorld w;
  w.start();
  w.engine->pause(true);
  const std::string value = w.text("Value");
  // The enciphered values are Base64 and hold no blanks, so any blank or line break would come
  // from the JSON layout.
  EXPECT_EQ(value.find_first_of(" \n"), std::string::npos) << value;

  // Json is the ordered variant, which keeps members in the order of the text. With the sorting
  // variant the comparison of names below would say nothing about field order.
  const Json record = w.record("Value");
  std::vector<std::string> members;
  for (const auto& [name, _] : record.items()) members.push_back(name);
  std::vector<std::string> expected;
  for (const Ore& ore : kOres) expected.push_back(ore.saveMember);
  for (const char* m : {"SaveTextMetr", "SetBuyCount", "SetCosts", "SetOnFlag", "SetFlag", "SetBuy", "SetPrice",
                        "SetUpgrade", "SetPower"})
    expected.push_back(m);
  EXPECT_EQ(members, expected);
  EXPECT_EQ(record["SaveTextIron"].size(), 2u);
  EXPECT_EQ(record["SaveTextRDiamond"].size(), 4u);
  for (const char* shop : {"SetBuyCount", "SetCosts", "SetFlag", "SetBuy", "SetPrice", "SetUpgrade"}) {
    SCOPED_TRACE(shop);
    // There are 22 shop items but 23 entries. The surplus entry stays an empty text, and a loader
    // or writer that changes the length breaks this layout.
    ASSERT_EQ(record[shop].size(), 23u);
    EXPECT_EQ(record[shop][22], "") << "the last entry is never assigned";
  }
  EXPECT_EQ(plain(record, "SetPower", -1, cipher_keys::kPower), "1");
  EXPECT_EQ(plain(record, "SetOnFlag", -1, cipher_keys::kOnFlag), "True");
  EXPECT_EQ(plain(record, "SaveTextGold", 3, "oGo3"), "0");

  // The 13 characters are the opening brace, the quoted nine-letter name and the colon, so this
  // checks that SetLvMelt is the first member.
  EXPECT_EQ(w.text("UpdateValue").substr(0, 13), "{\"SetLvMelt\":");
  const Json progress = w.record("SetHeshValue");
  EXPECT_EQ(progress["SetLvlUp"].size(), 92u);
  EXPECT_EQ(plain(progress, "SetLvL", -1, cipher_keys::kLvL), "1");
  EXPECT_EQ(plain(progress, "SetLvlUp", 91, "lvlUp91"), "False");
}

TEST(StateRecords, EveryStoredFieldSurvivesARestart) {
  GameWorld w;
  w.start();
  fillResource(w.resource());
  fillValues(w.values());
  w.resource().TimerMelt = 5;
  w.engine->pause(true);

  // A second world with its own store gets the same values but never saves or reloads them, so it
  // serves as the reference for what the restarted one should hold.
  GameWorld expected;
  expected.start();
  fillResource(expected.resource());
  fillValues(expected.values());
  expected.values().Resource = 0.3;  // 0.1 + 0.2 is kept to 15 significant digits

  w.start();
  Json loaded = reflect::toJson(w.resource());
  Json wanted = reflect::toJson(expected.resource());
  for (const char* record : {"Sv", "Usv"}) loaded.erase(record), wanted.erase(record);
  EXPECT_EQ(loaded, wanted);
  EXPECT_EQ(w.resource().TimerMelt, 0) << "the smelt time owed is never stored";
  loaded = reflect::toJson(w.values());
  wanted = reflect::toJson(expected.values());
  loaded.erase("Saver"), wanted.erase("Saver");
  EXPECT_EQ(loaded, wanted);
  EXPECT_TRUE(w.values().LvlUp[91]);
}

TEST(StateRecords, EveryNoticeAndSaveOperationWrites) {
  struct Case {
    const char* what;
    void (*send)(GameWorld&);
  } cases[] = {
      {"suspension", [](GameWorld& w) { w.engine->pause(true); }},
      {"resumption", [](GameWorld& w) { w.engine->pause(true), w.engine->pause(false); }},
      {"quit", [](GameWorld& w) { w.engine->quit(); }},
      {"SetParams and SetValue",
       [](GameWorld& w) {
         std::string error;
         // queuePress only queues the operation; the frame below delivers it, and without that
         // frame nothing would be written yet.
         ASSERT_TRUE(w.engine->queuePress("Resource", "SetParams", {}, &error)) << error;
         ASSERT_TRUE(w.engine->queuePress("ResourceValue", "SetValue", {}, &error)) << error;
         w.engine->frame(1.0 / 60);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameWorld w;
    w.start();
    // One value for each of the three records, all different from their defaults, so a record that
    // was not written can't pass.
    w.resource().Power = 3;
    w.resource().LvMelt = 4;
    w.values().Xp = 77;
    c.send(w);
    EXPECT_EQ(plain(w.record("Value"), "SetPower", -1, cipher_keys::kPower), "3");
    EXPECT_EQ(plain(w.record("UpdateValue"), "SetLvMelt", -1, cipher_keys::kLvMelt), "4");
    EXPECT_EQ(plain(w.record("SetHeshValue"), "SetXp", -1, cipher_keys::kXp), "77");
  }
}

TEST(StateRecords, AStoredValueRecordAloneAlsoCreatesUpdateValue) {
  GameWorld w;
  w.start();
  w.resource().Power = 8;
  w.resource().LvMelt = 5;
  w.engine->pause(true);
  // The level 5 was stored only in UpdateValue and goes with it, while Power 8 stays in Value. The
  // record created at the next start therefore holds the default level 1, not 5.
  w.store.deleteKey(Base64::Encode("UpdateValue"));
  w.store.deleteKey(Base64::Encode("SetHeshValue"));

  w.start();
  EXPECT_EQ(w.resource().Power, 8);
  ASSERT_TRUE(w.has("UpdateValue"));
  EXPECT_EQ(plain(w.record("UpdateValue"), "SetLvMelt", -1, cipher_keys::kLvMelt), "1");
  EXPECT_EQ(plain(w.record("UpdateValue"), "SetCountMelt", -1, cipher_keys::kCountMelt), "1");
  EXPECT_FALSE(w.has("SetHeshValue")) << "ResourceValue writes only on notices";
}

TEST(StateRecords, LoadingReplacesTheRecordButNeverRewritesProgress) {
  GameWorld w;
  w.start();
  w.values().Money = 42;
  w.engine->pause(true);
  // The same members with blanks and one more member: still a valid record.
  Json progress = w.record("SetHeshValue");
  progress["Later"] = "kept as it is";
  // Indenting by two blanks makes the text differ from the compact form a save writes, so any
  // rewrite during loading would change it.
  const std::string stored = progress.dump(2);
  w.put("SetHeshValue", stored);

  w.start();
  EXPECT_EQ(w.values().Money, 42);
  EXPECT_EQ(w.text("SetHeshValue"), stored);
  w.engine->pause(true);
  EXPECT_FALSE(w.record("SetHeshValue").contains("Later")) << "the next save writes the record's own members";
}

// One stored "Value" record, damaged in one way each: what loads, what keeps
// its default, and that the damaged text stays in the store until the next save.
TEST(StateRecords, ADamagedRecordStopsLoadingAtTheDamagedValue) {
  // Enciphered with the key of item 5's price, so it passes Base64 and deciphers to "abc". Loading
  // fails only when that text is read as a number.
  const std::string wrongType = B64X::Encrypt("abc", "cOst5");
  struct Case {
    const char* damage;
    // The cases use plain function pointers, so their lambdas can't capture anything and the
    // prepared text has to be passed in.
    void (*apply)(Json& value, const std::string& wrongType);
    void (*check)(const Resource& loaded, const Resource& saved);
  } cases[] = {
      {"Metr is not Base64", [](Json& v, const std::string&) { v["SaveTextMetr"] = "%%%"; },
       [](const Resource& r, const Resource& s) {
         EXPECT_EQ(r.Stone[0], s.Stone[0]);
         EXPECT_EQ(r.RDiamond[0], s.RDiamond[0]) << "slot 0 of every ore comes before Metr";
         EXPECT_EQ(r.Metr, 0);
         EXPECT_EQ(r.Stone[1], 0);
         EXPECT_EQ(r.Power, 1);
       }},
      {"a price reads as no number", [](Json& v, const std::string& bad) { v["SetCosts"][5] = bad; },
       [](const Resource& r, const Resource& s) {
         // Together the cases pin the order of loading: slot 0 of every ore, Metr, the remaining
         // slots ore by ore, the shop item by item, then OnFlag and Power. The shop's arrays are
         // thus read across: item 4 is complete, item 5 has its count but not its price, and item
         // 6 is untouched.
         EXPECT_EQ(r.Metr, s.Metr);
         EXPECT_EQ(r.Stone[3], s.Stone[3]);
         EXPECT_EQ(r.UpgradeText[4], s.UpgradeText[4]);
         EXPECT_EQ(r.BuyCount[5], s.BuyCount[5]) << "item 5's count comes before its price";
         EXPECT_EQ(r.Costs[5], 0);
         EXPECT_FALSE(r._flag[6]);
         EXPECT_TRUE(r.OnFlag);
       }},
      {"SetPower is missing", [](Json& v, const std::string&) { v.erase("SetPower"); },
       [](const Resource& r, const Resource& s) {
         EXPECT_EQ(r.UpgradeText[21], s.UpgradeText[21]);
         EXPECT_FALSE(r.OnFlag);
         EXPECT_EQ(r.Power, 1);
       }},
      {"SetFlag is short", [](Json& v, const std::string&) { v["SetFlag"] = Json(std::vector<Json>(v["SetFlag"].begin(), v["SetFlag"].begin() + 3)); },
       [](const Resource& r, const Resource& s) {
         // Entries 0 to 2 remain. Item 3 still gets its count and price, then stops at the missing
         // flag, so its text stays empty. Flag 4 was saved as true, so false shows it was not
         // reached.
         EXPECT_EQ(r._flag[2], s._flag[2]);
         EXPECT_EQ(r.Costs[3], s.Costs[3]);
         EXPECT_FALSE(r._flag[4]);
         EXPECT_EQ(r.BuyText[3], "");
       }},
      {"an ore array is short", [](Json& v, const std::string&) { v["SaveTextIron"] = Json::array({v["SaveTextIron"][0]}); },
       [](const Resource& r, const Resource& s) {
         // Iron's slot 0 is still there, so the first pass over the ores and Metr succeed. The
         // second pass loads Stone and stops at Iron's missing slot 1, before Gold.
         EXPECT_EQ(r.Metr, s.Metr);
         EXPECT_EQ(r.Stone[1], s.Stone[1]);
         EXPECT_EQ(r.Iron[1], 0);
         EXPECT_EQ(r.Gold[1], 0);
       }},
      {"the text is no object", [](Json& v, const std::string&) { v = Json::array({1, 2}); },
       [](const Resource& r, const Resource&) {
         EXPECT_EQ(r.Stone[0], 0);
         EXPECT_EQ(r.Power, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    GameWorld w;
    w.start();
    fillResource(w.resource());
    w.engine->pause(true);
    GameWorld saved;
    saved.start();
    fillResource(saved.resource());

    Json value = w.record("Value");
    c.apply(value, wrongType);
    w.putRecord("Value", value);
    const std::string damaged = w.text("Value");
    const std::string updateValue = w.text("UpdateValue");
    // Emptying the log here leaves only the lines of the next start, of which there must be
    // exactly one.
    w.log.take();

    w.start();
    c.check(w.resource(), saved.resource());
    EXPECT_EQ(w.text("Value"), damaged) << "the damaged record stays until the next save";
    EXPECT_EQ(w.text("UpdateValue"), updateValue) << "no record is rewritten at creation";
    EXPECT_EQ(w.resource().LvMelt, 7) << "a sound UpdateValue still loads";
    const auto lines = w.log.take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"Value\" stopped loading"), std::string::npos) << lines[0];

    w.engine->pause(true);
    EXPECT_NE(w.text("Value"), damaged) << "the next save writes the values in memory";
    w.start();
    // The save stored the partly loaded state, defaults included, so the second start gives the
    // same values, this time from a whole record.
    c.check(w.resource(), saved.resource());
  }
}

TEST(StateRecords, LongerArraysLoadAndKeepTheirExtraEntries) {
  GameWorld w;
  w.start();
  fillResource(w.resource());
  w.engine->pause(true);
  Json value = w.record("Value");
  // The array grows from 23 to 24 entries. The added text is neither enciphered nor valid Base64,
  // so loading would stop if it tried to read it; Power, which is loaded after the shop, shows
  // that it did not.
  value["SetCosts"].push_back("extra");
  w.putRecord("Value", value);

  w.start();
  EXPECT_EQ(w.resource().Costs[21], 121);
  EXPECT_EQ(w.resource().Power, 61.000000000001);
  EXPECT_EQ(w.record("Value")["SetCosts"].size(), 24u);
}

TEST(StateRecords, ADamagedProgressRecordKeepsTheRestAtDefaults) {
  GameWorld w;
  w.start();
  fillValues(w.values());
  w.engine->pause(true);
  Json progress = w.record("SetHeshValue");
  // The text deciphers properly under its own key but is neither "True" nor "False", so loading
  // stops at flag 40.
  progress["SetLvlUp"][40] = B64X::Encrypt("yes", "lvlUp40");
  w.putRecord("SetHeshValue", progress);
  const std::string damaged = w.text("SetHeshValue");

  w.start();
  const ResourceValue& v = w.values();
  EXPECT_EQ(v.Perk, 12);
  EXPECT_TRUE(v.LvlUp[39]);
  // Flags 42 and 91 and the pick bonus 1.05 were all saved with values other than their defaults,
  // so finding the defaults here proves that nothing after flag 40 was loaded.
  EXPECT_FALSE(v.LvlUp[42]);
  EXPECT_FALSE(v.LvlUp[91]);
  EXPECT_EQ(v.BonusPick, 1);
  EXPECT_EQ(w.text("SetHeshValue"), damaged);
}

// Collects every cipher key the records of the state components use.
struct KeyCollector {
  // The bind methods hand each field and its key to whatever visitor they are given. This one
  // ignores the fields and texts and only notes the keys, so it follows the same list of fields as
  // loading and saving.
  std::vector<std::string> keys;
  template <class T>
  void member(RecordText&, T&, std::string_view key, Range = {}) { keys.emplace_back(key); }
  template <class T>
  void element(RecordTexts&, std::size_t index, T&, std::string_view prefix, Range = {}) {
    // An array element's key is the prefix followed by its index, as in "lvlUp91". A prefix that
    // ends in a digit could therefore run into another element's key, which the test below would
    // catch.
    keys.push_back(std::string(prefix) + std::to_string(index));
  }
};

TEST(StateRecords, EveryFieldHasACipherKeyOfItsOwn) {
  GameWorld w;
  w.start();
  KeyCollector collector;
  w.resource().bindValues(collector);
  w.resource().bindUpdateValues(collector);
  w.values().bindValues(collector);
  SampleData sample;
  sample.bindSample(collector);
  sample.bindRunCount(collector);
  TimerAuto timerAuto;
  timerAuto.bindValue(collector);
  TimerMelt timerMelt;
  timerMelt.bindValue(collector);
  Bonuses bonuses;
  bonuses.bindValue(collector);
  UsingPerk usingPerk;
  usingPerk.bindValues(collector);
  const std::size_t stockSlots = 7 * 4 + 15 * 2;
  // The terms follow the bind calls above: 58 stock slots, Metr, six arrays of 22 shop items and
  // so on, 315 keys in all. A new stored field must be added to this sum.
  EXPECT_EQ(collector.keys.size(), stockSlots + 1 + 6 * 22 + 2 + 2 + 5 + 92 + 3 + 5 + 1 + 8 + 1 + 4 + 1);
  // The set drops duplicates, so a smaller size means that two fields share a key.
  const std::set<std::string> distinct(collector.keys.begin(), collector.keys.end());
  EXPECT_EQ(distinct.size(), collector.keys.size());
  for (const std::string& key : collector.keys) {
    EXPECT_FALSE(key.empty());
    for (char c : key) EXPECT_TRUE(c > ' ' && c < 127) << key;
  }
}

TEST(OldKeys, CleanupDeletesTheVillageKeysAndNothingElse) {
  EXPECT_EQ(DeletedOldKey::oldKeys().size(), 80u);
  EXPECT_EQ(DeletedOldKey::oldKeys().front().name(), "FenceBuild");
  EXPECT_EQ(DeletedOldKey::oldKeys().back().name(), "BuyVillage1");

  GameWorld w;
  w.start("first");
  // The first scene also records the language it starts in; nothing else is written.
  EXPECT_EQ(w.store.entries().size(), 1u);
  EXPECT_EQ(w.text("EnglishLanguage"), "en_US");

  for (const StoreKey& key : DeletedOldKey::oldKeys()) w.store.setString(key.encoded(), "old");
  for (const char* live : {"TimeSaver3", "TimeSaver2", "ValueTimerSaver2", "ValueTimerSaver3", "Value"})
    w.put(live, std::string("live"));
  // The store now holds 80 old keys, five live ones and the language key, 86 in all, and the
  // second start must bring it down to 6.
  w.start("first");
  std::vector<std::string> left;
  for (const StoreEntry& entry : w.store.entries()) left.push_back(*Base64::Decode(entry.key));
  EXPECT_EQ(left.size(), 6u) << "the five live keys and the language key";
  EXPECT_TRUE(w.has("TimeSaver3"));
  // TimeSaver is deleted while TimeSaver3 stays, so the cleanup has to match whole names; matching
  // by prefix would take the live timers with it.
  EXPECT_FALSE(w.has("TimeSaver"));
  EXPECT_FALSE(w.has("ValueTimerSaver"));
}

}  // namespace
}  // namespace deepore::testing
