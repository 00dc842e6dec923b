// The runtime behind platform/: loads scenes, runs the hooks and the frame,
// keeps routines and delayed calls, and delivers taps, presses and the app's
// suspension, resumption and quit notices.
//
// One frame, frame(dt), in this order:
//   1. onBegin of every component that has not begun yet;
//   2. physics steps: auto mode adds dt to an accumulator and runs one step per
//      whole fixed step; each step resumes, in start order, the routines that
//      wait for the next physics step;
//   3. input: queued taps (the object's onTap, then its bound operations) and
//      presses, in arrival order;
//   4. onFrame of every component, in scene order;
//   5. delayed calls that are due, by due time, then by scheduling order;
//   6. file requests made before this frame whose files are ready are
//      answered, in request order; then routines whose wait has ended, in
//      start order;
//   then a scene change asked for during the frame, then the store commit.
// A routine runs its first step when started. Work queued during a phase waits
// for the next run of that phase. Hooks run for the process-wide components
// first, then for the scene's, each list in its order.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/random_source.h"
#include "engine/local_ad_service.h"
#include "engine/local_consent_service.h"
#include "engine/local_game_service.h"
#include "engine/ui_registry.h"
#include "platform/ad_service.h"
#include "platform/clock.h"
#include "platform/component.h"
#include "platform/consent_service.h"
#include "platform/files.h"
#include "platform/game_service.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/store.h"

namespace deepore {

struct EngineSettings {
  double physicsStep = 0.02;  // seconds of one fixed physics step
  reflect::Json game;         // the settings file the scenes read (ids, tuning values)
};

// The outside world the engine runs in; owned by the caller, outliving the engine.
struct EngineServices {
  KeyValueStore* store = nullptr;
  const WallClock* clock = nullptr;
  Log* log = nullptr;
  const Files* files = nullptr;
  uint64_t seed = 1;
  GameService* gameService = nullptr;  // nullptr: the engine keeps a local one
  AdService* adService = nullptr;            // the same
  ConsentService* consentService = nullptr;  // the same
  // The device's language by its English name; "Unknown" when it reports none.
  std::string deviceLanguage = "English";
  RunEnvironment environment = RunEnvironment::Development;
};

class Engine final : public Host {
 public:
  Engine(SceneCatalog catalog, EngineServices services, EngineSettings settings = {});
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Loads a scene now: destroys the current one without hooks, creates the new
  // components (onCreate in scene order). False with an error for an unknown name.
  bool load(const std::string& scene, std::string* error = nullptr);
  const std::string& sceneName() const { return sceneName_; }
  bool hasScene() const { return !sceneName_.empty(); }

  // Runs one frame of dt seconds. Refused (false) while suspended or after quit.
  bool frame(double dt);
  // Manual physics mode: only physicsStep() runs steps.
  void setManualPhysics(bool manual) { manualPhysics_ = manual; }
  bool manualPhysics() const { return manualPhysics_; }
  void physicsStep();

  // Input for the next frame's input phase; each is false with an error, and
  // queues nothing, when nothing can take it.
  // A tap on the named object ("" = the scene's first tap target).
  bool queueTap(const std::string& object, std::string* error);
  // One operation alone, as a control bound only to it would run it.
  bool queuePress(const std::string& component, const std::string& operation, const reflect::OpArg& arg,
                  std::string* error);
  // The scene's control `name`: every operation bound to it, in binding order.
  // `arg`, when given, goes to the operations that take one and were bound without it.
  bool queueControlPress(const std::string& name, const reflect::OpArg& arg, std::string* error);
  // A page button, which names its control by the control's first binding: that
  // control is pressed; an operation that begins no control runs alone.
  bool queueButtonPress(const std::string& component, const std::string& operation, const reflect::OpArg& arg,
                        std::string* error);

  // The app's notices. pause(true) suspends, pause(false) resumes.
  void pause(bool paused);
  void quit();
  bool suspended() const { return suspended_; }
  bool quitted() const { return quitted_; }

  // Components of the process and the scene, by name (process-wide first).
  Component* find(const std::string& name) const;
  const SceneComponent* entry(const std::string& name) const;
  std::vector<const SceneComponent*> allComponents() const;
  UiRegistry& ui() { return ui_; }                // the scene's handles
  // The scene's controls and tap targets, as its set-up declared them (the page
  // checks its buttons against these).
  const std::vector<Control>& controls() const { return controls_; }
  const std::vector<TapTarget>& taps() const { return taps_; }
  UiRegistry& processUi() { return processUi_; }  // handles of process-wide components
  RandomSource& randomSource() { return random_; }

