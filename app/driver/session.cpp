// The driver's commands. Each command is checked completely before it changes
// anything, so a refused command leaves the game as it was.
//
//   [setup]     the world a session runs in, and restart
//   [parsing]   words and answers (numbers, texts and paths: text_parsers.h)
//   [commands]  one function per command, and the table that names them
#include "app/driver/session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/scenes/scenes.h"
#include "app/driver/save_text.h"
#include "app/driver/save_transfer.h"
#include "app/driver/text_parsers.h"
#include "app/driver/time_limits.h"
#include "core/state/base64.h"
#include "engine/buffered_log.h"
#include "engine/engine.h"
#include "engine/kept_text.h"
#include "engine/manual_clock.h"
#include "engine/memory_store.h"
#include "platform/files.h"
#include "platform/reflect.h"
#ifdef DEEPORE_HAVE_DATA_FOLDER
#include "engine/folder_files.h"
#endif
#ifdef DEEPORE_HAVE_SQLITE
#include "engine/sqlite_store.h"
#endif

namespace deepore::drive {

using Json = nlohmann::ordered_json;

// ------------------------------------------------------------ [setup]

namespace {
// What a session reads when it has neither files nor a data folder.
struct NoFiles final : Files {
  std::optional<std::string> read(std::string_view) const override { return std::nullopt; }
};
// Lives as long as the program, so State::files can start out pointing at it and is not null when
// no other source is found.
const NoFiles kNoFiles;
}  // namespace

// What a session owns. The engine is given raw pointers to the store, clock, log, files and
// services, so it is declared after them: members are destroyed in reverse order, and the engine
// goes before what it points to.
struct Session::State {
  // Kept for the whole session, since every restart reads the seed, device language and
  // environment from it again.
  Options options;
  std::unique_ptr<KeyValueStore> store;
  ManualClock clock;
  BufferedLog log;
  std::unique_ptr<Files> folderFiles;  // dataDir's, when no files were given
  // Borrowed, not owned: it points at kNoFiles, at the caller's files or at folderFiles. Files
  // given by the caller must outlive the session.
  const Files* files = &kNoFiles;
  EngineSettings settings;
  // Outside the game: they outlive restarts, and keep their own data.
  LocalGameService gameService;
  LocalAdService adService;
  LocalConsentService consentService;
  // The service's board, beside a file store, so that it outlives the process as the save does.
  std::unique_ptr<FileKeptText> gameServiceRecords;
  // The tuning tables, read once at the start; every engine of the session
  // plays by them. None when they could not be read: the start error says why.
  std::shared_ptr<const GameRules> rules;
  // Replaced by each restart. It is null from the reset until the new engine is made, in restart
  // and during save-import, and nothing may use it in between.
  std::unique_ptr<Engine> engine;
  // Once this is not empty, run refuses every command with it and frame returns false. The
  // constructor still goes on to build an engine.
  std::string startError;
  // Turned off by the first line that run refuses and not turned on again. Session::frame leaves
  // it alone.
  bool allOk = true;

  // The order matters. Files come first, because the settings and the rules are read through them;
  // the store, clock, settings and rules must be in place before restart builds an engine on them.
  // An error does not cut the sequence short, so Session::engine has an engine to return even
  // then.
  explicit State(Options o) : options(std::move(o)) {
    openFiles();
    LocalDateTime start;
    if (!parseDateTime(options.now, start))
      startError = "--now \"" + options.now + "\" is not a date and time; expected \"MM/DD/YYYY HH:MM:SS\"";
    else
      clock.set(start);
    // A store maker given in the options wins over a path, and an empty path means a store in
    // memory only.
    if (options.makeStore) {
      store = options.makeStore(log);
    } else if (options.storePath.empty()) {
      store = std::make_unique<MemoryStore>();
    } else {
#ifdef DEEPORE_HAVE_SQLITE
      auto file = std::make_unique<SqliteStore>(options.storePath, &log);
      // A store that failed to open is kept all the same, so that the engine still gets a pointer;
      // the start error then refuses the commands.
      if (!file->ok()) startError = file->error();
      store = std::move(file);
#else
      startError = "this build has no file store; use the memory store";
      store = std::make_unique<MemoryStore>();
#endif
    }
#ifdef DEEPORE_HAVE_SQLITE
    // Only a file store opened here has a path for the board to sit beside: save.db gives
    // save.db.game-service.json. After a start error no such file is set up. This comes before
    // restart, so the board is connected before a game can report to it.
    if (!options.storePath.empty() && !options.makeStore && startError.empty()) {
      gameServiceRecords = std::make_unique<FileKeptText>(options.storePath + ".game-service.json");
      gameService.keepRecordsIn(*gameServiceRecords, log);
    }
#endif
    readSettings();
    readRules();
    restart();
  }

  // A table that cannot be read stops the start: the game never plays by
  // rules it half understood.
  void readRules() {
    // An earlier start error is kept, as it may be the cause: a build that reads no data folder
    // has no tables to read either. The rules stay null in that case, and restart builds the
    // engine with an empty scene catalog.
    RulesRead read = readGameRules(*files);
    rules = std::move(read.rules);
    if (!rules && startError.empty()) startError = std::move(read.error);
  }

  // The files given, else the data folder. A build without folders (the web
  // page) reads only the files it is given.
  void openFiles() {
    // Files given by the caller win, and the data folder is then not opened at all.
    if (options.files) {
      files = options.files;
      return;
    }
#ifdef DEEPORE_HAVE_DATA_FOLDER
    folderFiles = std::make_unique<FolderFiles>(options.dataDir);
    files = folderFiles.get();
#else
    // Only a folder that was asked for is an error here. Without one, files keeps pointing at
    // kNoFiles.
    if (!options.dataDir.empty()) startError = "this build reads no data folder; give the session its files";
#endif
  }

