// The pick shop and the auto-miner panel on the real mining screen, over a
// memory store: the screen's own controls (a purchase saves the game right
// after it), its autosave and its other components run as in play. Every
// language entry is filled with a text that names it ("ShopSample 22"), so a
// test sees which entry a label shows.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "core/economy/auto_caveng.h"
#include "core/economy/shop_helper.h"
#include "core/state/auto_save.h"
#include "mining/mining_world.h"

namespace deepore::testing {

// The starting price of pick k in these tests: 10 (k + 1) smelted units.
inline int32_t startPrice(int k) { return 10 * (k + 1); }

// Every entry of every table set to "<Table> <index>".
inline void nameEveryEntry(Language& lang, const std::string& mark = "") {
  struct Named {
    const char* name;
    Language::Table* table;
  } tables[] = {{"SampleText", &lang.SampleText}, {"ShopSample", &lang.ShopSample}, {"AutoSample", &lang.AutoSample}};
  for (const Named& t : tables)
    for (std::size_t i = 0; i < t.table->size(); ++i) (*t.table)[i] = mark + t.name + " " + std::to_string(i);
}

struct EconomyWorld : MiningWorld {
  // Loads the screen; its first frame (with the shop's opening) waits for
  // start(), so a test can set the state the shop opens with.
  EconomyWorld() : MiningWorld(Unopened{}) {
    nameEveryEntry(texts());
    for (int k = 0; k < kShopItems; ++k) resource().Costs[k] = startPrice(k);
  }

  // Runs the first frame: the shop opens.
  void start() { frame(); }

  // Presses the button of the operation and argument, as the page does (or
  // runs the operation alone where no button has it), and runs the frame
  // that delivers it.
  void press(const std::string& component, const std::string& operation, reflect::OpArg arg = {}) {
    std::string error;
    ASSERT_TRUE(engine->queueButtonPress(component, operation, arg, &error)) << error;
    frame();
  }

  // Saves the game as the screen's autosave does, so that the store holds it
  // as it stands: a purchase control saves again right after its purchase.
  void saveGame() { static_cast<AutoSave&>(*engine->find("AutoSave")).SaveNow(); }
  // Everything the store holds, by raw key.
  std::map<std::string, std::variant<int32_t, std::string>> storeContents() const {
    std::map<std::string, std::variant<int32_t, std::string>> out;
    for (const StoreEntry& entry : store.entries()) out[entry.key] = entry.value;
    return out;
  }
};

}  // namespace deepore::testing
