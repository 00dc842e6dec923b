// The game's entry points for the web page (page.js calls them through the
// module's cwrap). One Session runs the game: the page's frame loop, taps and
// presses drive its engine, and window.deepore.drive(line) answers the driver
// protocol against that same game.
#include <memory>
#include <optional>
#include <string>

#include "app/driver/session.h"
#include "app/driver/text_parsers.h"
#include "core/rules/game_rules.h"
#include "core/text/language.h"
#include "engine/engine.h"
#include "engine/kept_text.h"
#include "engine/local_ad_service.h"
#include "engine/local_consent_service.h"
#include "engine/local_game_service.h"
#include "engine/tagged_store.h"
#include "engine/ui_changes.h"
#include "web/local_storage.h"
#include "web/page_files.h"

namespace {

// The scene the game starts with: the language choice.
constexpr const char* kStartScene = "first";
// Where the game service stand-in keeps its board and unlocked achievements:
// a localStorage key of its own, apart from the game's save ("deepore:...").
constexpr const char* kGameServiceKey = "deepore-service:game";

std::unique_ptr<deepore::drive::Session> session;  // made once this tab holds the game
std::string lastScene;                             // the scene the page was last told about
std::string lastLanguage;                          // the language the page was last told about
deepore::reflect::Json lastServices;               // the stand-ins' waits the page was last told about
std::string deviceLanguage = "Unknown";            // from the browser, before the start
deepore::TaggedStore* browserStore = nullptr;      // the game's store, made at the start
bool lastRefused = false;                          // whether the page was last told saves are refused
deepore::UiChanges processUiGiven;                 // what the page was given of the process-wide handles
deepore::UiChanges sceneUiGiven;                   // ... and of the scene's handles
deepore::web::PageFiles pageFiles;                 // the shipped files the page fetched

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
  if (deepore::drive::parseInteger(text, INT32_MIN, INT32_MAX, n)) return static_cast<int32_t>(n);
  return text;
}

using Json = deepore::reflect::Json;

// A sign-in that shows no prompt is the service's own business: it answers at
// once, signed in when the player signed in before on this page.
void answerSilentSignIn(deepore::LocalGameService& service) {
  while (const auto* attempt = service.waitingAttempt()) {
    if (attempt->prompted) return;
    service.answerSignIn(service.signedIn());
  }
}

// What the local stand-ins wait for from the player, for the page's screens of
// them. Each wait is numbered (0 = none), so that a new one right after an
// answer still reads as new: the sign-in attempt, the video load or showing,
// the consent request or dialog; and how many service screens were asked for
// (the last one's name).
Json serviceWaits(deepore::drive::Session& s) {
  const deepore::LocalGameService& game = s.gameService();
  const deepore::LocalAdService& ads = s.adService();
  const deepore::LocalConsentService& consent = s.consentService();
  const auto* attempt = game.waitingAttempt();
  const auto& screens = game.screens();
  return {{"signIn", attempt ? attempt - game.attempts().data() + 1 : 0},
          {"videoLoad", ads.loading() ? ads.loadsAsked() : 0},
          {"videoShow", ads.showing() ? ads.shown() : 0},
          {"consent", consent.waiting() ? consent.requestKeys().size() + consent.dialogsShown() : 0},
          {"screens", screens.size()},
          {"screen", screens.empty() ? "" : screens.back()}};
}

// The file name of the language the game shows ("en_US"), empty before any.
std::string shownLanguage(deepore::Engine& engine) {
  const auto* texts = dynamic_cast<const deepore::Russian*>(engine.find("Russian"));
  return texts ? std::string(texts->installedLanguage()) : std::string();
}

}  // namespace

extern "C" {

const char* deepore_version() { return DEEPORE_VERSION; }

// The browser's language by the English name the game knows (page.js maps
// navigator.language); takes effect with deepore_start.
void deepore_set_device_language(const char* name) { deviceLanguage = name ? name : ""; }

// The rule tables' paths in the data folder, as a JSON array: the page
// fetches them all before the start, which reads them.
const char* deepore_rule_files() {
  Json paths = Json::array();
  for (const std::string& path : deepore::ruleFiles()) paths.push_back(path);
  return answer(paths.dump());
}

// A shipped file the page fetched (`path` relative to the data folder, as
// "settings.json" or "Languages/de_DE.json"): its `size` bytes, or a size
// below 0 when it could not be fetched. The settings and the rule tables come
// before the start.
void deepore_put_file(const char* path, const char* bytes, int size) {
  if (!path) return;
  std::optional<std::string> text;
  if (bytes && size >= 0) text.emplace(bytes, static_cast<std::size_t>(size));
  pageFiles.put(path, std::move(text));
}

// Starts the game in this tab: the browser store, the wall clock at `now`
// (local "MM/DD/YYYY HH:MM:SS"), the start scene. Empty when started, else why not.
const char* deepore_start(const char* now) {
  if (session) return answer("");
  static deepore::web::LocalStorage storage;
  static deepore::StorageKeptText gameServiceRecords(storage, kGameServiceKey);
  static deepore::Log* sessionLog = nullptr;
  deepore::drive::Options options;
  // The page fetches the shipped files: the game asks for them as a phone
  // build does and goes on while they come.
  options.files = &pageFiles;
  options.environment = deepore::RunEnvironment::Phone;
  options.now = now ? now : "";
  options.deviceLanguage = deviceLanguage;
  options.makeStore = [](deepore::Log& log) {
    sessionLog = &log;
    auto store = std::make_unique<deepore::TaggedStore>(storage, log);
    browserStore = store.get();
    return store;
  };
  session = std::make_unique<deepore::drive::Session>(options);
  if (!session->startError().empty()) return answer(session->startError());
  if (sessionLog) session->gameService().keepRecordsIn(gameServiceRecords, *sessionLog);
  std::string error;
  if (!session->engine().load(kStartScene, &error)) return answer(error);
  return answer("");
}

const char* deepore_drive(const char* line) {
  if (!session)
    return answer(R"({"ok":false,"error":"this tab does not run the game; window.deepore.running() tells which does"})");
  return answer(session->run(line ? line : ""));
}

// One frame of `dt` seconds, then what changed, as {"scene":NAME,
// "language":FILE,"services":{...},"saveRefused":BOOL,"ui":[[name,kind,state],...]}
// (each of the first four only when it changed; saveRefused: the browser
// refuses the game's writes, so the storage holds an older save); empty when
// nothing changed or no frame ran.
const char* deepore_frame(double dt) {
  if (!session) return answer("");
  answerSilentSignIn(session->gameService());
  if (!session->frame(dt)) return answer("");
  deepore::Engine& engine = session->engine();
  Json batch = Json::object();
  if (engine.sceneName() != lastScene) {
    lastScene = engine.sceneName();
    batch["scene"] = lastScene;
  }
  if (std::string language = shownLanguage(engine); language != lastLanguage) {
    lastLanguage = language;
    batch["language"] = std::move(language);
  }
  if (Json waits = serviceWaits(*session); waits != lastServices) {
    lastServices = waits;
    batch["services"] = std::move(waits);
  }
  if (bool refused = browserStore && browserStore->refused(); refused != lastRefused) {
    lastRefused = refused;
    batch["saveRefused"] = refused;
  }
  Json ui = Json::array();
  processUiGiven.take(engine.processUi(), ui);
  sceneUiGiven.take(engine.ui(), ui);
  if (ui.empty() && batch.empty()) return answer("");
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
  session->engine().queueButtonPress(component ? component : "", operation ? operation : "",
                                     parseArg(arg ? arg : ""), &error);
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
