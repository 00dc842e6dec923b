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
#include <memory>
#include <string>
#include <string_view>

#include "platform/device.h"

namespace deepore {

class KeyValueStore;
class WallClock;
class Random;
class Log;
class Files;
class FileRequest;
class GameService;
class AdService;
class ConsentService;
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
  // Drops the calls of `operation` on `target` that are still waiting.
  virtual void cancelInvoke(Component& target, std::string_view operation) = 0;
  virtual RoutineId startRoutine(Component& owner, Routine routine) = 0;
  virtual void stopRoutine(RoutineId id) = 0;
  virtual void loadScene(std::string_view name) = 0;  // after the current frame
  virtual KeyValueStore& store() = 0;
  virtual const WallClock& clock() const = 0;
  virtual Random& random(Component& owner) = 0;
  virtual Log& log() = 0;
  virtual const Files& files() const = 0;
  // Asks for a shipped file; the engine completes the request in a later frame.
  virtual std::shared_ptr<const FileRequest> requestFile(std::string_view path) = 0;
  virtual GameService& gameService() = 0;
  virtual AdService& adService() = 0;
  virtual ConsentService& consentService() = 0;
  // The device's language by its English name ("Russian", "ChineseTraditional"),
  // "Unknown" when the device reports none.
  virtual const std::string& deviceLanguage() const = 0;
  virtual RunEnvironment runEnvironment() const = 0;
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
  // A panel opened again before its delayed close ran stays open: opening
  // cancels the close still waiting.
  void cancelInvoke(std::string_view operation) { host().cancelInvoke(*this, operation); }
  // Runs the routine's first step at once; it ends with the component.
  RoutineId startRoutine(Routine routine) { return host().startRoutine(*this, std::move(routine)); }
  void stopRoutine(RoutineId id) { host().stopRoutine(id); }
  void loadScene(std::string_view name) { host().loadScene(name); }
  KeyValueStore& store() { return host().store(); }
  const WallClock& clock() const { return host().clock(); }
  Random& random() { return host().random(*this); }
  Log& log() { return host().log(); }
  const Files& files() const { return host().files(); }
  std::shared_ptr<const FileRequest> requestFile(std::string_view path) { return host().requestFile(path); }
  GameService& gameService() { return host().gameService(); }
  const std::string& deviceLanguage() const { return host().deviceLanguage(); }
  RunEnvironment runEnvironment() const { return host().runEnvironment(); }
  AdService& adService() { return host().adService(); }
  ConsentService& consentService() { return host().consentService(); }

 private:
  Host& host() const;

  Host* host_ = nullptr;
  std::string name_;
};

}  // namespace deepore
