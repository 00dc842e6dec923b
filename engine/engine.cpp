#include "engine/engine.h"

#include <algorithm>

namespace deepore {
namespace {

// Seconds of rounding that sums of frame times may lose: a physics step, a
// routine's wait or a delayed call this close to its time counts as due, so
// that 0.02 s frames step exactly once each.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

Engine::Engine(SceneCatalog catalog, EngineServices services, EngineSettings settings)
    : catalog_(std::move(catalog)),
      services_(services),
      settings_(settings),
      random_(services.seed, services.log) {
  if (!services_.gameService) services_.gameService = &ownGameService_;
  if (!services_.adService) services_.adService = &ownAdService_;
  if (!services_.consentService) services_.consentService = &ownConsentService_;
  createProcessWide();
}

Engine::~Engine() {
  destroyScene();
  process_.clear();
}

// ------------------------------------------------------------ scenes

void Engine::adopt(std::vector<SceneComponent>& into, SceneBuilder& builder, UiRegistry& registry) {
  const std::size_t first = into.size();
  for (auto& item : builder.components()) {
    item.component->attach(this, item.name);
    into.push_back(std::move(item));
  }
  // A handle field named as an alias shares the state of the handle it names.
  const auto& shared = builder.sharedHandles();
  const reflect::HandleMaker make = [&](const std::string& name, UiKind kind) {
    auto it = shared.find(name);
    return registry.make(it != shared.end() ? it->second : name, kind);
  };
  for (std::size_t i = first; i < into.size(); ++i) into[i].reflection->bind(*into[i].component, make);
  for (const auto& step : builder.afterBindingSteps()) step();
  for (const auto& line : builder.warnings()) log().write("scene set-up: " + line);
}

// Once, after the scene is wired: a reference that points at nothing and a
// control bound to what the scene does not have. Their guards keep the game
// running; this says what is wrong.
void Engine::warnMiswired() {
  for (const SceneComponent& item : scene_)
    for (const std::string& field : item.unwired(*item.component))
      log().write("scene set-up: " + item.name + "." + field + " refers to no component; " + item.name +
                  " skips what needs it");
  for (const Control& control : controls_)
    for (const OpBinding& binding : control.bindings) {
      std::string why;
      if (!bindingWired(binding, &why)) log().write("scene set-up: the control " + control.name + " cannot run: " + why);
    }
}

// Whether the binding names an operation of a component of the scene. One
// bound without the argument its operation takes is wired: the press brings it.
bool Engine::bindingWired(const OpBinding& binding, std::string* error) {
  if (checkBinding(binding, error)) return true;
  if (!std::holds_alternative<std::monostate>(binding.arg)) return false;
  return checkBinding({binding.component, binding.operation, int32_t{0}}, nullptr) ||
         checkBinding({binding.component, binding.operation, std::string()}, nullptr);
}

SceneBuilder Engine::builder() {
  return SceneBuilder(&settings_.game, [this](const std::string& name) -> Component* {
    for (auto& item : process_)
      if (item.name == name) return item.component.get();
    return nullptr;
  });
}

void Engine::createProcessWide() {
  if (!catalog_.processWide) return;
  SceneBuilder builder = this->builder();
  catalog_.processWide(builder);
  adopt(process_, builder, processUi_);
  for (auto& item : process_) item.component->onCreate();
}

void Engine::destroyScene() {
  // No hooks: the scene's routines and delayed calls end with it.
  std::vector<const Component*> dying;
  for (auto& item : scene_) dying.push_back(item.component.get());
  auto isDying = [&](const Component* c) { return std::find(dying.begin(), dying.end(), c) != dying.end(); };
  for (auto& slot : routines_)
    if (isDying(slot->owner)) slot->alive = false;
  compactRoutines();
  std::erase_if(delayed_, [&](const DelayedCall& call) { return isDying(call.target); });
  input_.clear();
  sceneBegun_ = 0;
  scene_.clear();
  controls_.clear();
  taps_.clear();
  ui_.clear();
  sceneName_.clear();
}

bool Engine::load(const std::string& scene, std::string* error) {
  auto it = catalog_.scenes.find(scene);
  if (it == catalog_.scenes.end()) {
    if (error) {
      std::string names;
      for (const auto& [name, setup] : catalog_.scenes) names += (names.empty() ? "" : ", ") + name;
      *error = "no scene named " + scene + "; the scenes are " + names;
    }
    return false;
  }
  destroyScene();
  pendingScene_.reset();
  SceneBuilder builder = this->builder();
  it->second(builder);
  adopt(scene_, builder, ui_);
  controls_ = std::move(builder.controls());
  taps_ = std::move(builder.taps());
  sceneName_ = scene;
  warnMiswired();
  for (auto& item : scene_) item.component->onCreate();
  store().commit();
  return true;
}

void Engine::loadScene(std::string_view name) { pendingScene_ = std::string(name); }

void Engine::applyPendingScene() {
  if (!pendingScene_) return;
  std::string name = std::move(*pendingScene_);
  pendingScene_.reset();
  std::string error;
  if (!load(name, &error)) log().write("scene change refused: " + error);
}

template <class F>
void Engine::forEachComponent(F&& f) {
  // By index: a hook may not add components, but keep the walk safe anyway.
  for (std::size_t i = 0; i < process_.size(); ++i) f(*process_[i].component);
  for (std::size_t i = 0; i < scene_.size(); ++i) f(*scene_[i].component);
}

Component* Engine::find(const std::string& name) const {
  const SceneComponent* e = entry(name);
  return e ? e->component.get() : nullptr;
}

const SceneComponent* Engine::entry(const std::string& name) const {
  for (const auto& item : process_)
    if (item.name == name) return &item;
  for (const auto& item : scene_)
    if (item.name == name) return &item;
  return nullptr;
}

std::vector<const SceneComponent*> Engine::allComponents() const {
  std::vector<const SceneComponent*> out;
  for (const auto& item : process_) out.push_back(&item);
  for (const auto& item : scene_) out.push_back(&item);
  return out;
}

// ------------------------------------------------------------ frame

bool Engine::frame(double dt) {
  if (suspended_ || quitted_) return false;
  ++frameIndex_;
  frameDelta_ = dt;
  frameTime_ += dt;

  // 1. onBegin, once, before anything else of a component's first frame.
  // A count per list, not a look-up per component: this runs every frame.
  for (; processBegun_ < process_.size(); ++processBegun_) process_[processBegun_].component->onBegin();
  for (; sceneBegun_ < scene_.size(); ++sceneBegun_) scene_[sceneBegun_].component->onBegin();

  // 2. physics steps
  if (!manualPhysics_) {
    accumulator_ += dt;
    while (accumulator_ + kTimeTolerance >= settings_.physicsStep) {
      accumulator_ -= settings_.physicsStep;
      physicsStep();
    }
  }

  // 3. input, in arrival order; input queued now waits for the next frame.
  std::vector<Input> input;
  input.swap(input_);
  for (const auto& item : input) deliver(item);

  // 4. frame steps
  forEachComponent([](Component& c) { c.onFrame(); });

  // 5. delayed calls that are due
  runDelayedCalls();

  // 6. file requests made before this frame whose files are ready, then routines
  answerFileRequests();
  runRoutines();

  // then a scene change asked for during the frame, then the store commit
  applyPendingScene();
  store().commit();
  return true;
}

void Engine::physicsStep() {
  ++physicsIndex_;
  runPhysicsRoutines();
}

// ------------------------------------------------------------ routines

void Engine::setWait(RoutineSlot& slot, Wait wait) {
  slot.wait = wait;
  slot.waitFrame = frameIndex_;
  slot.waitPhysics = physicsIndex_;
  slot.resumeAt = frameTime_ + wait.seconds;
  if (wait.kind == Wait::Kind::Done) slot.alive = false;
}

void Engine::runStep(RoutineSlot& slot) {
  // The slot is heap-held, so routines started by this step cannot move it.
  Wait wait = slot.step();
  if (slot.alive) setWait(slot, wait);
}

RoutineId Engine::startRoutine(Component& owner, Routine routine) {
  auto slot = std::make_unique<RoutineSlot>();
  slot->id = nextRoutine_++;
  slot->owner = &owner;
  slot->step = std::move(routine);
  RoutineSlot* raw = slot.get();
  routines_.push_back(std::move(slot));
  runStep(*raw);
  return raw->id;
}

void Engine::stopRoutine(RoutineId id) {
  for (auto& slot : routines_)
    if (slot->id == id) slot->alive = false;
}

void Engine::compactRoutines() {
  std::erase_if(routines_, [](const std::unique_ptr<RoutineSlot>& s) { return !s->alive; });
}

void Engine::runPhysicsRoutines() {
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineSlot& slot = *routines_[i];
    if (slot.alive && slot.wait.kind == Wait::Kind::Physics && slot.waitPhysics < physicsIndex_) runStep(slot);
  }
  compactRoutines();
}

void Engine::runRoutines() {
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineSlot& slot = *routines_[i];
    if (!slot.alive || slot.waitFrame >= frameIndex_) continue;
    const bool ready = slot.wait.kind == Wait::Kind::NextFrame ||
                       (slot.wait.kind == Wait::Kind::Seconds && frameTime_ + kTimeTolerance >= slot.resumeAt);
    if (ready) runStep(slot);
  }
  compactRoutines();
}

