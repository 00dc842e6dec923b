// A component that writes every hook, routine step and operation into a shared
// journal, so tests can check the order the engine runs things in.
#pragma once

#include <string>
#include <vector>

#include "engine/buffered_log.h"
#include "engine/engine.h"
#include "engine/folder_files.h"
#include "engine/manual_clock.h"
#include "engine/memory_store.h"

namespace deepore::testing {

struct Journal {
  std::vector<std::string> lines;
  void add(std::string line) { lines.push_back(std::move(line)); }
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(lines);
    return out;
  }
};

struct Probe : Component {
  Journal* journal = nullptr;
  int32_t Count = 0;
  std::string Text;
  Label Caption;
  // What the next onFrame does besides logging (set by a test).
  std::function<void(Probe&)> onNextFrame;

  void note(const std::string& what) { journal->add(name() + "." + what); }
  void onCreate() override { note("onCreate"); }
  void onBegin() override { note("onBegin"); }
  void onFrame() override {
    note("onFrame");
    if (onNextFrame) {
      auto f = std::move(onNextFrame);
      onNextFrame = nullptr;
      f(*this);
    }
  }
  void onPause(bool paused) override { note(paused ? "onPause(true)" : "onPause(false)"); }
  void onQuit() override { note("onQuit"); }
  void onTap() override { note("onTap"); }
  void Click() { note("Click"); }
  void Add(int n) {
    Count += n;
    note("Add " + std::to_string(n));
  }
  void Later() { note("Later"); }

  // Engine services for tests, which stand outside the component.
  using Component::invokeLater;
  using Component::startRoutine;
  using Component::stopRoutine;
  using Component::frameDelta;

  template <class V>
  void describe(V& v) {
    v.field("Count", Count);
    v.field("Text", Text);
    v.field("Caption", Caption);
    v.op("Click", &Probe::Click);
    v.op("Add", &Probe::Add);
    v.op("Later", &Probe::Later);
  }
};

// A scene "probe" of two probes A and B, a tap target "Rock" (A's onTap,
// then B.Click), a control binding A.Add 5 with B.Click and one that leaves
// A.Add's number to the press; and a scene "other" of one probe C with a control.
inline SceneCatalog probeScenes(Journal& journal) {
  SceneCatalog catalog;
  catalog.scenes["probe"] = [&journal](SceneBuilder& b) {
    b.add<Probe>("A").journal = &journal;
    b.add<Probe>("B").journal = &journal;
    b.tapTarget("Rock", "A", {{"B", "Click", {}}});
    b.control("AddButton", {{"A", "Add", int32_t{5}}, {"B", "Click", {}}});
    b.control("OpenAddButton", {{"A", "Add", {}}, {"B", "Click", {}}});  // A.Add's number comes with the press
  };
  catalog.scenes["other"] = [&journal](SceneBuilder& b) {
    b.add<Probe>("C").journal = &journal;
    b.control("OtherButton", {{"C", "Click", {}}});
  };
  return catalog;
}

// An engine over a memory store with the scenes `scenes` makes over the
// world's journal (the probe scenes, unless a test brings its own), with
// `first` loaded (none when null).
struct ProbeWorld {
  Journal journal;
  MemoryStore store;
  ManualClock clock;
  BufferedLog log;
  FolderFiles files{""};
  std::unique_ptr<Engine> engine;

  explicit ProbeWorld(SceneCatalog (*scenes)(Journal&) = probeScenes, const char* first = "probe") {
    engine = std::make_unique<Engine>(scenes(journal), EngineServices{&store, &clock, &log, &files, 1});
    if (first) engine->load(first);
  }
  Probe& probe(const std::string& name) { return static_cast<Probe&>(*engine->find(name)); }
};

}  // namespace deepore::testing
