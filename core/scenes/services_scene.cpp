/*
 * Adds the ad adapter and the sign-in controller and wires them to their settings, buttons and
 * starting look. The controller finds the adapter by name among the process-wide components, so
 * addAdsOrbex has to run before addGoogleServices for the two to be linked.
 */
#include "core/scenes/services_scene.h"

#include <algorithm>
#include <string>

#include "core/scenes/scene_settings.h"

namespace deepore {
namespace {

// Uppercase digits fail too: 48 characters with a single 'A' among them are not accepted.
bool isAppKey(const std::string& key) {
  return key.size() == 48 &&
         std::all_of(key.begin(), key.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace

AdsOrbex& addAdsOrbex(SceneBuilder& scene) {
  auto& ads = scene.add<AdsOrbex>("AdsOrbex");
  std::string key;
  // The warning names the setting, never its value.
  if (readSetting(scene, {"services", "adAppKey"}, key) && !isAppKey(key))
    scene.warn("setting services.adAppKey is not 48 lowercase hexadecimal characters; the ad service may refuse it");
  // The key is handed over whatever the checks said: one of the wrong form goes in unchanged, and
  // after a failed read it is the empty string.
  ads.setAppKey(std::move(key));
  return ads;
}

GoogleServices& addGoogleServices(SceneBuilder& scene) {
  auto& services = scene.add<GoogleServices>("GoogleServices");
  services.Ads = scene.processWide<AdsOrbex>("AdsOrbex");
  services.Texts = scene.processWide<Russian>("Russian");
  // Without the adapter the scene is still built, with Ads left null.
  if (!services.Ads) scene.warn("no process-wide AdsOrbex; sign-in results set up no videos");
  scene.control("SignInButton", {{"GoogleServices", "SingnClick", {}}});
  scene.control("LeaderboardButton", {{"GoogleServices", "ShowLeader", {}}});
  scene.control("AchievementsButton", {{"GoogleServices", "ShowAchive", {}}});
  // No result yet: the result panel and its mask are hidden.
  scene.afterBinding([&services] {
    services.Checker.setActive(false);
    services.Masks.setActive(false);
  });
  return services;
}

}  // namespace deepore
