// Reading the settings file in a scene set-up: a value that is missing or of
// the wrong kind leaves the field at its built-in value and is reported once
// in the log, so a bad settings file never stops the game.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

#include "core/state/ores.h"
#include "platform/scene.h"

namespace deepore {

bool readSetting(SceneBuilder& scene, std::initializer_list<const char*> path, std::string& out);
bool readSetting(SceneBuilder& scene, std::initializer_list<const char*> path, double& out);
bool readSetting(SceneBuilder& scene, std::initializer_list<const char*> path, int32_t& out);

// The ids the online game service issued for one kind of the ores'
// achievements (`broken` or `smelted`), one per ore of kOreAchievements.
void readAchievementIds(SceneBuilder& scene, const char* OreAchievement::*kind,
                        std::array<std::string, kAchievementOres>& ids);

}  // namespace deepore
