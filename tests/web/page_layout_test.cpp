// Each scene's page layout (web/<scene>_screen.json) against the scene it
// shows: an element for every UI handle the scene creates, a control for
// every control the scene binds, the stone's tap, and nothing left over. The
// layout is expanded here the way web/screen_builder.js builds it. Components
// the layout names as not laid out yet are left aside, and that list must
// stay true: each is in the scene and has no element on the page. Every
// control has a name in the player's language: from the game's labels or the
// page texts, never from a fixed caption alone (a glyph such as ✕ is no name).
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/driver/session.h"
#include "engine/engine.h"

namespace deepore {
namespace {

using Json = nlohmann::json;
using Values = std::map<char, int>;

// Expands {i}, {i+1} and {list:i} (entry i of the layout's list) as
// web/screen_builder.js does.
struct Expander {
  Json lists = Json::object();
  std::string fill(const std::string& text, const Values& values) const;
};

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
// the game labels that captions follow, the controls, and node members that
// web/screen_builder.js does not know.
struct PageParts {
  Expander expander;
  std::set<std::string> notYetLaidOut;
  std::vector<std::string> ui;
  std::set<std::string> presses;
  std::set<std::string> taps;
  std::vector<std::string> followed;
  std::vector<Control> controls;
  std::vector<std::string> unknownFields;
  std::vector<std::string> presented;     // data-ui names of nodes with "show"
  std::vector<std::string> unknownShows;  // "show" values web/number_format.js does not know
};

// Every member a node may have (web/screen_builder.js).
const std::set<std::string>& nodeFields() {
  static const std::set<std::string> fields = {
      "tag",      "class", "id",      "ui",     "tap",     "art",  "press",  "arg", "vars",    "text",
      "pageText", "label", "textArg", "textOf", "labelOf", "icon", "iconArt", "repeat", "if", "children", "points",
      "show"};
  return fields;
}

std::string Expander::fill(const std::string& text, const Values& values) const {
  static const std::regex field(R"(\{(?:([A-Za-z]\w*):)?([a-z])(?:\+(\d+))?\})");
  std::string out;
  auto begin = std::sregex_iterator(text.begin(), text.end(), field);
  std::size_t at = 0;
  for (auto it = begin; it != std::sregex_iterator(); ++it) {
    const auto& m = *it;
    out += text.substr(at, m.position() - at);
    at = m.position() + m.length();
    auto value = values.find(m[2].str()[0]);
    EXPECT_NE(value, values.end()) << "{" << m[2] << "} used outside its repeat in " << text;
    if (value == values.end()) continue;
    const int n = value->second + (m[3].matched ? std::stoi(m[3]) : 0);
    if (!m[1].matched) {
      out += std::to_string(n);
      continue;
    }
    const Json* list = lists.contains(m[1].str()) ? &lists[m[1].str()] : nullptr;
    const bool has = list && list->is_array() && n >= 0 && static_cast<std::size_t>(n) < list->size() &&
                     (*list)[static_cast<std::size_t>(n)].is_string();
    EXPECT_TRUE(has) << m.str() << " has no entry in " << text;
    if (has) out += (*list)[static_cast<std::size_t>(n)].get<std::string>();
  }
  return out + text.substr(at);
}

bool included(const Json& node, const Values& values) {
  if (!node.contains("if")) return true;
  static const std::regex condition(R"(^([a-z])<(\d+)$)");
  std::smatch m;
  const std::string text = node["if"];
  EXPECT_TRUE(std::regex_match(text, m, condition)) << "\"if\" takes the form i<N, got " << text;
  return values.at(m[1].str()[0]) < std::stoi(m[2]);
}

// The press as the engine receives it: the argument is a whole number when it
// reads as one, a text otherwise, and none when absent (web/main.cpp).
std::string pressKey(const std::string& op, const std::string& arg) { return arg.empty() ? op : op + " " + arg; }

// Calls `each(values)` for every copy of the node that is built.
template <class Each>
void forEachCopy(const Json& node, const Values& values, Each each) {
  if (!node.contains("repeat")) {
    if (included(node, values)) each(values);
    return;
  }
  const Json& repeat = node["repeat"];
  const char letter = repeat[0].get<std::string>()[0];
  for (int v = repeat[1].get<int>(); v < repeat[1].get<int>() + repeat[2].get<int>(); ++v) {
    Values inner = values;
    inner[letter] = v;
    if (included(node, inner)) each(inner);
  }
}

// The followed game labels of one built node: a name or a list of names.
std::vector<std::string> followedBy(const Json& node, const Values& values, const Expander& expander) {
  std::vector<std::string> out;
  for (const char* field : {"textOf", "labelOf"}) {
    if (!node.contains(field)) continue;
    const Json names = node[field].is_array() ? node[field] : Json::array({node[field]});
    for (const auto& name : names) out.push_back(expander.fill(name, values));
  }
  return out;
}

// What inside a control can name it: page captions, followed labels, handles.
void nameSources(const Json& node, const Values& values, const Expander& expander, Control& control) {
  forEachCopy(node, values, [&](const Values& copy) {
    if (node.contains("pageText")) control.namedByPage = true;
    for (auto& name : followedBy(node, copy, expander)) control.followed.push_back(name);
    if (node.contains("ui")) control.inner.push_back(expander.fill(node["ui"], copy));
    for (const auto& child : node.value("children", Json::array())) nameSources(child, copy, expander, control);
  });
}

void collect(const Json& node, const Values& values, PageParts& parts, const std::string& path);

void collectOne(const Json& node, const Values& values, PageParts& parts, const std::string& path) {
  for (const auto& [field, value] : node.items())
    if (!nodeFields().count(field)) parts.unknownFields.push_back(path + ": " + field);
  if (node.contains("ui")) parts.ui.push_back(parts.expander.fill(node["ui"], values));
  if (node.contains("press")) {
    const std::string arg = node.contains("arg") ? parts.expander.fill(node["arg"], values) : "";
    parts.presses.insert(pressKey(parts.expander.fill(node["press"], values), arg));
  }
  if (node.contains("tap")) parts.taps.insert(node["tap"].get<std::string>());
  if (node.contains("show")) {
    static const std::set<std::string> shows = {"number", "compact", "time"};
    const std::string show = node["show"].is_string() ? node["show"].get<std::string>() : node["show"].dump();
    if (!shows.count(show)) parts.unknownShows.push_back(path + ": " + show);
    parts.presented.push_back(node.contains("ui") ? parts.expander.fill(node["ui"], values) : path + " (no ui)");
  }
  if (node.contains("points")) parts.expander.fill(node["points"], values);  // its list has an entry for each copy
  for (auto& name : followedBy(node, values, parts.expander)) parts.followed.push_back(name);
  if (node.value("tag", "div") == "button" || node.contains("tap")) {
    Control control;
    control.what = path + " " + parts.expander.fill(node.value("press", node.value("tap", node.value("id", ""))), values) + " " +
                   (node.contains("arg") ? parts.expander.fill(node["arg"], values) : "");
    control.namedByPage = node.contains("label") || node.contains("pageText");
    control.followed = followedBy(node, values, parts.expander);
    for (const auto& child : node.value("children", Json::array())) nameSources(child, values, parts.expander, control);
    parts.controls.push_back(control);
  }
  std::size_t i = 0;
  for (const auto& child : node.value("children", Json::array())) collect(child, values, parts, path + "/" + std::to_string(i++));
}

void collect(const Json& node, const Values& values, PageParts& parts, const std::string& path) {
  forEachCopy(node, values, [&](const Values& copy) { collectOne(node, copy, parts, path); });
}

PageParts pageParts(const std::string& file) {
  std::ifstream in(std::string(DEEPORE_WEB_DIR) + "/" + file);
  std::stringstream text;
  text << in.rdbuf();
  Json layout = Json::parse(text.str(), nullptr, false);
  PageParts parts;
  EXPECT_TRUE(layout.is_object()) << file << " is not a JSON object";
  if (!layout.is_object()) return parts;
  parts.expander.lists = layout.value("lists", Json::object());
  std::size_t i = 0;
  for (const auto& child : layout.value("children", Json::array())) collect(child, {}, parts, file + "/" + std::to_string(i++));
  for (const auto& name : layout.value("notYetLaidOut", Json::array())) parts.notYetLaidOut.insert(name.get<std::string>());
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
  auto laidOut = [&](const std::string& component) { return !page.notYetLaidOut.count(component); };
  auto componentOf = [](const std::string& handle) { return handle.substr(0, handle.find('.')); };

  for (const auto& component : page.notYetLaidOut) {
    EXPECT_NE(engine.entry(component), nullptr) << component << " is listed as not laid out yet but is not in the scene";
    for (const auto& name : page.ui)
      EXPECT_NE(componentOf(name), component) << component << " is listed as not laid out yet but " << name << " is";
  }
  std::vector<std::string> handles;
  for (auto* registry : {&engine.processUi(), &engine.ui()})
    for (const auto& state : registry->states())
      if (laidOut(componentOf(state.name))) handles.push_back(state.name);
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
  std::set<std::string> labels;  // the handles that show a text
  for (auto* registry : {&engine.processUi(), &engine.ui()})
    for (const auto& state : registry->states())
      if (state.kind == UiKind::Label) labels.insert(state.name);

  EXPECT_EQ(missing(handles, page.ui), std::vector<std::string>{}) << "handles without an element:" << list(missing(handles, page.ui));
  EXPECT_EQ(missing(page.ui, handles), std::vector<std::string>{}) << "elements of no handle:" << list(missing(page.ui, handles));
  std::set<std::string> unique;
  for (const auto& name : page.ui) EXPECT_TRUE(unique.insert(name).second) << name << " has two elements";
  EXPECT_EQ(missing(controls, page.presses), std::vector<std::string>{}) << "controls without a button";
  EXPECT_EQ(missing(page.presses, pressable), std::vector<std::string>{}) << "buttons of no control";
  EXPECT_EQ(page.taps, taps);

  EXPECT_EQ(page.unknownFields, std::vector<std::string>{}) << "node members web/screen_builder.js does not know";
  // "show" presents the numbers of a game label's text: only a label has one.
  EXPECT_EQ(page.unknownShows, std::vector<std::string>{}) << "\"show\" takes number, compact or time";
  EXPECT_EQ(missing(page.presented, labels), std::vector<std::string>{}) << "\"show\" on what is no label of the scene";
  // A caption that follows a game label follows one that the page shows.
  EXPECT_EQ(missing(page.followed, labels), std::vector<std::string>{}) << "followed names that are no label of the scene";
  EXPECT_EQ(missing(page.followed, page.ui), std::vector<std::string>{}) << "followed labels without an element";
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
