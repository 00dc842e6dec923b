/*
 * Shows UI states as JSON and turns text into checked values. accessHandle joins the two: it
 * checks a member against handleMembers, answers a read from handleJson, and writes through the
 * parsers, raising `changed` after each successful write. parsePath splits a path into segments,
 * and joinPath adds one segment back to a path. Bad input is reported by a false return, with a
 * message where the caller passes an error string or an Access.
 */
#include "platform/reflect.h"

#include <cerrno>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace deepore::reflect {

// The kind is passed separately because a null state has none to read; a null state is shown as a
// default one with active false.
Json handleJson(const UiState* s, UiKind kind) {
  static const UiState kUnbound = [] {
    UiState state;
    state.active = false;
    return state;
  }();
  if (!s) s = &kUnbound;
  Json out = Json::object();
  switch (kind) {
    case UiKind::Widget:
      out["active"] = s->active;
      break;
    case UiKind::Label:
      out["active"] = s->active;
      out["text"] = s->text;
      break;
    case UiKind::ProgressBar:
      out["active"] = s->active;
      out["value"] = static_cast<double>(s->value);
      out["min"] = static_cast<double>(s->min);
      out["max"] = static_cast<double>(s->max);
      break;
    case UiKind::FillImage:
      out["active"] = s->active;
      out["fill"] = static_cast<double>(s->fill);
      break;
    case UiKind::ColorImage:
      out["active"] = s->active;
      out["color"] = Json::array({s->color[0], s->color[1], s->color[2], s->color[3]});
      break;
    case UiKind::Animation:
      // Both objects are created even when their maps are empty, so a reader finds the two keys in
      // either case.
      out["triggers"] = Json::object();
      for (const auto& [name, count] : s->triggers) out["triggers"][name] = count;
      out["bools"] = Json::object();
      for (const auto& [name, value] : s->bools) out["bools"][name] = value;
      break;
    case UiKind::Sound:
      out["playing"] = s->playing;
      out["plays"] = s->plays;
      out["playOnCreate"] = s->playOnCreate;
      break;
  }
  return out;
}

// Gives one segment per name or index: Obj[3].Stones becomes Obj, 3, Stones. A name carries index
// -1 and an index carries an empty name, which is how the two are told apart. After a failure
// `out` may still hold the segments read so far.
bool parsePath(std::string_view path, std::vector<Segment>& out, std::string& error) {
  out.clear();
  std::size_t i = 0;
  auto bad = [&](const std::string& why) {
    error = "bad path \"" + std::string(path) + "\": " + why + "; expected a form such as Stone.Obj[3].Stones[1]";
    return false;
  };
  while (i < path.size()) {
    if (path[i] == '[') {
      std::size_t close = path.find(']', i);
      if (close == std::string_view::npos || close == i + 1) return bad("an index is not closed");
      // Indexes run from 0 to 1048576, so the value fits the int it is cast to below.
      long long index = 0;
      if (!parseInteger(path.substr(i + 1, close - i - 1), 0, 1 << 20, index)) return bad("an index is not a number");
      out.push_back({"", static_cast<int>(index)});
      i = close + 1;
      // The dot after an index is consumed here, because the name branch would take it for an
      // empty name.
      if (i < path.size() && path[i] == '.') {
        ++i;
        if (i == path.size()) return bad("it ends with a dot");
      }
      continue;
    }
    std::size_t end = path.find_first_of(".[", i);
    if (end == std::string_view::npos) end = path.size();
    if (end == i) return bad("a name is empty");
    out.push_back({std::string(path.substr(i, end - i)), -1});
    i = end;
    if (i < path.size() && path[i] == '.') {
      ++i;
      if (i == path.size()) return bad("it ends with a dot");
    }
  }
  if (out.empty()) return bad("it is empty");
  return true;
}

std::string joinPath(std::string_view where, const Segment& segment) {
  if (segment.name.empty()) return std::string(where) + "[" + std::to_string(segment.index) + "]";
  if (where.empty()) return segment.name;
  return std::string(where) + "." + segment.name;
}

// The name is recorded before the test, so `names` also gathers the fields that do not match. Once
// one has matched, later fields are refused, even under the same name.
bool FieldFinder::takes(const char* name) {
  names.emplace_back(name);
  if (found || segment.name != name) return false;
  found = true;
  return true;
}

bool isElement(const Segment& next, std::size_t size, std::string_view where, Access& access) {
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // one.
  if (next.name.empty() && next.index >= 0 && static_cast<std::size_t>(next.index) < size) return true;
  const std::string path(where);
  // For an empty list size - 1 would wrap round to a huge number, so the message prints 0 instead.
  access.error = path + " has " + std::to_string(size) + " elements; name one as " + path + "[0] to " + path + "[" +
                 std::to_string(size == 0 ? 0 : size - 1) + "]";
  return false;
}

std::string listNames(const std::vector<std::string>& names) {
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i) out += ", ";
    out += names[i];
  }
  return out;
}

namespace {

std::string_view trim(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r')) t.remove_suffix(1);
  return t;
}

bool handleMembers(UiKind kind, std::vector<std::string>& names) {
  switch (kind) {
    case UiKind::Widget: names = {"active"}; break;
    case UiKind::Label: names = {"active", "text"}; break;
    case UiKind::ProgressBar: names = {"active", "value", "min", "max"}; break;
    case UiKind::FillImage: names = {"active", "fill"}; break;
    case UiKind::ColorImage: names = {"active", "color"}; break;
    case UiKind::Animation: names = {"triggers", "bools"}; break;
    case UiKind::Sound: names = {"playing", "plays", "playOnCreate"}; break;
  }
  return true;
}

}  // namespace