  // Settings are optional, unlike the rules: a missing file is passed over in silence, an unusable
  // one is logged, and neither sets the start error.
  void readSettings() {
    auto text = files->read("settings.json");
    if (!text) return;
    // With exceptions off, broken JSON comes back as a discarded value, which is no object either,
    // so the one test below covers both cases.
    Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) {
      log.write("settings.json is not a JSON object; the built-in settings are used");
      return;
    }
    // The game gets the whole document, the engine member included; the physics step is picked out
    // of it separately.
    settings.game = json;
    if (json.contains("engine") && json["engine"].is_object()) {
      const Json& engine = json["engine"];
      // The kind is tested before get<double>(), which throws on a value that is no number. A step
      // of 0, a negative one or the text "0.02" leaves the default in place.
      if (engine.contains("physicsStep") && engine["physicsStep"].is_number() &&
          engine["physicsStep"].get<double>() > 0)
        settings.physicsStep = engine["physicsStep"].get<double>();
    }
  }

  // Everything in memory goes, as when the process is killed; store and clocks stay.
  void restart() {
    // Answers still owed to the old game must not reach it.
    gameService.dropCallbacks();
    adService.dropCallbacks();
    consentService.dropCallbacks();
    // The old engine must be gone before the new one is made. Assigning over it would build the
    // new engine while the old one still existed, with both on the same store, clock and services.
    engine.reset();
    // These are borrowed pointers to members of State, so the new engine sees the same store
    // contents, wall clock and service records as the one before.
    EngineServices services{store.get(), &clock,       &log,        files,          options.seed,
                            &gameService, &adService, &consentService};
    services.deviceLanguage = options.deviceLanguage;
    services.environment = options.environment;
    // Without rules no scene can be played; the start error answers every command.
    engine = std::make_unique<Engine>(rules ? gameScenes(rules) : SceneCatalog{}, services, settings);
  }
};

Session::Session(Options options) : state_(std::make_unique<State>(std::move(options))) {}
// Null when the tuning tables could not be read; startError then says why.
const GameRules* Session::rules() const { return state_->rules.get(); }
// Defined here, where State is a complete type, because deleting it through a unique_ptr needs the
// full definition.
Session::~Session() = default;
bool Session::allOk() const { return state_->allOk; }
const std::string& Session::startError() const { return state_->startError; }

// ------------------------------------------------------------ [parsing]

namespace {

// A command's outcome: value counts when ok is true, error when it is false. Commands with nothing
// to report leave value null, which reaches the reader as "value":null.
struct Result {
  bool ok = true;
  Json value;
  std::string error;
};

Result okay(Json value = nullptr) { return {true, std::move(value), {}}; }
Result refuse(std::string error) { return {false, nullptr, std::move(error)}; }

// Splits off the first word; `rest` keeps the remainder as written.
std::string_view firstWord(std::string_view& rest) {
  // For "set Stone.Hp 50" this returns "set" and leaves "Stone.Hp 50"; blank input gives an empty
  // word. Both are views into the caller's text, so nothing is copied and that text must stay
  // alive.
  rest = trim(rest);
  std::size_t end = rest.find_first_of(" \t");
  std::string_view word = rest.substr(0, end);
  // When the word was the last one, end is npos, and substr(npos) would throw; an empty rest is
  // set instead.
  rest = end == std::string_view::npos ? std::string_view() : trim(rest.substr(end));
  return word;
}

// Splits at spaces and tabs only. Quotes have no meaning here, so "a b" in quotes gives two words;
// commands whose values may hold spaces work on rest directly.
std::vector<std::string_view> words(std::string_view rest) {
  std::vector<std::string_view> out;
  while (!(rest = trim(rest)).empty()) out.push_back(firstWord(rest));
  return out;
}

// A value out of range may already have been written to out, so callers must not use it after a
// false. NaN fails the comparisons and is refused with the rest.
bool frameSeconds(std::string_view text, double& out) {
  return parseNumber(text, out) && out > 0 && out <= limits::kMostFrameSeconds;
}

// A limit as the refusals and the help write it: 3600, 315576000.
std::string limitText(double value) {
  // The %.15g form drops trailing zeros, where std::to_string would give 3600.000000. Its longest
  // result, with sign, point and exponent, is well within 32 characters.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  return buffer;
}

// Chooses the argument's kind by its look: blank means no argument, a whole number of 32 bits an
// int, and anything else text. So 3 is an int, while 2147483648 is one too large and goes on as
// text.
reflect::OpArg parseArg(std::string_view text) {
  text = trim(text);
  if (text.empty()) return std::monostate{};
  long long n = 0;
  if (parseInteger(text, INT32_MIN, INT32_MAX, n)) return static_cast<int32_t>(n);
  return parseText(text);
}

// Keeps the kind visible in the answer: an int entry prints as 5, a string entry as "5".
Json storeValue(const StoreEntry& e) {
  if (const int32_t* i = std::get_if<int32_t>(&e.value)) return *i;
  return std::get<std::string>(e.value);
}

}  // namespace

// ------------------------------------------------------------ [commands]