// ------------------------------------------------------------ file requests

std::shared_ptr<const FileRequest> Engine::requestFile(std::string_view path) {
  auto request = std::make_shared<FileRequest>();
  fileRequests_.push_back({request, std::string(path), frameIndex_});
  if (services_.files) services_.files->ask(path);
  return request;
}

// Shipped files are read here, so a request never completes in the frame
// that made it, as on a phone; the routines waiting for it see it this frame.
// A file still on its way keeps its request waiting, and only its own: the
// others are answered as their files are ready.
void Engine::answerFileRequests() {
  if (fileRequests_.empty()) return;
  std::vector<PendingFile> due, later;
  for (PendingFile& pending : fileRequests_) {
    const bool answerable = pending.frame < frameIndex_ && (!services_.files || services_.files->ready(pending.path));
    (answerable ? due : later).push_back(std::move(pending));
  }
  fileRequests_ = std::move(later);
  for (PendingFile& pending : due)
    pending.request->complete(services_.files ? services_.files->read(pending.path) : std::nullopt);
}

// ------------------------------------------------------------ delayed calls

// A name that is no operation of the target is refused here, when it is
// scheduled, not only when it falls due.
void Engine::invokeLater(Component& target, std::string_view operation, double seconds) {
  const SceneComponent* e = entry(target.name());
  std::string why = target.name() + " is not in the scene";
  if (!e || e->component.get() != &target || !e->reflection->call(target, operation, {}, false, why)) {
    log().write("invokeLater refused: " + why);
    return;
  }
  delayed_.push_back({nextDelayed_++, &target, std::string(operation), frameTime_ + std::max(0.0, seconds)});
}

