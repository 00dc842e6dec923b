// Scene set-up: which components a scene holds, in which order, how their
// references are wired, which controls press which operations and what a tap
// on an object runs. A scene is a function that fills a SceneBuilder; the
// engine creates the UI handles and runs the hooks.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/reflect.h"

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
  // Adds a component of type T under `name`; hooks run in the order of adding.
  template <class T>
  T& add(std::string name) {
    auto owned = std::make_unique<T>();
    T& ref = *owned;
    components_.push_back({std::move(owned), &reflect::reflectionOf<T>(), std::move(name)});
    return ref;
  }

  void control(std::string name, std::vector<OpBinding> bindings) {
    controls_.push_back({std::move(name), std::move(bindings)});
  }
  // The first tap target added is the one a bare `tap` hits (the stone).
  void tapTarget(std::string name, std::string component, std::vector<OpBinding> bindings) {
    taps_.push_back({std::move(name), std::move(component), std::move(bindings)});
  }
  // After handles are named, the handle field `alias` shares the state of `handle`.
  void shareHandle(std::string alias, std::string handle) { shared_[std::move(alias)] = std::move(handle); }

  std::vector<SceneComponent>& components() { return components_; }
  std::vector<Control>& controls() { return controls_; }
  std::vector<TapTarget>& taps() { return taps_; }
  const std::map<std::string, std::string>& sharedHandles() const { return shared_; }

 private:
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