namespace {

// Quit is tested before suspended, so an app that is both is pointed to restart; resume would
// refuse it.
Result needRunning(Session::State& s, const char* command) {
  if (s.engine->quitted())
    return refuse(std::string(command) + ": the app has quit; send restart to start it again");
  if (s.engine->suspended()) return refuse(std::string(command) + ": the app is suspended; send resume first");
  return okay();
}

// Runs frames the caller has already sized. The running state is tested once, before the first
// frame, and a count of 0 runs nothing and just answers with the current frame time.
Result runFrames(Session::State& s, long long count, double dt, const char* command) {
  if (Result r = needRunning(s, command); !r.ok) return r;
  for (long long i = 0; i < count; ++i) {
    // No hook can suspend or quit the app, so this stops nothing today; it
    // keeps a refused frame from moving the wall clock.
    if (!s.engine->frame(dt)) break;
    // The wall clock moves after the frame, so code in the frame reads the time at which the frame
    // began.
    s.clock.advance(dt);
  }
  return okay(s.engine->frameTime());
}

// The refusals and the help both take this sentence from here, so the limit they state is the one
// frameSeconds enforces.
std::string frameTimeRule() {
  return "a frame time is above 0 and at most " + limitText(limits::kMostFrameSeconds) + " seconds";
}

std::string commandTimeRule() {
  return "one command runs at most " + limitText(limits::kMostCommandSeconds) +
         " seconds (ten years) of frame time, in at most " + limitText(limits::kMostFrames) + " frames";
}

// Whether the wall clock may be at `seconds` (local seconds since 1970).
Result wallClockWithin(Session::State& s, double seconds, const char* command) {
  // Both ends are allowed. A NaN fails both comparisons and is refused.
  if (seconds >= toLocalSeconds(limits::kEarliestClock) && seconds <= toLocalSeconds(limits::kLatestClock))
    return okay();
  return refuse(std::string(command) + ": that would put the wall clock outside " +
                formatDateTime(limits::kEarliestClock) + " to " + formatDateTime(limits::kLatestClock) +
                " (it shows " + formatDateTime(s.clock.now()) + ")");
}

// Frames carry the wall clock along: `count` frames of `dt` must leave it in
// its years too. Checked before the first frame runs.
Result framesFit(Session::State& s, double count, double dt, const char* command) {
  // Written as a negated <= so that NaN is refused too, along with counts far beyond any integer.
  // That makes the later conversion of the count to long long defined.
  if (!(count <= static_cast<double>(limits::kMostFrames)))
    return refuse(std::string(command) + ": " + commandTimeRule() + "; take a longer frame time");
  // The end time is worked out in one step: 60 frames of 0.5 seconds must leave room for 30
  // seconds on the clock.
  return wallClockWithin(s, toLocalSeconds(s.clock.now()) + count * dt, command);
}

Result cmdFrame(Session::State& s, std::string_view rest) {
  auto args = words(rest);
  double dt = 1.0 / 60;
  // frameSeconds writes dt as a side effect of the test, so without an argument the default of
  // 1/60 stands.
  if (args.size() > 1 || (args.size() == 1 && !frameSeconds(args[0], dt)))
    return refuse("frame takes one optional frame time in seconds (" + frameTimeRule() + "), e.g. frame 0.016");
  if (Result r = framesFit(s, 1, dt, "frame"); !r.ok) return r;
  return runFrames(s, 1, dt, "frame");
}

Result cmdFrames(Session::State& s, std::string_view rest) {
  auto args = words(rest);
  long long n = 0;
  double dt = 1.0 / 60;
  // The conditions rely on their order: the argument count is known before args[0] is read, and
  // both numbers are parsed before they are multiplied. For frames 60 0.016 the product is 0.96
  // seconds. A count of 0 is accepted.
  if (args.empty() || args.size() > 2 || !parseInteger(args[0], 0, limits::kMostFrames, n) ||
      (args.size() == 2 && !frameSeconds(args[1], dt)) ||
      !(static_cast<double>(n) * dt <= limits::kMostCommandSeconds))
    return refuse("frames takes a count and an optional frame time (" + frameTimeRule() + "; " + commandTimeRule() +
                  "), e.g. frames 60 0.016");
  if (Result r = framesFit(s, static_cast<double>(n), dt, "frames"); !r.ok) return r;
  return runFrames(s, n, dt, "frames");
}

// Turns a duration into whole frames, rounding up: run 1 0.3 needs 3.33 frames, so it runs 4 and
// covers 1.2 seconds. The 1e-9 taken off first keeps a rounding error in the division from adding
// a frame, so run 10 0.016 gives 625. For run 0 the result is 0 frames.
Result cmdRun(Session::State& s, std::string_view rest) {
  auto args = words(rest);
  double seconds = 0, dt = 1.0 / 60;
  if (args.empty() || args.size() > 2 || !parseNumber(args[0], seconds) ||
      !(seconds >= 0 && seconds <= limits::kMostCommandSeconds) || (args.size() == 2 && !frameSeconds(args[1], dt)))
    return refuse("run takes seconds of frame time and an optional frame time (" + frameTimeRule() + "; " +
                  commandTimeRule() + "), e.g. run 10 0.016");
  // Counted as a double: a tiny frame time makes it too big for any integer.
  const double count = std::max(0.0, std::ceil(seconds / dt - 1e-9));
  // This must come before the cast below, since converting a double that long long cannot hold is
  // undefined.
  if (Result r = framesFit(s, count, dt, "run"); !r.ok) return r;
  return runFrames(s, static_cast<long long>(count), dt, "run");
}

Result cmdScene(Session::State& s, std::string_view rest) {
  auto args = words(rest);
  if (args.size() != 1) return refuse("scene takes a scene name, e.g. scene mining");
  if (Result r = needRunning(s, "scene"); !r.ok) return r;
  std::string error;
  // The engine decides whether the name is a scene it can load, and its own error text becomes the
  // refusal.
  if (!s.engine->load(std::string(args[0]), &error)) return refuse(error);
  return okay(s.engine->sceneName());
}

// Needs no running app: it only sets a switch on the engine, so it also works while suspended or
// after a quit.
Result cmdPhysicsMode(Session::State& s, std::string_view rest) {
  auto args = words(rest);
  if (args.size() != 1 || (args[0] != "auto" && args[0] != "manual"))
    return refuse("physics-mode takes auto or manual");
  s.engine->setManualPhysics(args[0] == "manual");
  return okay(std::string(args[0]));
}

Result cmdPhysics(Session::State& s, std::string_view rest) {
  if (!trim(rest).empty()) return refuse("physics takes no argument");
  if (Result r = needRunning(s, "physics"); !r.ok) return r;
  // Refused in auto mode, where the frames already make the steps and one by hand would come on
  // top of them.
  if (!s.engine->manualPhysics())
    return refuse("physics: physics steps come from the frames in auto mode; send physics-mode manual first");
  s.engine->physicsStep();
  // This step runs outside a frame, so what it wrote to the store is committed here.
  s.store->commit();
  // Answered as a double, so a count of 3 reads 3.0 in the JSON.
  return okay(static_cast<double>(s.engine->physicsCount()));
}

// Only queues the tap, which takes effect with the next frame. An ok therefore means that the
// engine accepted the target, not that anything has happened yet.
Result cmdTap(Session::State& s, std::string_view rest) {
  auto args = words(rest);
  if (args.size() > 1) return refuse("tap takes at most one object name");
  if (Result r = needRunning(s, "tap"); !r.ok) return r;
  std::string error;
  if (!s.engine->queueTap(args.empty() ? "" : std::string(args[0]), &error)) return refuse(error);
  return okay();
}

Result cmdPress(Session::State& s, std::string_view rest) {
  std::string_view target = firstWord(rest);
  const std::size_t dot = target.find('.');
  // Both sides of the dot must hold something, so Buy, .Buy and ShopHelper. are refused. The split
  // is at the first dot: in press ShopHelper.Buy 3 the component is ShopHelper, the operation Buy
  // and the argument the int 3.
  if (target.empty() || dot == std::string_view::npos || dot == 0 || dot + 1 == target.size())
    return refuse("press takes Component.Operation and an optional argument, e.g. press ShopHelper.Buy 3");
  if (Result r = needRunning(s, "press"); !r.ok) return r;
  std::string error;
  if (!s.engine->queuePress(std::string(target.substr(0, dot)), std::string(target.substr(dot + 1)),
                            parseArg(rest), &error))
    return refuse(error);
  return okay();
}

Result cmdPressControl(Session::State& s, std::string_view rest) {
  std::string_view name = firstWord(rest);
  // A dot is refused here, so an operation such as ShopHelper.Buy meant for press gets the usage
  // text instead of a search for a control of that name.
  if (name.empty() || name.find('.') != std::string_view::npos)
    return refuse("press-control takes a control's name and an optional argument, e.g. press-control ShopBuyButton3; "
                  "dump lists the scene's controls");
  if (Result r = needRunning(s, "press-control"); !r.ok) return r;
  std::string error;
  if (!s.engine->queueControlPress(std::string(name), parseArg(rest), &error)) return refuse(error);
  return okay();
}

Result cmdSuspend(Session::State& s, std::string_view rest) {
  if (!trim(rest).empty()) return refuse("suspend takes no argument");
  // This also refuses a second suspend in a row, since needRunning fails for an app that is
  // already suspended.
  if (Result r = needRunning(s, "suspend"); !r.ok) return r;
  s.engine->pause(true);
  return okay();
}

// Makes its own state checks, because needRunning refuses the very state that resume is for.
Result cmdResume(Session::State& s, std::string_view rest) {
  if (!trim(rest).empty()) return refuse("resume takes no argument");
  if (s.engine->quitted()) return refuse("resume: the app has quit; send restart to start it again");
  if (!s.engine->suspended()) return refuse("resume: the app is not suspended; send suspend first");
  s.engine->pause(false);
  return okay();
}

// Allowed while suspended, so only an earlier quit stands in its way.
Result cmdQuit(Session::State& s, std::string_view rest) {
  if (!trim(rest).empty()) return refuse("quit takes no argument");
  if (s.engine->quitted()) return refuse("quit: the app has already quit; send restart to start it again");
  s.engine->quit();
  return okay();
}

// Tests no state, as this is the way back from a quit and works from a suspended app too.
Result cmdRestart(Session::State& s, std::string_view rest) {
  if (!trim(rest).empty()) return refuse("restart takes no argument");
  s.restart();
  return okay();
}

Result cmdClock(Session::State& s, std::string_view rest) {
  rest = trim(rest);
  const char* usage = "clock takes +SECONDS, -SECONDS or \"MM/DD/YYYY HH:MM:SS\"";
  // Without an argument the command only reads the clock.
  if (rest.empty()) return okay(formatDateTime(s.clock.now()));
  // The sign decides between a shift and a new time, so a bare number is taken for a date and
  // refused. The sign stays in the text, and parseNumber reads it as part of the number.
  if (rest.front() == '+' || rest.front() == '-') {
    double seconds = 0;
    if (!parseNumber(rest, seconds)) return refuse(usage);
    if (Result r = wallClockWithin(s, toLocalSeconds(s.clock.now()) + seconds, "clock"); !r.ok) return r;
    s.clock.advance(seconds);
  } else {
    // The quotes are optional and come off only as a pair. The length test keeps a single quote
    // mark from counting as both the opening and the closing one.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') rest = rest.substr(1, rest.size() - 2);
    LocalDateTime t;
    if (!parseDateTime(rest, t)) return refuse(usage);
    // The limits are tested on the time the clock would get, before it is set, so a refused
    // command leaves it where it was.
    if (Result r = wallClockWithin(s, toLocalSeconds(t), "clock"); !r.ok) return r;
    s.clock.set(t);
  }
  return okay(formatDateTime(s.clock.now()));
}

Result cmdRng(Session::State& s, std::string_view rest) {
  auto args = words(rest);
  if (args.size() < 2) return refuse("rng takes a component and one or more values, e.g. rng RandomObject 790 941");
  const std::string name(args[0]);
  // Looked up before the generator is asked for, so a misspelt name is refused instead of reaching
  // the random source.
  if (!s.engine->find(name)) return refuse("rng: no component named " + name + " in the scene");
  // All values are parsed before the first is forced. In a line whose last value is bad, none of
  // the earlier ones takes effect.
  std::vector<int32_t> values;
  for (std::size_t i = 1; i < args.size(); ++i) {
    long long v = 0;
    if (!parseInteger(args[i], INT32_MIN, INT32_MAX, v))
      return refuse("rng: " + std::string(args[i]) + " is not a whole number");
    values.push_back(static_cast<int32_t>(v));
  }
  SeededRandom& random = s.engine->randomSource().of(name);
  for (int32_t v : values) random.force(v);
  return okay(static_cast<double>(random.forcedLeft()));
}

// Resolves "Component.path" and reads or writes what it ends on.
Result access(Session::State& s, std::string_view path, reflect::Access& how) {
  // The caller sets the direction through `how`: a default Access reads, one built with a text and
  // a reader writes. The outcome comes back in the same object, as result or error.
  std::vector<reflect::Segment> segments;
  std::string error;
  if (!parsePath(path, segments, error)) return refuse(error);
  if (segments.front().name.empty()) return refuse("a path starts with a component name, e.g. Stone.Hp");
  const SceneComponent* e = s.engine->entry(segments.front().name);
  if (!e) {
    // The refusal lists the loaded components, so a misspelt name can be put right from the answer
    // alone.
    std::string names;
    for (const auto* c : s.engine->allComponents()) names += (names.empty() ? "" : ", ") + c->name;
    return refuse("no component named " + segments.front().name + " is loaded" +
                  (names.empty() ? "; load a scene first" : "; the components are " + names));
  }
  // The first segment has done its work in finding the component, so only the rest is followed:
  // for Stone.Hp the component is Stone and the path handed on is Hp. The name goes along
  // separately.
  if (!e->reflection->access(*e->component, std::span(segments).subspan(1), segments.front().name, how))
    return refuse(how.error);
  return okay(how.result);
}

// Asks for no running app, so fields can be looked at while it is suspended or after it has quit.
Result cmdGet(Session::State& s, std::string_view rest) {
  rest = trim(rest);
  if (rest.empty() || rest.find_first_of(" \t") != std::string_view::npos)
    return refuse("get takes one path, e.g. get Resource.Stone[0]");
  reflect::Access how;
  return access(s, rest, how);
}

Result cmdSet(Session::State& s, std::string_view rest) {
  std::string_view path = firstWord(rest);
  if (path.empty() || rest.empty()) return refuse("set takes a path and a value, e.g. set Stone.Hp 50");
  // Everything after the path is the value, inner spaces included.
  reflect::Access how(rest, textReader());
  Result r = access(s, path, how);
  if (!r.ok) return r;
  // A second access reads the field back, so the answer shows what it holds after the write and
  // not the text that was sent.
  reflect::Access read;
  return access(s, path, read);
}

// A key that is not Base64 is still listed, in its raw form behind a mark, so no entry stops the
// whole listing.
std::string decodedName(const std::string& raw) {
  auto plain = Base64::Decode(raw);
  return plain ? *plain : "(undecodable) " + raw;
}

// The ordered JSON kind keeps the order in which members are added, so the listing follows the
// order of the store's entries.
Json storeJson(Session::State& s, bool decoded) {
  Json out = Json::object();
  for (const auto& e : s.store->entries()) out[decoded ? decodedName(e.key) : e.key] = storeValue(e);
  return out;
}

// Adds to an object that may already have members: dump calls it twice on the same one, and a name
// found again replaces the earlier handle.
Json handlesJson(UiRegistry& registry, Json& out) {
  for (auto& state : registry.states()) out[state.name] = reflect::handleJson(&state, state.kind);
  return out;
}

// A binding's argument as a press line writes it: " 3", " text", or nothing.
std::string argText(const reflect::OpArg& arg) {
  // The leading space is part of the result, so it can be put straight after the operation name;
  // without an argument nothing trails it.
  if (std::holds_alternative<int32_t>(arg)) return " " + std::to_string(std::get<int32_t>(arg));
  if (std::holds_alternative<std::string>(arg)) return " " + std::get<std::string>(arg);
  return "";
}

// Each control by name with what it runs, in order: "ShopHelper.Buy 3".
Json controlsJson(const std::vector<Control>& controls) {
  // The bindings go into an array because their order is the order in which a press runs them. A
  // control without any gets an empty array.
  Json out = Json::object();
  for (const Control& control : controls) {
    Json bindings = Json::array();
    for (const OpBinding& b : control.bindings)
      bindings.push_back(b.component + "." + b.operation + argText(b.arg));
    out[control.name] = std::move(bindings);
  }
  return out;
}

Result cmdDump(Session::State& s, std::string_view rest) {
  if (!trim(rest).empty()) return refuse("dump takes no argument");
  Json out = Json::object();
  // Null marks that no scene is loaded, which an empty name would leave unclear.
  out["scene"] = s.engine->hasScene() ? Json(s.engine->sceneName()) : Json(nullptr);
  out["components"] = Json::object();
  for (const auto* c : s.engine->allComponents()) out["components"][c->name] = c->reflection->dump(*c->component);
  out["handles"] = Json::object();
  // The process-wide handles go in first, so a handle of the scene with the same name is the one
  // shown.
  handlesJson(s.engine->processUi(), out["handles"]);
  handlesJson(s.engine->ui(), out["handles"]);
  out["controls"] = controlsJson(s.engine->controls());
  out["store"] = storeJson(s, true);
  return okay(std::move(out));
}

Result cmdStore(Session::State& s, std::string_view rest) {
  if (!trim(rest).empty()) return refuse("store takes no argument");
  return okay(storeJson(s, true));
}

Result cmdStoreRaw(Session::State& s, std::string_view rest) {
  if (!trim(rest).empty()) return refuse("store-raw takes no argument");
  return okay(storeJson(s, false));
}

Result cmdStoreSet(Session::State& s, std::string_view rest) {
  std::string_view name = firstWord(rest);
  std::string_view kind = firstWord(rest);
  const char* usage = "store-set takes a key name, int or string, and a value, e.g. store-set Auto1 string AutoCaveng1";
  if (name.empty() || (kind != "int" && kind != "string")) return refuse(usage);
  // The command takes the plain name and the store keeps the encoded one; store-del encodes in the
  // same way, so both reach the same key.
  const std::string key = Base64::Encode(name);
  // An int must parse in full. A string is the rest of the line with its inner spaces, and may be
  // empty: store-set Auto1 string stores an empty text.
  if (kind == "int") {
    long long v = 0;
    if (!parseInteger(rest, INT32_MIN, INT32_MAX, v))
      return refuse("store-set: an int value is a whole number from -2147483648 to 2147483647");
    s.store->setInt(key, static_cast<int32_t>(v));
  } else {
    s.store->setString(key, rest);
  }
  s.store->commit();
  return okay();
}

Result cmdStoreDel(Session::State& s, std::string_view rest) {
  auto args = words(rest);
  if (args.size() != 1) return refuse("store-del takes one key name, e.g. store-del StartMelt");
  s.store->deleteKey(Base64::Encode(args[0]));
  s.store->commit();
  return okay();
}

// The save as one line of text (app/driver/save_text.h). Reading the store
// only, an export works in any scene and while suspended.
Result cmdSaveExport(Session::State& s, std::string_view rest) {
  if (!trim(rest).empty()) return refuse("save-export takes no argument");
  std::string whyNot;
  std::optional<std::string> text = save_text::encode(s.store->entries(), whyNot);
  if (!text) return refuse("save-export: " + whyNot);
  return okay(*text);
}

// A good text replaces the save as a new process would find it: the game in
// memory goes without a notice (nothing of it writes over the import), the
// store becomes the import, and the scene that was loaded is loaded again and
// restores itself from it. The new game runs, even if the old one was
// suspended or had quit: those notices ended with the old game.
Result cmdSaveImport(Session::State& s, std::string_view rest) {
  std::string whyNot;
  // Decoded in full before anything is touched, so a refused text leaves the running game and its
  // store as they were.
  std::optional<std::vector<StoreEntry>> entries = save_text::decode(trim(rest), whyNot);
  if (!entries) return refuse("save-import: " + whyNot);
  // Copied into a string of its own, since the engine that holds the name is destroyed on the next
  // line.
  const std::string scene = s.engine->sceneName();
  s.engine.reset();  // before the store changes: the process-wide components read it when made
  save_transfer::replaceSave(*s.store, *entries);
  // Besides building the new engine, this drops the answers the services still owed to the old
  // game.
  s.restart();
  // As a new process does, the first scene chooses the language (the import's
  // own choice) before the scene that was loaded comes back.
  constexpr const char* kFirstScene = "first";
  std::string error;
  // From here on the store has already been replaced, so a refusal says that the import was done
  // and only the loading failed.
  if (!scene.empty() && scene != kFirstScene && !s.engine->load(kFirstScene, &error))
    return refuse("save-import: imported, but " + error);
  // When the scene was the first one, the step above was skipped and it is loaded just once, here.
  // With no scene before the import, none is loaded.
  if (!scene.empty() && !s.engine->load(scene, &error)) return refuse("save-import: imported, but " + error);
  // Twelve entries imported while in mining give {"entries":12,"scene":"mining"}; scene is null
  // when none was loaded.
  return okay({{"entries", entries->size()}, {"scene", scene.empty() ? Json(nullptr) : Json(scene)}});
}

Result cmdLog(Session::State& s, std::string_view rest) {
  if (!trim(rest).empty()) return refuse("log takes no argument");
  Json lines = Json::array();
  for (auto& line : s.log.take()) lines.push_back(std::move(line));
  return okay(std::move(lines));
}

// An answer from an outside service is delivered between frames, like any
// hook, and what it wrote to the store is committed at once.
Result answered(Session::State& s, bool delivered, std::string whyNot) {
  // Nothing was waiting for this answer, so no game code ran and there is nothing to commit.
  if (!delivered) return refuse(std::move(whyNot));
  s.store->commit();
  return okay();
}

Result cmdSignin(Session::State& s, std::string_view rest) {
  auto args = words(rest);
  if (args.size() != 1 || (args[0] != "ok" && args[0] != "fail")) return refuse("signin takes ok or fail");
  if (Result r = needRunning(s, "signin"); !r.ok) return r;
  // The answer is an argument of the call, so it is delivered before answered begins, and the
  // commit in there covers what the game wrote in response. The commands for videos and consent
  // use the same order.
  return answered(s, s.gameService.answerSignIn(args[0] == "ok"),
                  "signin: no sign-in is waiting; the start screen asks when it opens, or press "
                  "GoogleServices.SingnClick");
}

Result cmdVideo(Session::State& s, std::string_view rest) {
  auto args = words(rest);
  // Stays empty for no word or for several, which leads to the usage text at the end.
  const std::string_view what = args.size() == 1 ? args[0] : std::string_view();
  // The running state matters only when there is a word to act on, so a bare video shows its usage
  // even while the app is suspended.
  if (Result r = needRunning(s, "video"); !r.ok && !what.empty()) return r;
  LocalAdService& ads = s.adService;
  if (what == "ready")
    return answered(s, ads.answerLoad(true),
                    "video ready: no video is loading; a bonus button asks the ad service for one");
  if (what == "finish" || what == "close") {
    // Both words answer the video on screen and differ only in how it ended: finish means watched
    // to the end, close means left early.
    const auto end = what == "finish" ? LocalAdService::ShownEnd::Finished : LocalAdService::ShownEnd::Closed;
    return answered(s, ads.answerShown(end),
                    "video " + std::string(what) +
                        ": no video is showing; send video ready, then press a bonus button to show it");
  }
  if (what == "fail") {
    // The video on screen fails to show; else the load in progress fails.
    const bool delivered = ads.showing() ? ads.answerShown(LocalAdService::ShownEnd::Failed) : ads.answerLoad(false);
    // This refusal is reached only when no video is showing and no load is waiting either.
    return answered(s, delivered, "video fail: no video is loading or showing");
  }
  return refuse("video takes ready, finish, close or fail");
}

Result cmdConsent(Session::State& s, std::string_view rest) {
  auto args = words(rest);
  if (args.size() != 1 || (args[0] != "give" && args[0] != "fail")) return refuse("consent takes give or fail");
  if (Result r = needRunning(s, "consent"); !r.ok) return r;
  return answered(s, s.consentService.answer(args[0] == "give"),
                  "consent: no consent request or dialog is waiting; a sign-in result starts one");
}

// The application key is the ad network's: only its end is shown.
std::string maskedKey(const std::string& key) {
  // The length stays readable, so abcdef becomes **cdef. A key of four characters or fewer is
  // hidden whole, as its end would be all of it.
  if (key.size() <= 4) return std::string(key.size(), '*');
  return std::string(key.size() - 4, '*') + key.substr(key.size() - 4);
}

Json gameServiceJson(const LocalGameService& g) {
  Json attempts = Json::array();
  // An attempt that has no result yet is listed with null, which tells a waiting sign-in from one
  // that failed.
  for (const auto& a : g.attempts())
    attempts.push_back({{"mode", signInModeName(a.mode)},
                        {"prompted", a.prompted},
                        {"result", a.result ? Json(signInStatusName(*a.result)) : Json(nullptr)}});
  Json best = Json::object();
  for (const auto& [board, score] : g.best()) best[board] = score;
  return {{"setUps", g.setUps()},     {"debugLogging", g.debugLogging()}, {"active", g.active()},
          {"signedIn", g.signedIn()}, {"signIns", std::move(attempts)},   {"unlocked", g.unlocked()},
          {"best", std::move(best)},  {"screens", g.screens()}};
}

Json adServiceJson(const LocalAdService& a) {
  Json autoCache = Json::array();
  for (const auto& c : a.autoCache()) autoCache.push_back({{"kinds", c.kinds}, {"on", c.on}});
  Json inits = Json::array();
  for (const auto& i : a.initializations()) {
    Json one = {{"appKey", maskedKey(i.appKey)}, {"kinds", i.kinds}};
    // Both consent members are optional and are left out when the game passed none, so a missing
    // consentGiven differs from one that is false.
    if (i.consent) one["consent"] = consentStatusName(i.consent->status);
    if (i.consentGiven) one["consentGiven"] = *i.consentGiven;
    inits.push_back(std::move(one));
  }
  return {{"testing", a.testing()},       {"autoCache", std::move(autoCache)}, {"initializations", std::move(inits)},
          {"listening", a.listening()},   {"loadsAsked", a.loadsAsked()},      {"loading", a.loading()},
          {"ready", a.ready()},           {"showing", a.showing()},            {"shown", a.shown()}};
}

Json consentServiceJson(const LocalConsentService& c) {
  Json keys = Json::array();
  // These keys are masked as in the ad service's report, so the whole key appears in neither.
  for (const auto& key : c.requestKeys()) keys.push_back(maskedKey(key));
  return {{"status", consentStatusName(c.getConsentStatus())},
          {"requests", std::move(keys)},
          {"requestsWaiting", c.requestsWaiting()},
          {"dialogsBuilt", c.dialogsBuilt()},
          {"dialogsShown", c.dialogsShown()},
          {"dialogsOpen", c.dialogsOpen()}};
}

// Reads records kept in State, outside the engine, so it works in any state of the app, and what
// was reported before a restart is still listed.
Result cmdServices(Session::State& s, std::string_view rest) {
  if (!trim(rest).empty()) return refuse("services takes no argument");
  Json scores = Json::array();
  for (const auto& score : s.gameService.scores())
    scores.push_back({{"leaderboard", score.leaderboard}, {"score", score.score}});
  Json achievements = Json::array();
  for (const auto& report : s.gameService.achievements())
    achievements.push_back({{"id", report.achievement}, {"percent", report.percent}});
  return okay({{"scores", std::move(scores)},
               {"achievements", std::move(achievements)},
               {"screens", s.gameService.screens()},
               {"gameService", gameServiceJson(s.gameService)},
               {"ads", adServiceJson(s.adService)},
               {"consent", consentServiceJson(s.consentService)}});
}

// One row of the command table. run gets the line without the command's name, already trimmed, and
// makes all further checks itself.
struct CommandInfo {
  const char* name;
  // Printed by the help as it stands, behind two spaces, so the name, padding and line breaks in
  // it are the layout.
  const char* usage;
  Result (*run)(Session::State&, std::string_view);
};

// Both Session::run and the help go through this table: a row here is enough to make a command
// known to both, and their order is the order in the help.
constexpr CommandInfo kCommands[] = {
    {"scene", "scene NAME                      load a scene (first, mining, ...)", cmdScene},
    {"frame", "frame [DT]                      run one frame of DT seconds (default 1/60; limits below)", cmdFrame},
    {"frames", "frames N [DT]                   run N frames (limits below)", cmdFrames},
    {"run", "run SECONDS [DT]                run frames until SECONDS of frame time passed (limits below)", cmdRun},
    {"physics-mode", "physics-mode auto|manual        physics steps from the frames, or only by `physics`",
     cmdPhysicsMode},
    {"physics", "physics                         run one physics step (manual mode)", cmdPhysics},
    {"tap", "tap [NAME]                      tap the stone (or the named object) with the next frame", cmdTap},
    {"press", "press Component.Operation [ARG] run that operation alone with the next frame's input, as a"
              "\n                                  control bound only to it would",
     cmdPress},
    {"press-control", "press-control NAME [ARG]        press the scene's control NAME with the next frame's input, as"
                      "\n                                  its button does: every operation bound to it, in order (dump lists"
                      "\n                                  them under controls); ARG goes to those bound without the argument"
                      "\n                                  they take",
     cmdPressControl},
    {"suspend", "suspend                         the app is suspended", cmdSuspend},
    {"resume", "resume                          the app resumes", cmdResume},
    {"quit", "quit                            the app quits", cmdQuit},
    {"restart", "restart                         drop everything in memory; store and clocks stay", cmdRestart},
    {"clock", "clock +SECONDS | \"MM/DD/YYYY HH:MM:SS\"  move (+ or -) or set the wall clock (limits below)", cmdClock},
    {"rng", "rng Component V...              the next draws of that component's generator", cmdRng},
    {"get", "get PATH                        read a field or UI handle, e.g. Resource.Stone[0]", cmdGet},
    {"set", "set PATH VALUE                  write a field or a handle member", cmdSet},
    {"dump", "dump                            every component field, UI handle, control and the store", cmdDump},
    {"store", "store                           the store by key name", cmdStore},
    {"store-raw", "store-raw                       the store by raw (encoded) key", cmdStoreRaw},
    {"store-set", "store-set NAME int|string VALUE write a key (VALUE is the rest of the line)", cmdStoreSet},
    {"store-del", "store-del NAME                  delete a key", cmdStoreDel},
    {"save-export", "save-export                     the whole save as one line of text (DEEPORE-SAVE-1:...)",
     cmdSaveExport},
    {"save-import", "save-import TEXT                replace the save by an exported one and reload the scene",
     cmdSaveImport},
    {"signin", "signin ok|fail                  answer the game service's waiting sign-in", cmdSignin},
    {"video", "video ready|finish|close|fail   the loading video is ready; the shown one is watched to the end, "
              "closed early; or it fails",
     cmdVideo},
    {"consent", "consent give|fail               answer the waiting consent request (else the open dialog)",
     cmdConsent},
    {"services", "services                        what the services received: reports, sign-ins, screens, ads, consent",
     cmdServices},
    {"log", "log                             platform log lines since the last log", cmdLog},
};

}  // namespace