// Reads or writes one member of a handle. The name is checked before the binding, so a misspelt
// member gets the list of valid ones even when the handle is unbound.
bool accessHandle(UiState* state, UiKind kind, std::string_view member, std::string_view where, Access& access) {
  std::vector<std::string> names;
  handleMembers(kind, names);
  const std::string path = std::string(where) + "." + std::string(member);
  bool known = false;
  for (const auto& n : names) known = known || n == member;
  if (!known) {
    access.error = std::string(where) + " is a " + uiKindName(kind) + "; its members are " + listNames(names);
    return false;
  }
  if (!state) {
    access.error = std::string(where) + " is not bound to the scene's UI";
    return false;
  }
  if (access.mode == Access::Mode::Get) {
    access.result = handleJson(state, kind)[std::string(member)];
    return true;
  }
  // Out-of-range numbers are clamped, not refused: with min 0 and max 10, writing 12 to value
  // stores 10. The `changed` flag goes up even if the number stays the same; UiChanges compares
  // the states later and drops such writes.
  auto setFloat = [&](float& target, float low, float high) {
    double v = 0;
    if (!parseNumber(access.text, v)) {
      access.error = path + " is a number; expected a decimal such as 0.5";
      return false;
    }
    target = static_cast<float>(std::clamp(v, static_cast<double>(low), static_cast<double>(high)));
    state->changed = true;
    return true;
  };
  auto setFlag = [&](bool& target) {
    if (!parseBool(access.text, target)) {
      access.error = path + " is a flag; expected true or false";
      return false;
    }
    state->changed = true;
    return true;
  };
  // Each bound is limited by the other, so a write cannot push min above max, and std::clamp needs
  // its low end to be no greater than its high end.
  constexpr float kHuge = std::numeric_limits<float>::max();
  if (member == "active") return setFlag(state->active);
  if (member == "playing") return setFlag(state->playing);
  if (member == "playOnCreate") return setFlag(state->playOnCreate);
  if (member == "text") {
    state->text = parseText(access.text);
    state->changed = true;
    return true;
  }
  if (member == "value") return setFloat(state->value, state->min, state->max);
  if (member == "min") return setFloat(state->min, -kHuge, state->max);
  if (member == "max") return setFloat(state->max, state->min, kHuge);
  if (member == "fill") return setFloat(state->fill, 0, 1);
  if (member == "color") {
    // With exceptions off, malformed text yields a discarded value, which fails the array test
    // instead of throwing.
    Json parsed = Json::parse(access.text, nullptr, false);
    bool ok = parsed.is_array() && parsed.size() == 4;
    for (std::size_t i = 0; ok && i < 4; ++i)
      ok = parsed[i].is_number_integer() && parsed[i].get<long long>() >= 0 && parsed[i].get<long long>() <= 255;
    if (!ok) {
      access.error = path + " is a colour; expected [r,g,b,a] with each from 0 to 255";
      return false;
    }
    // Stored only after all four parts have passed, so a bad colour leaves the old one whole.
    for (std::size_t i = 0; i < 4; ++i) state->color[i] = static_cast<uint8_t>(parsed[i].get<int>());
    state->changed = true;
    return true;
  }
  // Reached by known members without a setter above: triggers, bools and plays.
  access.error = path + " is kept by the UI and cannot be set";
  return false;
}

// Accepts just the two lower-case words, with blanks around them allowed; `out` keeps its value on
// failure.
bool parseBool(std::string_view text, bool& out) {
  text = trim(text);
  if (text == "true") return out = true, true;
  if (text == "false") return out = false, true;
  return false;
}

bool parseInteger(std::string_view text, long long low, long long high, long long& out) {
  text = trim(text);
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  if (i == text.size()) return false;
  for (std::size_t j = i; j < text.size(); ++j)
    if (text[j] < '0' || text[j] > '9') return false;
  // Eighteen digits always fit a long long, so strtoll cannot overflow. Leading zeros count toward
  // the limit too.
  if (text.size() - i > 18) return false;
  const std::string copy(text);
  long long v = std::strtoll(copy.c_str(), nullptr, 10);
  if (v < low || v > high) return false;
  out = v;
  return true;
}

// The form is checked by hand because strtod alone would also take hexadecimal, "inf" and "nan".
// Both ".5" and "5." pass, while "." and "1e" do not.
bool parseNumber(std::string_view text, double& out) {
  text = trim(text);
  // sign? digits [. digits] [e sign? digits], with at least one digit before the exponent
  std::size_t i = 0, digits = 0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    std::size_t expDigits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  if (i != text.size()) return false;
  // strtod needs a terminating null, which a string_view does not promise.
  const std::string copy(text);
  double v = std::strtod(copy.c_str(), nullptr);
  // A well-formed number can still be too large: 1e999 becomes infinity and is refused here.
  if (!std::isfinite(v)) return false;
  out = v;
  return true;
}

// Text that opens with a quote is read as a JSON string, so escapes work and "7" in quotes gives
// 7. If that fails, or there is no quote, the text is kept exactly as it came, blanks included.
std::string parseText(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"') {
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_string()) return parsed.get<std::string>();
  }
  return std::string(text);
}

// The leading space lets the result be appended straight after another word; an argument that is
// neither an integer nor a string adds nothing.
std::string describeArg(const OpArg& arg) {
  if (std::holds_alternative<int32_t>(arg)) return " " + std::to_string(std::get<int32_t>(arg));
  if (std::holds_alternative<std::string>(arg)) return " " + std::get<std::string>(arg);
  return "";
}

}  // namespace deepore::reflect
