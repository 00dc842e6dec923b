// The mining scene as shipped, for the perk panel and the pick perk button:
// every PerkText entry names itself ("PerkText 12"), so a test sees which
// entry a label shows; the store outlives restarts.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/economy/perk_controler.h"
#include "core/economy/shop_helper.h"
#include "core/economy/using_perk.h"
#include "mining/mining_world.h"

namespace deepore::testing {

inline constexpr const char* kLineNames[kPerkLines] = {"PerkPick", "PerkForge", "PerkExp"};

// Slot s = 6 x line + (level - 1).
constexpr int slotOf(int line, int level) { return kPerkLevels * line + level - 1; }

inline std::string perkKeyName(int line, int level) { return kLineNames[line] + std::to_string(level); }

struct PerksWorld : MiningWorld {
  PerksWorld() { nameTexts(); }

  // A new process with the mining screen, after its first frame.
  void restart() {
    open();
    nameTexts();
  }
  // Leaves the screen the way its leave button does (the state written
  // first) and enters it again, without a suspension.
  void leaveAndEnter() {
    press("GoNextScene");
    frame();
    ASSERT_TRUE(engine->load("first"));
    frame();
    ASSERT_TRUE(engine->load("mining"));
    engine->setManualPhysics(true);
    nameTexts();
    frame();
  }
  void nameTexts() {
    Language::Table& table = texts().PerkText;
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = "PerkText " + std::to_string(i);
  }

  PerkControler& perks() { return static_cast<PerkControler&>(*engine->find("PerkControler")); }
  UsingPerk& usingPerk() { return static_cast<UsingPerk&>(*engine->find("UsingPerk")); }

  // Presses the button of the operation and argument, as the page does, and
  // runs the frame that delivers it.
  void pressWith(const char* component, const char* operation, reflect::OpArg arg = {}) {
    std::string error;
    ASSERT_TRUE(engine->queueButtonPress(component, operation, arg, &error)) << error;
    frame();
  }
  void choose(int line, int level) {
    static const char* const kOps[kPerkLines] = {"PerkPick", "PerkForge", "PerkExp"};
    pressWith("PerkControler", kOps[line], int32_t{level});
  }
  void buyPerk(int line, int level) {
    choose(line, level);
    pressWith("PerkControler", "Buy");
  }
  void getBonus() { pressWith("UsingPerk", "GetBonus"); }
  // Pick k from the shop: its price is paid from a stock given for it.
  void buyPick(int k) {
    resource().stock(k)[1] = resource().Costs[k];
    pressWith("ShopHelper", "Buy", int32_t{k});
  }

  // Frames of 1/60 s for this long.
  void seconds(double s) {
    const long frames = std::lround(s * 60);
    for (long i = 0; i < frames; ++i) frame();
  }

  // A field as the driver reads it, private ones too.
  reflect::Json fieldOf(const char* component, const char* field) {
    const SceneComponent* e = engine->entry(component);
    EXPECT_NE(e, nullptr) << "no component " << component;
    return e ? e->reflection->dump(*e->component)[field] : reflect::Json();
  }

  // The elements of an array of handles that are shown.
  std::vector<int> shownOf(const std::string& field, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
      if (shown(indexed(field, i))) out.push_back(i);
    return out;
  }

  bool hasKey(const std::string& name) const { return store.hasKey(Base64::Encode(name)); }
  using MiningWorld::hasKey;
  std::string stored(const std::string& name) const { return store.getString(Base64::Encode(name)); }
  void putKey(const std::string& name, const std::string& value) { store.setString(Base64::Encode(name), value); }
};

}  // namespace deepore::testing