void Engine::cancelInvoke(Component& target, std::string_view operation) {
  std::erase_if(delayed_, [&](const DelayedCall& c) { return c.target == &target && c.operation == operation; });
}

void Engine::runDelayedCalls() {
  const uint64_t phaseStart = nextDelayed_;
  std::vector<DelayedCall> due;
  const auto isDue = [&](const DelayedCall& c) { return c.seq < phaseStart && c.due <= frameTime_ + kTimeTolerance; };
  for (const auto& call : delayed_)
    if (isDue(call)) due.push_back(call);
  if (due.empty()) return;
  std::erase_if(delayed_, isDue);
  std::stable_sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (const auto& call : due) callOperation(*call.target, call.operation, {});
}

void Engine::callOperation(Component& target, const std::string& operation, const reflect::OpArg& arg) {
  const SceneComponent* e = entry(target.name());
  if (!e || e->component.get() != &target) return;  // gone with its scene
  std::string error;
  if (!e->reflection->call(target, operation, arg, true, error)) log().write("call refused: " + error);
}

// ------------------------------------------------------------ input

bool Engine::queueTap(const std::string& object, std::string* error) {
  for (const auto& tap : taps_) {
    if (object.empty() || tap.name == object) {
      input_.push_back({tap.name, {}});
      return true;
    }
  }
  if (error) {
    if (taps_.empty()) {
      *error = "the scene " + (sceneName_.empty() ? std::string("(none)") : sceneName_) + " has nothing to tap";
    } else {
      std::string names;
      for (const auto& tap : taps_) names += (names.empty() ? "" : ", ") + tap.name;
      *error = "nothing named " + object + " can be tapped; the tappable objects are " + names;
    }
  }
  return false;
}

