// Scene set-up: which components a scene holds, in which order, how their
// references are wired, which controls press which operations and what a tap
// on an object runs. A scene is a function that fills a SceneBuilder; the
// engine creates the UI handles and runs the hooks.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/reflect.h"
#include "platform/wiring.h"

namespace deepore {

// One operation a control or a tap runs: "Game.Click", "ShopHelper.Buy" 3.
struct OpBinding {
  std::string component;
  std::string operation;
  reflect::OpArg arg;
};

struct SceneComponent {
  std::unique_ptr<Component> component;
  const reflect::Reflection* reflection = nullptr;
  std::string name;
  // Its reference fields that point at nothing (platform/wiring.h).
  std::vector<std::string> (*unwired)(Component&) = nullptr;
};

// A button of the scene: pressing it runs every bound operation, in order.
struct Control {
  std::string name;
  std::vector<OpBinding> bindings;
};

// A tappable object: its component's onTap runs first, then the bindings.
struct TapTarget {
  std::string name;
  std::string component;
  std::vector<OpBinding> bindings;
};

class SceneBuilder {
 public:
  using Lookup = std::function<Component*(const std::string& name)>;
  SceneBuilder() = default;
  // `settings` is the game's settings file (outside-issued ids, tuning values);
  // `lookup` finds the process-wide components a scene may refer to.
  SceneBuilder(const reflect::Json* settings, Lookup lookup) : settings_(settings), lookup_(std::move(lookup)) {}

  // Adds a component of type T under `name`; hooks run in the order of adding.
  template <class T>
  T& add(std::string name) {
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    components_.push_back({std::move(owned), &reflect::reflectionOf<T>(), std::move(name), &unwiredReferences<T>});
    return ref;
  }

  void control(std::string name, std::vector<OpBinding> bindings) {
    controls_.push_back({std::move(name), std::move(bindings)});
  }
  // Adds `binding` at the end of every control whose name starts with `prefix`
  // (a save after every purchase button, say); returns how many it joined.
  int alsoRun(const std::string& prefix, const OpBinding& binding) {
    int joined = 0;
    for (Control& c : controls_) {
      if (c.name.rfind(prefix, 0) != 0) continue;
      c.bindings.push_back(binding);
      ++joined;
    }
    return joined;
  }
  // The first tap target added is the one a bare `tap` hits (the stone).
  void tapTarget(std::string name, std::string component, std::vector<OpBinding> bindings) {
    taps_.push_back({std::move(name), std::move(component), std::move(bindings)});
  }
  // After handles are named, the handle field `alias` shares the state of `handle`.
  void shareHandle(std::string alias, std::string handle) { shared_[std::move(alias)] = std::move(handle); }

  // The settings member at a path of object keys ("mining", "stoneReward"), or
  // nothing; a missing setting is reported with warn(), and the caller warns
  // of one it finds of the wrong kind.
  const reflect::Json* setting(std::initializer_list<const char*> path);
  // A setting's path as the warnings write it: "mining.stoneReward".
  static std::string settingName(std::initializer_list<const char*> path);
  void warn(std::string line) { warnings_.push_back(std::move(line)); }

  // A process-wide component by name and type, or nullptr.
  template <class T>
  T* processWide(const std::string& name) const {
    return lookup_ ? dynamic_cast<T*>(lookup_(name)) : nullptr;
  }

  // Runs after every UI handle is named and bound, before the first onCreate:
  // the place for the layout's starting look (hidden panels, bar ranges).
  void afterBinding(std::function<void()> step) { afterBinding_.push_back(std::move(step)); }

  std::vector<SceneComponent>& components() { return components_; }
  std::vector<Control>& controls() { return controls_; }
  std::vector<TapTarget>& taps() { return taps_; }
  const std::map<std::string, std::string>& sharedHandles() const { return shared_; }
  std::vector<std::function<void()>>& afterBindingSteps() { return afterBinding_; }
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  const reflect::Json* settings_ = nullptr;
  Lookup lookup_;
  std::vector<std::function<void()>> afterBinding_;
  std::vector<std::string> warnings_;
  std::vector<SceneComponent> components_;
  std::vector<Control> controls_;
  std::vector<TapTarget> taps_;
  std::map<std::string, std::string> shared_;
};

using SceneSetup = std::function<void(SceneBuilder&)>;

// The scenes a game has by name, and the components that live for the whole
// process (they survive scene changes).
struct SceneCatalog {
  std::map<std::string, SceneSetup> scenes;
  SceneSetup processWide;
};

}  // namespace deepore
