/*
 * Supplies the per-kind tables through which UI handle state is read as JSON and written from
 * text. Each row pairs a captureless lambda or helper that reads one member of UiState with one
 * that parses and stores it, or with nullptr when it is read-only. handleMembers picks the table
 * for a kind, and handleJson runs its read functions in order. Writers return false on a text that
 * does not parse and leave the state untouched; the caller then builds the error from the row's
 * expected text.
 */
#include "platform/reflect/handle_members.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace deepore::reflect {

namespace {

constexpr const char* kFlag = "is a flag; expected true or false";
constexpr const char* kNumber = "is a number; expected a decimal such as 0.5";
constexpr const char* kColour = "is a colour; expected [r,g,b,a] with each from 0 to 255";
constexpr float kHuge = std::numeric_limits<float>::max();

// The member pointer is a template argument, so each flag gets its own plain function that fits
// the table's function pointer without a capture.
template <bool UiState::*member>
bool writeFlag(UiState& s, std::string_view text, const TextReader& reader) {
  return reader.flag(text, s.*member);
}

// A number kept within [low, high], the bounds as the state has them before the write.
bool writeWithin(float& target, float low, float high, std::string_view text, const TextReader& reader) {
  double v = 0;
  if (!reader.number(text, v)) return false;
  // Clamping happens in double, before narrowing, because converting a double beyond float's range
  // is undefined. With bounds 0 and 1, a text of 2.5 stores 1 and still counts as success.
  target = static_cast<float>(std::clamp(v, static_cast<double>(low), static_cast<double>(high)));
  return true;
}

bool writeColour(UiState& s, std::string_view text, const TextReader&) {
  // With exceptions turned off, malformed text yields a discarded value, which fails the is_array
  // test below.
  Json parsed = Json::parse(text, nullptr, false);
  bool ok = parsed.is_array() && parsed.size() == 4;
  // All four channels are checked before any is stored, so a refused colour never leaves a
  // half-written one. The range test precedes the narrowing to uint8_t: 300 is refused instead of
  // wrapping to 44.
  for (std::size_t i = 0; ok && i < 4; ++i)
    ok = parsed[i].is_number_integer() && parsed[i].get<long long>() >= 0 && parsed[i].get<long long>() <= 255;
  if (!ok) return false;
  for (std::size_t i = 0; i < 4; ++i) s.color[i] = static_cast<uint8_t>(parsed[i].get<int>());
  return true;
}

template <class Map>
Json objectOf(const Map& map) {
  Json out = Json::object();
  for (const auto& [name, value] : map) out[name] = value;
  return out;
}

constexpr HandleMember kActive{"active", [](const UiState& s) { return Json(s.active); }, writeFlag<&UiState::active>,
                               kFlag};

constexpr HandleMember kWidget[] = {kActive};
constexpr HandleMember kLabel[] = {
    kActive,
    {"text", [](const UiState& s) { return Json(s.text); },
     [](UiState& s, std::string_view text, const TextReader& reader) {
       s.text = reader.text(text);
       return true;
     },
     ""},
};
// Each bound limits the other, so these writes cannot turn an ordered range inside out. With min 0
// and max 10, setting min to 12 stores 10, and setting value to 15 stores 10.
constexpr HandleMember kProgressBar[] = {
    kActive,
    {"value", [](const UiState& s) { return Json(static_cast<double>(s.value)); },
     [](UiState& s, std::string_view text, const TextReader& reader) {
       return writeWithin(s.value, s.min, s.max, text, reader);
     },
     kNumber},
    {"min", [](const UiState& s) { return Json(static_cast<double>(s.min)); },
     [](UiState& s, std::string_view text, const TextReader& reader) {
       return writeWithin(s.min, -kHuge, s.max, text, reader);
     },
     kNumber},
    {"max", [](const UiState& s) { return Json(static_cast<double>(s.max)); },
     [](UiState& s, std::string_view text, const TextReader& reader) {
       return writeWithin(s.max, s.min, kHuge, text, reader);
     },
     kNumber},
};
constexpr HandleMember kFillImage[] = {
    kActive,
    {"fill", [](const UiState& s) { return Json(static_cast<double>(s.fill)); },
     [](UiState& s, std::string_view text, const TextReader& reader) { return writeWithin(s.fill, 0, 1, text, reader); },
     kNumber},
};
constexpr HandleMember kColorImage[] = {
    kActive,
    {"color", [](const UiState& s) { return Json::array({s.color[0], s.color[1], s.color[2], s.color[3]}); },
     writeColour, kColour},
};
constexpr HandleMember kAnimation[] = {
    {"triggers", [](const UiState& s) { return objectOf(s.triggers); }, nullptr, ""},
    {"bools", [](const UiState& s) { return objectOf(s.bools); }, nullptr, ""},
};
constexpr HandleMember kSound[] = {
    {"playing", [](const UiState& s) { return Json(s.playing); }, writeFlag<&UiState::playing>, kFlag},
    {"plays", [](const UiState& s) { return Json(s.plays); }, nullptr, ""},
    {"playOnCreate", [](const UiState& s) { return Json(s.playOnCreate); }, writeFlag<&UiState::playOnCreate>, kFlag},
};

}  // namespace

std::span<const HandleMember> handleMembers(UiKind kind) {
  switch (kind) {
    case UiKind::Widget: return kWidget;
    case UiKind::Label: return kLabel;
    case UiKind::ProgressBar: return kProgressBar;
    case UiKind::FillImage: return kFillImage;
    case UiKind::ColorImage: return kColorImage;
    case UiKind::Animation: return kAnimation;
    case UiKind::Sound: return kSound;
  }
  // Reached only by a kind outside the listed enumerators; the empty span makes its JSON an empty
  // object.
  return {};
}

Json handleJson(const UiState* s, UiKind kind) {
  // Built once and shared by every unbound handle. Only active is overridden; the other members
  // keep UiState's defaults.
  static const UiState kUnbound = [] {
    UiState state;
    state.active = false;
    return state;
  }();
  if (!s) s = &kUnbound;
  Json out = Json::object();
  for (const HandleMember& member : handleMembers(kind)) out[member.name] = member.read(*s);
  return out;
}

}  // namespace deepore::reflect
