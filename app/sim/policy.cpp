/*
 * Reads bot policies from JSON files and orders a folder of them by time spent in the app.
 * readPolicy parses one file and passes it to readFields, which checks the field names first, then
 * the numbers, then the perk order. An empty string means success; otherwise the first problem
 * found comes back as text with the path in front. Every known field must be present, so the
 * defaults in Policy do not fill gaps in a file.
 */
#include "app/sim/policy.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/reflect.h"

namespace deepore::sim {
namespace {

using reflect::Json;

constexpr double kDayMinutes = 24 * 60;

// A field's range, in the file's own unit, and what the policy keeps of it.
struct NumberField {
  const char* key;
  double low, high;
  bool whole;
  const char* needs;
  // Converts from the file's unit, so a sessionMinutes of 20 is kept as sessionSeconds = 1200.
  // Called only once the range check has passed.
  void (*store)(Policy&, double);
};

const NumberField kNumberFields[] = {
    {"sessionEveryHours", 0.01, 24, false, "hours from 0.01 to 24",
     [](Policy& p, double v) { p.sessionEverySeconds = v * 3600; }},
    {"sessionMinutes", 0.1, kDayMinutes, false,
     "minutes from 0.1 to 1440 (at least the time between sessions: in the app whenever awake)",
     [](Policy& p, double v) { p.sessionSeconds = v * 60; }},
    {"tapsPerSecond", 0, 60, false, "a number from 0 to 60", [](Policy& p, double v) { p.tapsPerSecond = v; }},
    {"manageEverySeconds", 1, 3600, false, "seconds from 1 to 3600",
     [](Policy& p, double v) { p.manageEverySeconds = v; }},
    {"videoEveryMinutes", 0.5, kDayMinutes, false, "minutes from 0.5 (a video lasts 30 s) to 1440",
     [](Policy& p, double v) { p.videoEverySeconds = v * 60; }},
    {"minerVideos", 0, 1000, true, "a whole number of videos from 0 to 1000",
     [](Policy& p, double v) { p.minerVideos = static_cast<int>(v); }},
};

std::string readNumbers(const Json& json, Policy& p) {
  for (const NumberField& f : kNumberFields) {
    if (!json.contains(f.key)) return std::string(f.key) + " is missing; it needs " + f.needs;
    const Json& value = json[f.key];
    // is_number has to come first, because get<double> throws on a value of another type. Both
    // limits are allowed, and a whole field takes 3 or 3.0 but not 3.5, so the cast to int loses
    // nothing.
    const bool fits = value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() >= f.low &&
                      value.get<double>() <= f.high &&
                      (!f.whole || value.get<double>() == std::floor(value.get<double>()));
    if (!fits) return std::string(f.key) + " must be " + f.needs + ", not " + value.dump();
    f.store(p, value.get<double>());
  }
  return {};
}

std::string readPerkOrder(const Json& json, Policy& p) {
  const char* const needs = "a list of the perk lines pick, forge and experience, each once";
  if (!json.contains("perkOrder")) return std::string("perkOrder is missing; it needs ") + needs;
  const Json& list = json["perkOrder"];
  // The fixed length keeps i within perkOrder and, with the checks below, makes it a permutation
  // of the perk lines: ["forge", "pick", "experience"] is stored as 1, 0, 2.
  if (!list.is_array() || list.size() != kPerkLineNames.size())
    return std::string("perkOrder must be ") + needs + ", not " + list.dump();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto named = list[i].is_string() ? std::find(kPerkLineNames.begin(), kPerkLineNames.end(),
                                                       list[i].get<std::string>())
                                           : kPerkLineNames.end();
    if (named == kPerkLineNames.end()) return std::string("perkOrder must be ") + needs + ", not " + list.dump();
    p.perkOrder[i] = static_cast<int>(named - kPerkLineNames.begin());
    // Looks only at the places filled so far: the rest still hold the default order, and searching
    // them too would report false repeats.
    if (std::find(p.perkOrder.begin(), p.perkOrder.begin() + i, p.perkOrder[i]) != p.perkOrder.begin() + i)
      return std::string("perkOrder must be ") + needs + ", not " + list.dump();
  }
  return {};
}

std::string readFields(const Json& json, Policy& p) {
  if (!json.is_object()) return "is not a JSON object of the policy's fields";
  // A new field has to be listed here as well as read below, or files that use it are refused.
  static const char* const kKnown[] = {"sessionEveryHours", "sessionMinutes", "tapsPerSecond", "manageEverySeconds",
                                       "watchesVideos",     "videoEveryMinutes", "minerVideos", "perkOrder"};
  for (const auto& [key, value] : json.items())
    if (std::find_if(std::begin(kKnown), std::end(kKnown), [&](const char* k) { return key == k; }) == std::end(kKnown))
      return key + " is not a policy field";
  if (!json.contains("watchesVideos")) return "watchesVideos is missing; it needs true or false";
  if (!json["watchesVideos"].is_boolean()) return "watchesVideos must be true or false, not " + json["watchesVideos"].dump();
  p.watchesVideos = json["watchesVideos"].get<bool>();
  if (std::string why = readNumbers(json, p); !why.empty()) return why;
  // Has to follow readNumbers, which stores both fields. A file without videos must still give
  // valid values for them, but they are replaced here: the next video is infinitely far off and
  // none goes towards a miner.
  if (!p.watchesVideos) {
    p.videoEverySeconds = INFINITY;
    p.minerVideos = 0;
  }
  return readPerkOrder(json, p);
}

std::string shortNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", v);
  return text;
}

}  // namespace

