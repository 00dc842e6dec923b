// Each scene's page layout (web/<scene>_screen.json) against the scene it
// shows: an element for every UI handle of the scene's dump, a control for
// every control the scene binds, the stone's tap, and nothing left over. The
// layout is expanded by the page's own builder (web/screen_builder.js, run
// with Node by tests/web/layout_copies.js), which also refuses what is wrongly
// wired in it (a member no node has, a "show" no presentation has, a followed
// label with no element). Components the layout names as not laid out yet
// are left aside, and that list must stay true: each is in the scene and has
// no element on the page. Every control has a name in the player's language:
// from the game's labels or the page texts, never from a fixed caption alone
// (a glyph such as ✕ is no name).
#include <cstdio>
#include <map>
#include <set>
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/driver/session.h"
#include "engine/engine.h"

namespace deepore {
namespace {

using Json = nlohmann::json;

// A control (a button or the tap target) and where its name comes from: a
// page text or a followed game label of its own ("label", "labelOf",
// "pageText", "textOf"), or the elements inside it.
struct Control {
  std::string what;
  bool namedByPage = false;
  std::vector<std::string> followed;  // textOf / labelOf of it and inside it
  std::vector<std::string> inner;     // data-ui names inside it
};

// What the page holds: data-ui names, data-press (with data-arg) and data-tap,
// the game labels that captions follow, and the controls.
struct PageParts {
  std::string failure;  // the builder's refusal of the layout, if any
  std::set<std::string> notYetLaidOut;
  std::vector<std::string> ui;
  std::set<std::string> presses;
  std::set<std::string> taps;
  std::vector<std::string> followed;
  std::vector<Control> controls;
  std::vector<std::string> presented;  // data-ui names of nodes with "show"
};

// The press as the engine receives it: the argument is a whole number when it
// reads as one, a text otherwise, and none when absent (web/main.cpp).
std::string pressKey(const std::string& op, const std::string& arg) { return arg.empty() ? op : op + " " + arg; }

std::string text(const Json& copy, const char* member) { return copy.value(member, std::string()); }

// The followed game labels of one built node.
std::vector<std::string> followedBy(const Json& copy) {
  std::vector<std::string> out;
  for (const char* member : {"textOf", "labelOf"})
    for (const auto& name : copy.value(member, Json::array())) out.push_back(name.get<std::string>());
  return out;
}

// What inside a control can name it: page captions, followed labels, handles.
void nameSources(const Json& copy, Control& control) {
  if (copy.contains("pageText")) control.namedByPage = true;
  for (auto& name : followedBy(copy)) control.followed.push_back(name);
  if (copy.contains("ui")) control.inner.push_back(text(copy, "ui"));
  for (const auto& child : copy["children"]) nameSources(child, control);
}

void collect(const Json& copy, PageParts& parts, const std::string& path) {
  if (copy.contains("ui")) parts.ui.push_back(text(copy, "ui"));
  if (copy.contains("press")) parts.presses.insert(pressKey(text(copy, "press"), text(copy, "arg")));
  if (copy.contains("tap")) parts.taps.insert(text(copy, "tap"));
  if (copy.contains("show")) parts.presented.push_back(copy.contains("ui") ? text(copy, "ui") : path + " (no ui)");
  for (auto& name : followedBy(copy)) parts.followed.push_back(name);
  if (copy.value("tag", "div") == "button" || copy.contains("tap")) {
    Control control;
    control.what = path + " " + copy.value("press", copy.value("tap", text(copy, "id"))) + " " + text(copy, "arg");
    control.namedByPage = copy.contains("label") || copy.contains("pageText");
    control.followed = followedBy(copy);
    for (const auto& child : copy["children"]) nameSources(child, control);
    parts.controls.push_back(control);
  }
  std::size_t i = 0;
  for (const auto& child : copy["children"]) collect(child, parts, path + "/" + std::to_string(i++));
}

// The output of a command and whether it exited 0.
std::pair<std::string, bool> run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {"cannot run " + command, false};
  char buffer[65536];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  const int status = pclose(pipe);
  return {out, status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0};
}

PageParts pageParts(const std::string& file) {
  PageParts parts;
  const auto [out, ok] = run(std::string("'") + DEEPORE_NODE + "' '" + DEEPORE_LAYOUT_COPIES + "' '" + file + "' 2>&1");
  if (!ok) {
    parts.failure = out;
    return parts;
  }
  const Json answer = Json::parse(out, nullptr, false);
  if (!answer.is_object() || !answer.contains(file)) {
    parts.failure = "no layout in its answer: " + out;
    return parts;
  }
  const Json& layout = answer[file];
  std::size_t i = 0;
  for (const auto& copy : layout["copies"]) collect(copy, parts, file + "/" + std::to_string(i++));
  for (const auto& name : layout["notYetLaidOut"]) parts.notYetLaidOut.insert(name.get<std::string>());
  return parts;
}

std::string argText(const reflect::OpArg& arg) {
  if (const int32_t* n = std::get_if<int32_t>(&arg)) return std::to_string(*n);
  if (const std::string* s = std::get_if<std::string>(&arg)) return *s;
  return "";
}

// Names in `want` that `have` lacks.
template <class A, class B>
std::vector<std::string> missing(const A& want, const B& have) {
  std::set<std::string> present(have.begin(), have.end());
  std::vector<std::string> out;
  for (const auto& name : want)
    if (!present.count(name)) out.push_back(name);
  return out;
}

std::string list(const std::vector<std::string>& names) {
  std::string out;
  for (const auto& n : names) out += "\n  " + n;
  return out;
}

struct ScreenCase {
  const char* scene;
  const char* layout;
};

class PageLayout : public testing::TestWithParam<ScreenCase> {};

TEST_P(PageLayout, HoldsEveryHandleControlAndTapOfItsSceneAndNothingElse) {
  drive::Options options;
  options.dataDir = DEEPORE_TEST_DATA;
  drive::Session session(options);
  ASSERT_EQ(session.run(std::string("scene ") + GetParam().scene),
            std::string(R"({"ok":true,"value":")") + GetParam().scene + "\"}");
  Engine& engine = session.engine();
  const PageParts page = pageParts(GetParam().layout);
  ASSERT_EQ(page.failure, "") << "web/screen_builder.js refuses " << GetParam().layout;
  auto laidOut = [&](const std::string& component) { return !page.notYetLaidOut.count(component); };
  auto componentOf = [](const std::string& handle) { return handle.substr(0, handle.find('.')); };

  for (const auto& component : page.notYetLaidOut) {
    EXPECT_NE(engine.entry(component), nullptr) << component << " is listed as not laid out yet but is not in the scene";
    for (const auto& name : page.ui)
      EXPECT_NE(componentOf(name), component) << component << " is listed as not laid out yet but " << name << " is";
  }
  // The handles as the driver's dump gives them; a label's reads with a text.
  const Json dump = Json::parse(session.run("dump"), nullptr, false);
  ASSERT_TRUE(dump.value("ok", false)) << "dump failed";
  std::vector<std::string> handles;
  std::set<std::string> labels;  // the handles that show a text
  for (const auto& [name, state] : dump["value"]["handles"].items()) {
    if (laidOut(componentOf(name))) handles.push_back(name);
    if (state.contains("text")) labels.insert(name);
  }
  // A press reaches the control whose bindings hold it; the page presses each
  // control's first operation.
  std::set<std::string> controls, pressable;
  for (const auto& control : engine.controls()) {
    ASSERT_FALSE(control.bindings.empty()) << control.name << " binds nothing";
    const OpBinding& first = control.bindings.front();
    const std::string key = pressKey(first.component + "." + first.operation, argText(first.arg));
    pressable.insert(key);
    if (laidOut(first.component)) controls.insert(key);
  }
  std::set<std::string> taps;
  for (const auto& tap : engine.taps()) taps.insert(tap.name);

  EXPECT_EQ(missing(handles, page.ui), std::vector<std::string>{}) << "handles without an element:" << list(missing(handles, page.ui));
  EXPECT_EQ(missing(page.ui, handles), std::vector<std::string>{}) << "elements of no handle:" << list(missing(page.ui, handles));
  std::set<std::string> unique;
  for (const auto& name : page.ui) EXPECT_TRUE(unique.insert(name).second) << name << " has two elements";
  EXPECT_EQ(missing(controls, page.presses), std::vector<std::string>{}) << "controls without a button";
  EXPECT_EQ(missing(page.presses, pressable), std::vector<std::string>{}) << "buttons of no control";
  EXPECT_EQ(page.taps, taps);

  // "show" presents the numbers of a game label's text: only a label has one.
  EXPECT_EQ(missing(page.presented, labels), std::vector<std::string>{}) << "\"show\" on what is no label of the scene";
  // A caption that follows a game label follows one that the page shows.
  EXPECT_EQ(missing(page.followed, labels), std::vector<std::string>{}) << "followed names that are no label of the scene";
  std::vector<std::string> unnamed;
  for (const Control& control : page.controls) {
    bool named = control.namedByPage || !control.followed.empty();
    for (const auto& name : control.inner) named = named || labels.count(name) > 0;
    if (!named) unnamed.push_back(control.what);
  }
  EXPECT_EQ(unnamed, std::vector<std::string>{}) << "controls named by a fixed caption alone:" << list(unnamed);
}

INSTANTIATE_TEST_SUITE_P(Screens, PageLayout,
                         testing::Values(ScreenCase{"first", "first_screen.json"}, ScreenCase{"start", "start_screen.json"},
                                         ScreenCase{"loading", "loading_screen.json"},
                                         ScreenCase{"mining", "mining_screen.json"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace deepore
