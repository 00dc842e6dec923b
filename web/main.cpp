// The game's entry points for the web page (page.js calls them through the
// module's cwrap). One Session runs the game: the page's frame loop, taps and
// presses drive its engine, and window.deepore.drive(line) answers the driver
// protocol against that same game.
#include <memory>
#include <string>

#include "app/driver/session.h"
#include "engine/engine.h"
#include "engine/tagged_store.h"
#include "engine/ui_changes.h"
#include "web/local_storage.h"

namespace {

// The scene the game starts with: the language choice.
constexpr const char* kStartScene = "first";

std::unique_ptr<deepore::drive::Session> session;  // made once this tab holds the game
std::string lastScene;                             // the scene the page was last told about
std::string deviceLanguage = "Unknown";            // from the browser, before the start

// The answer of the last call that returns text; valid until the next call,
// the page copies it into a JS string at once.
const char* answer(std::string text) {
  static std::string kept;
  kept = std::move(text);
  return kept.c_str();
}

deepore::reflect::OpArg parseArg(const std::string& text) {
  if (text.empty()) return std::monostate{};
  long long n = 0;
  if (deepore::reflect::parseInteger(text, INT32_MIN, INT32_MAX, n)) return static_cast<int32_t>(n);
  return text;
}

}  // namespace

extern "C" {

const char* deepore_version() { return DEEPORE_VERSION; }

// The browser's language by the English name the game knows (page.js maps
// navigator.language); takes effect with deepore_start.
void deepore_set_device_language(const char* name) { deviceLanguage = name ? name : ""; }

// Starts the game in this tab: the browser store, the wall clock at `now`
// (local "MM/DD/YYYY HH:MM:SS"), the start scene. Empty when started, else why not.
const char* deepore_start(const char* now) {
  if (session) return answer("");
  static deepore::web::LocalStorage storage;
  deepore::drive::Options options;
  options.dataDir = "/data";  // the shipped data, embedded in the module
  options.now = now ? now : "";
  options.deviceLanguage = deviceLanguage;
  options.makeStore = [](deepore::Log& log) { return std::make_unique<deepore::TaggedStore>(storage, log); };
  session = std::make_unique<deepore::drive::Session>(options);
  if (!session->startError().empty()) return answer(session->startError());
  std::string error;
  if (!session->engine().load(kStartScene, &error)) return answer(error);
  return answer("");
}

const char* deepore_drive(const char* line) {
  if (!session)
    return answer(R"({"ok":false,"error":"this tab does not run the game; window.deepore.running() tells which does"})");
  return answer(session->run(line ? line : ""));
}

// One frame of `dt` seconds, then the UI states that changed, as
// {"scene":NAME,"ui":[[name,kind,state],...]} ("scene" only when it changed);
// empty when nothing changed or no frame ran.
const char* deepore_frame(double dt) {
  if (!session || !session->frame(dt)) return answer("");
  deepore::Engine& engine = session->engine();
  deepore::reflect::Json batch = deepore::reflect::Json::object();
  if (engine.sceneName() != lastScene) {
    lastScene = engine.sceneName();
    batch["scene"] = lastScene;
  }
  deepore::reflect::Json ui = deepore::reflect::Json::array();
  deepore::takeUiChanges(engine.processUi(), ui);
  deepore::takeUiChanges(engine.ui(), ui);
  if (ui.empty() && !batch.contains("scene")) return answer("");
  batch["ui"] = std::move(ui);
  return answer(batch.dump(-1, ' ', false, deepore::reflect::Json::error_handler_t::replace));
}

// Input for the next frame; empty when queued, else why not.
const char* deepore_tap(const char* object) {
  if (!session) return answer("the game is not running in this tab");
  std::string error;
  session->engine().queueTap(object ? object : "", &error);
  return answer(error);
}

const char* deepore_press(const char* component, const char* operation, const char* arg) {
  if (!session) return answer("the game is not running in this tab");
  std::string error;
  session->engine().queuePress(component ? component : "", operation ? operation : "", parseArg(arg ? arg : ""),
                               &error);
  return answer(error);
}

// The app's notices: the page hidden, shown again (with the wall clock at
// `now`, since it moved on while no frames ran), left.
void deepore_suspend() {
  if (session && !session->engine().suspended() && !session->engine().quitted()) session->engine().pause(true);
}

void deepore_resume(const char* now) {
  if (!session || !session->engine().suspended() || session->engine().quitted()) return;
  session->run(std::string("clock \"") + (now ? now : "") + "\"");
  session->engine().pause(false);
}

void deepore_quit() {
  if (session && !session->engine().quitted()) session->engine().quit();
}

}  // extern "C"