std::string Policy::summary() const {
  // Turns seconds back into the file's units: 1200 s every 14400 s reads "a 20-minute session
  // every 4 h".
  std::string text = sessionSeconds >= sessionEverySeconds
                         ? "in the app whenever awake"
                         : "a " + shortNumber(sessionSeconds / 60) + "-minute session every " +
                               shortNumber(sessionEverySeconds / 3600) + " h";
  text += ", taps " + shortNumber(tapsPerSecond) + "/s, ";
  text += watchesVideos ? "a video every " + shortNumber(videoEverySeconds / 60) + " min" : "no videos";
  text += ", perks: ";
  for (std::size_t i = 0; i < perkOrder.size(); ++i) text += (i ? ", " : "") + std::string(kPerkLineNames[perkOrder[i]]);
  return text;
}

std::string readPolicy(const std::string& path, Policy& out) {
  const std::filesystem::path file(path);
  std::ifstream in(file, std::ios::binary);
  if (!in) return path + ": cannot be read";
  std::stringstream text;
  text << in.rdbuf();
  const Json json = Json::parse(text.str(), nullptr, false);
  if (json.is_discarded()) return path + ": is not JSON";
  // Filled as a local and moved out at the end, so `out` is unchanged when the file is refused.
  Policy p;
  p.name = file.stem().string();
  if (std::string why = readFields(json, p); !why.empty()) return path + ": " + why;
  out = std::move(p);
  return {};
}

std::string shippedPolicies(const std::string& dataDir, std::vector<Policy>& out) {
  const std::filesystem::path folder = std::filesystem::path(dataDir) / "policies";
  std::error_code failed;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, failed))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // With an error code passed in, a folder that cannot be opened gives an empty listing instead of
  // an exception, and ends in the same message as one without .json files.
  if (failed || files.empty()) return folder.string() + " holds no policy files; is --data the game's data folder?";
  out.clear();
  for (const auto& file : files) {
    Policy p;
    if (std::string why = readPolicy(file.string(), p); !why.empty()) return why;
    out.push_back(std::move(p));
  }
  // Capped at 1 so that policies always in the app tie and sort by name, however long their
  // sessions. 1200 s every 14400 s gives 0.083. The divisor is above 0 because sessionEveryHours
  // starts at 0.01.
  const auto shareInApp = [](const Policy& p) { return std::min(p.sessionSeconds / p.sessionEverySeconds, 1.0); };
  std::sort(out.begin(), out.end(), [&](const Policy& a, const Policy& b) {
    return shareInApp(a) != shareInApp(b) ? shareInApp(a) < shareInApp(b) : a.name < b.name;
  });
  return {};
}

}  // namespace deepore::sim
