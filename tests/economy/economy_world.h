// The pick shop and the auto-miner panel in a scene of their own, wired the
// way the mining scene wires them, over a memory store. Every language entry
// is filled with a text that names it ("ShopSample 22"), so a test sees which
// entry a label shows.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/economy/auto_caveng.h"
#include "core/economy/shop_helper.h"
#include "core/economy/shop_sounds.h"
#include "core/state/base64.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"
#include "core/text/language.h"
#include "engine/buffered_log.h"
#include "engine/engine.h"
#include "engine/folder_files.h"
#include "engine/manual_clock.h"
#include "engine/memory_store.h"

namespace deepore::testing {

inline constexpr double kFrame = 1.0 / 60;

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

struct EconomyWorld {
  MemoryStore store;
  ManualClock clock;
  BufferedLog log;
  FolderFiles files{""};
  std::unique_ptr<Engine> engine;

  // Loads the scene; its first frame (with the shop's opening) waits for
  // start(), so a test can set the state the shop opens with.
  EconomyWorld() {
    SceneCatalog catalog;
    catalog.processWide = [](SceneBuilder& scene) { scene.add<Russian>("Russian"); };
    catalog.scenes["economy"] = [](SceneBuilder& scene) {
      auto& resource = scene.add<Resource>("Resource");
      auto& values = scene.add<ResourceValue>("ResourceValue");
      auto& sounds = scene.add<ShopSounds>("ShopSounds");
      auto& shop = scene.add<ShopHelper>("ShopHelper");
      auto& miners = scene.add<AutoCaveng>("AutoCaveng");
      Russian* texts = scene.processWide<Russian>("Russian");
      shop.Ellements = &resource;
      shop.Sound = &sounds;
      shop.Texts = texts;
      miners.Data = &values;
      miners.Ellements = &resource;
      miners.Texts = texts;
      // The starting look: every panel and mask hidden, every row for sale.
      scene.afterBinding([&shop, &miners] {
        for (Widget* w : {&shop.BuyingPanel, &shop.ErrorBuy, &shop.MaskError, &miners.AutoPanel, &miners.Error,
                          &miners.Buying, &miners.Mask})
          w->setActive(false);
        for (int row = 0; row < kAutoMinerKeys; ++row) {
          miners.On[row].setActive(false);
          miners.TextBuying[row].setActive(false);
        }
      });
    };
    engine = std::make_unique<Engine>(catalog, EngineServices{&store, &clock, &log, &files, 1});
    engine->load("economy");
    nameEveryEntry(language());
    for (int k = 0; k < kShopItems; ++k) resource().Costs[k] = startPrice(k);
  }

  // Runs the first frame: the shop opens.
  void start() { engine->frame(kFrame); }

  // Presses the button of the operation, as the page does, and runs the frame that delivers it.
  void press(const std::string& component, const std::string& operation, reflect::OpArg arg = {}) {
    std::string error;
    ASSERT_TRUE(engine->queueButtonPress(component, operation, arg, &error)) << error;
    engine->frame(kFrame);
  }

  template <class T>
  T& get(const char* name) {
    return static_cast<T&>(*engine->find(name));
  }
  Resource& resource() { return get<Resource>("Resource"); }
  ResourceValue& values() { return get<ResourceValue>("ResourceValue"); }
  Russian& russian() { return get<Russian>("Russian"); }
  Language& language() { return russian().Lang; }

  // What the player sees of a handle, by its scene name ("ShopHelper.YouHave").
  const UiState& ui(const std::string& name) {
    const UiState* state = engine->ui().find(name);
    EXPECT_NE(state, nullptr) << "no UI handle " << name;
    static const UiState kMissing;
    return state ? *state : kMissing;
  }
  bool shown(const std::string& name) { return ui(name).active; }
  const std::string& shownText(const std::string& name) { return ui(name).text; }

  // Store keys by plain name.
  bool has(const std::string& name) const { return store.hasKey(Base64::Encode(name)); }
  std::string stored(const std::string& name) const { return store.getString(Base64::Encode(name)); }
};

inline std::string indexed(const std::string& field, int i) { return field + "[" + std::to_string(i) + "]"; }

}  // namespace deepore::testing