// The command list and the limits come from the table and the constants that the commands use, so
// a changed limit or a new row shows up here by itself.
std::string Session::help() {
  std::string text =
      "deepore drive [--store FILE | --memory] [--seed N] [--now \"MM/DD/YYYY HH:MM:SS\"]\n"
      "              [--device-language NAME] [--data DIR]\n"
      "Reads one command per line from standard input and answers each with one JSON line:\n"
      "{\"ok\":true,\"value\":V} or {\"ok\":false,\"error\":\"...\"}. Blank lines and lines starting\n"
      "with # are skipped. Exits 0 when every command succeeded, else 1.\n\nCommands:\n";
  for (const auto& c : kCommands) text += std::string("  ") + c.usage + "\n";
  text += "\nLimits: " + frameTimeRule() + "; " + commandTimeRule() + "; the wall clock stays within " +
          formatDateTime(limits::kEarliestClock) + " to " + formatDateTime(limits::kLatestClock) +
          ", whether clock moves it or frames carry it. A command past them is refused and changes nothing.\n";
  return text;
}

// Runs one frame without a command line or a JSON answer. True means that the frame ran and the
// app is still running after it; a frame during which the app quits gives false.
bool Session::frame(double dt) {
  if (!state_->startError.empty()) return false;
  return runFrames(*state_, 1, dt, "frame").ok && !state_->engine->suspended() && !state_->engine->quitted();
}

