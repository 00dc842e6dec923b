/*
 * Reads typed values from the scene's settings. The three readSetting overloads share one template
 * and differ only in the kind test and conversion they pass to it, and readAchievementIds runs the
 * text overload once per ore.
 */
#include "core/scenes/scene_settings.h"

#include <limits>

namespace deepore {
namespace {

// The check comes before take, so the conversion can rely on the kind, and a false return means
// the caller's variable was not written.
template <class Check, class Take>
bool read(SceneBuilder& scene, std::initializer_list<const char*> path, const char* kind, Check check, Take take) {
  const reflect::Json* value = scene.setting(path);  // a missing one is warned there
  if (value && check(*value)) {
    take(*value);
    return true;
  }
  if (value) scene.warn("setting " + SceneBuilder::settingName(path) + " is not " + kind + "; the built-in value stays");
  return false;
}

}  // namespace

bool readSetting(SceneBuilder& scene, std::initializer_list<const char*> path, std::string& out) {
  return read(
      scene, path, "a text", [](const reflect::Json& v) { return v.is_string(); },
      [&](const reflect::Json& v) { out = v.get<std::string>(); });
}

bool readSetting(SceneBuilder& scene, std::initializer_list<const char*> path, double& out) {
  return read(
      scene, path, "a number", [](const reflect::Json& v) { return v.is_number(); },
      [&](const reflect::Json& v) { out = v.get<double>(); });
}

bool readSetting(SceneBuilder& scene, std::initializer_list<const char*> path, int32_t& out) {
  return read(
      scene, path, "a whole number",
      [](const reflect::Json& v) {
        // The range is tested at 64 bits, before narrowing: 2147483648 is refused here, where a
        // bare cast to int32_t would not preserve it.
        return v.is_number_integer() && v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
               v.get<int64_t>() <= std::numeric_limits<int32_t>::max();
      },
      [&](const reflect::Json& v) { out = static_cast<int32_t>(v.get<int64_t>()); });
}

// The member pointer selects which name of each ore's entry ends the path. A failed read leaves
// that one id as it was and the loop goes on.
void readAchievementIds(SceneBuilder& scene, const char* OreAchievement::*kind,
                        std::array<std::string, kAchievementOres>& ids) {
  for (int i = 0; i < kAchievementOres; ++i)
    readSetting(scene, {"services", "achievements", kOreAchievements[i].*kind}, ids[i]);
}

}  // namespace deepore