  // Host
  float frameDelta() const override { return static_cast<float>(frameDelta_); }
  double frameTime() const override { return frameTime_; }
  void invokeLater(Component& target, std::string_view operation, double seconds) override;
  void cancelInvoke(Component& target, std::string_view operation) override;
  RoutineId startRoutine(Component& owner, Routine routine) override;
  void stopRoutine(RoutineId id) override;
  void loadScene(std::string_view name) override;
  KeyValueStore& store() override { return *services_.store; }
  const WallClock& clock() const override { return *services_.clock; }
  Random& random(Component& owner) override;
  Log& log() override { return *services_.log; }
  const Files& files() const override { return *services_.files; }
  GameService& gameService() override { return *services_.gameService; }
  AdService& adService() override { return *services_.adService; }
  ConsentService& consentService() override { return *services_.consentService; }
  std::shared_ptr<const FileRequest> requestFile(std::string_view path) override;
  const std::string& deviceLanguage() const override { return services_.deviceLanguage; }
  RunEnvironment runEnvironment() const override { return services_.environment; }

  uint64_t frameCount() const { return frameIndex_; }
  uint64_t physicsCount() const { return physicsIndex_; }

 private:
  struct RoutineSlot {
    RoutineId id;
    Component* owner;
    Routine step;
    Wait wait;
    double resumeAt = 0;
    uint64_t waitFrame = 0;
    uint64_t waitPhysics = 0;
    bool alive = true;
  };
  struct DelayedCall {
    uint64_t seq;
    Component* target;
    std::string operation;
    double due;
  };
  struct Input {
    std::string tap;                  // the tapped object's name; empty for a press
    std::vector<OpBinding> bindings;  // what a press runs
  };

  SceneBuilder builder();
  void createProcessWide();
  void adopt(std::vector<SceneComponent>& into, SceneBuilder& builder, UiRegistry& registry);
  void destroyScene();
  template <class F>
  void forEachComponent(F&& f);
  void runStep(RoutineSlot& slot);
  void setWait(RoutineSlot& slot, Wait wait);
  void runPhysicsRoutines();
  void runDelayedCalls();
  void runRoutines();
  void answerFileRequests();
  void deliver(const Input& input);
  bool checkBinding(const OpBinding& binding, std::string* error);
  bool bindingWired(const OpBinding& binding, std::string* error);
  void warnMiswired();
  std::string sceneWithControl(const std::string& name);
  void runBindings(const std::vector<OpBinding>& bindings);
  void callOperation(Component& target, const std::string& operation, const reflect::OpArg& arg);
  void compactRoutines();
  void applyPendingScene();

  SceneCatalog catalog_;
  // When the services bring none.
  LocalGameService ownGameService_;
  LocalAdService ownAdService_;
  LocalConsentService ownConsentService_;
  EngineServices services_;
  EngineSettings settings_;
  UiRegistry processUi_;
  UiRegistry ui_;
  RandomSource random_;

  std::vector<SceneComponent> process_;
  std::vector<SceneComponent> scene_;
  std::vector<Control> controls_;
  std::vector<TapTarget> taps_;
  // Components begin in the order they were added and are only ever added at
  // the end (or all dropped with their scene): the first N of each list have begun.
  std::size_t processBegun_ = 0;
  std::size_t sceneBegun_ = 0;
  std::string sceneName_;
  std::optional<std::string> pendingScene_;

  std::vector<std::unique_ptr<RoutineSlot>> routines_;
  std::vector<DelayedCall> delayed_;
  struct PendingFile {
    std::shared_ptr<FileRequest> request;
    std::string path;
    uint64_t frame;  // the frame it was asked in
  };
  std::vector<PendingFile> fileRequests_;
  std::vector<Input> input_;
  RoutineId nextRoutine_ = 1;
  uint64_t nextDelayed_ = 1;

  double frameDelta_ = 0;
  double frameTime_ = 0;
  double accumulator_ = 0;
  uint64_t frameIndex_ = 0;
  uint64_t physicsIndex_ = 0;
  bool manualPhysics_ = false;
  bool suspended_ = false;
  bool quitted_ = false;
};

}  // namespace deepore