// Whether the binding's component is here and takes that operation with that argument.
bool Engine::checkBinding(const OpBinding& binding, std::string* error) {
  const SceneComponent* e = entry(binding.component);
  std::string why;
  if (!e)
    why = "no component named " + binding.component + " in the scene";
  else if (e->reflection->call(*e->component, binding.operation, binding.arg, false, why))
    return true;
  if (error) *error = why;
  return false;
}

bool Engine::queuePress(const std::string& component, const std::string& operation, const reflect::OpArg& arg,
                        std::string* error) {
  OpBinding binding{component, operation, arg};
  if (!checkBinding(binding, error)) return false;
  input_.push_back({"", {std::move(binding)}});
  return true;
}

bool Engine::queueControlPress(const std::string& name, const reflect::OpArg& arg, std::string* error) {
  const auto control =
      std::find_if(controls_.begin(), controls_.end(), [&](const Control& c) { return c.name == name; });
  if (control == controls_.end()) {
    if (error) {
      const std::string home = sceneWithControl(name);
      const std::string here = sceneName_.empty() ? "no scene is loaded" : "the " + sceneName_ + " scene has none";
      *error = home.empty() ? "no scene has a control named " + name + "; dump lists the scene's controls"
                            : name + " is a control of the " + home + " scene, and " + here;
    }
    return false;
  }
  std::vector<OpBinding> bindings = control->bindings;
  if (!std::holds_alternative<std::monostate>(arg)) {
    bool taken = false;
    // It goes to the operations that want one and were bound without it.
    for (OpBinding& binding : bindings) {
      if (!std::holds_alternative<std::monostate>(binding.arg) || checkBinding(binding, nullptr)) continue;
      binding.arg = arg;
      taken = true;
    }
    if (!taken) {
      if (error) *error = name + " takes no argument: its operations have their own or need none; press it without one";
      return false;
    }
  }
  for (const OpBinding& binding : bindings) {
    std::string why;
    if (!checkBinding(binding, &why)) {
      if (error) *error = name + ": " + why;
      return false;
    }
  }
  input_.push_back({"", std::move(bindings)});
  return true;
}

bool Engine::queueButtonPress(const std::string& component, const std::string& operation, const reflect::OpArg& arg,
                              std::string* error) {
  for (const Control& control : controls_) {
    if (control.bindings.empty()) continue;
    const OpBinding& first = control.bindings.front();
    if (first.component == component && first.operation == operation && first.arg == arg)
      return queueControlPress(control.name, {}, error);
  }
  return queuePress(component, operation, arg, error);
}

// Set up on a scratch builder, so only a refusal pays for it.
std::string Engine::sceneWithControl(const std::string& name) {
  for (const auto& [scene, setup] : catalog_.scenes) {
    SceneBuilder scratch = builder();
    setup(scratch);
    for (const Control& control : scratch.controls())
      if (control.name == name) return scene;
  }
  return {};
}

void Engine::runBindings(const std::vector<OpBinding>& bindings) {
  for (const auto& binding : bindings) {
    Component* target = find(binding.component);
    if (target)
      callOperation(*target, binding.operation, binding.arg);
    else
      log().write("control bound to a missing component " + binding.component);
  }
}

void Engine::deliver(const Input& input) {
  if (input.tap.empty()) {
    runBindings(input.bindings);
    return;
  }
  for (const auto& tap : taps_) {
    if (tap.name != input.tap) continue;
    if (Component* object = find(tap.component)) object->onTap();
    runBindings(tap.bindings);
    return;
  }
}

// ------------------------------------------------------------ notices

void Engine::pause(bool paused) {
  if (quitted_) return;
  suspended_ = paused;
  forEachComponent([paused](Component& c) { c.onPause(paused); });
  applyPendingScene();
  store().commit();
}

void Engine::quit() {
  if (quitted_) return;
  forEachComponent([](Component& c) { c.onQuit(); });
  quitted_ = true;
  store().commit();
}

Random& Engine::random(Component& owner) { return random_.of(owner.name()); }

}  // namespace deepore