// The reference lasts only until the next restart or save-import, which replace the engine, so
// callers should ask again after either. The services below stay the same objects for the whole
// session.
Engine& Session::engine() { return *state_->engine; }
LocalGameService& Session::gameService() { return state_->gameService; }
LocalAdService& Session::adService() { return state_->adService; }
LocalConsentService& Session::consentService() { return state_->consentService; }

std::string Session::run(std::string_view line) {
  line = trim(line);
  // An empty answer means that there is nothing to print; such a line does not count as a failure,
  // even after a start error.
  if (line.empty() || line.front() == '#') return {};
  Result result;
  // Tested before the name is looked up, so after a failed start even an unknown command is
  // answered with the cause.
  if (!state_->startError.empty()) {
    result = refuse(state_->startError);
  } else {
    std::string_view rest = line;
    std::string_view name = firstWord(rest);
    const CommandInfo* command = nullptr;
    for (const auto& c : kCommands)
      if (name == c.name) command = &c;
    result = command ? command->run(*state_, rest)
                     : refuse("unknown command " + std::string(name) + "; deepore drive --help lists the commands");
  }
  // The ordered JSON kind puts ok first, and exactly one of value and error follows it.
  Json answer = Json::object();
  answer["ok"] = result.ok;
  if (result.ok)
    answer["value"] = std::move(result.value);
  else
    answer["error"] = result.error;
  if (!result.ok) state_->allOk = false;
  // An indent of -1 keeps the answer on one line, and line breaks inside texts are escaped. Store
  // entries or log lines may hold bytes that are not UTF-8; the default handler would throw on
  // those, while this one writes a replacement character.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace deepore::drive
