// A component of a scene and the engine services it may use.
//
// Hooks (all optional), called by the engine in scene order:
//   onCreate  when the scene is loaded;      onBegin  once, before the first frame;
//   onFrame   once per frame;                onPause  on suspension (true) and resumption (false);
//   onQuit    when the app quits;            onTap    when the object it stands for is tapped.
// Fields and operations are declared once, in a member template
//   template <class V> void describe(V& v) { v.field("Hp", Hp); v.op("Click", &Game::Click); }
// that the driver, the scene set-up, the web binding and the tests all walk.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace deepore {

class KeyValueStore;
class WallClock;
class Random;
class Log;
class Files;
class GameService;
class Component;

// What a routine waits for between two of its steps.
struct Wait {
  enum class Kind { Done, NextFrame, Seconds, Physics };
  Kind kind = Kind::Done;
  double seconds = 0;

  static Wait done() { return {Kind::Done, 0}; }
  static Wait nextFrame() { return {Kind::NextFrame, 0}; }
  static Wait forSeconds(double s) { return {Kind::Seconds, s}; }
  static Wait nextPhysicsStep() { return {Kind::Physics, 0}; }
};

// A routine is a step function: each call runs one step and says what to wait
// for before the next one. Its state lives in the callable (a mutable lambda).
using Routine = std::function<Wait()>;
using RoutineId = uint64_t;

// The engine as a component sees it.
class Host {
 public:
  virtual ~Host() = default;
  virtual float frameDelta() const = 0;
  virtual double frameTime() const = 0;
  virtual void invokeLater(Component& target, std::string_view operation, double seconds) = 0;
  virtual RoutineId startRoutine(Component& owner, Routine routine) = 0;
  virtual void stopRoutine(RoutineId id) = 0;
  virtual void loadScene(std::string_view name) = 0;  // after the current frame
  virtual KeyValueStore& store() = 0;
  virtual const WallClock& clock() const = 0;
  virtual Random& random(Component& owner) = 0;
  virtual Log& log() = 0;
  virtual const Files& files() const = 0;
  virtual GameService& gameService() = 0;
};

class Component {
 public:
  virtual ~Component() = default;

  virtual void onCreate() {}
  virtual void onBegin() {}
  virtual void onFrame() {}
  virtual void onPause(bool /*paused*/) {}
  virtual void onQuit() {}
  virtual void onTap() {}

  // The name the scene gave it ("Game", "Resource").
  const std::string& name() const { return name_; }

  // Attaches the component to its scene; done by the engine before onCreate.
  void attach(Host* host, std::string name) {
    host_ = host;
    name_ = std::move(name);
  }
  bool attached() const { return host_ != nullptr; }

 protected:
  float frameDelta() const { return host().frameDelta(); }
  double frameTime() const { return host().frameTime(); }
  // Calls the operation of this component named `operation` after `seconds`.
  void invokeLater(std::string_view operation, double seconds) { host().invokeLater(*this, operation, seconds); }
  // Runs the routine's first step at once; it ends with the component.
  RoutineId startRoutine(Routine routine) { return host().startRoutine(*this, std::move(routine)); }
  void stopRoutine(RoutineId id) { host().stopRoutine(id); }
  void loadScene(std::string_view name) { host().loadScene(name); }
  KeyValueStore& store() { return host().store(); }
  const WallClock& clock() const { return host().clock(); }
  Random& random() { return host().random(*this); }
  Log& log() { return host().log(); }
  const Files& files() const { return host().files(); }
  GameService& gameService() { return host().gameService(); }

 private:
  Host& host() const;

  Host* host_ = nullptr;
  std::string name_;
};

}  // namespace deepore
