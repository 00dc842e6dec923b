// The online services in the scenes: the video adapter that lives for the
// whole process, and the sign-in controller of the start screen.
#pragma once

#include "core/services/ads_orbex.h"
#include "core/services/google_services.h"
#include "platform/scene.h"

namespace deepore {

// Adds the process-wide "AdsOrbex" with the ad network's application key
// (setting services.adAppKey: 48 lowercase hexadecimal characters).
AdsOrbex& addAdsOrbex(SceneBuilder& scene);

// Adds "GoogleServices" to a scene (the start screen), wired to the
// process-wide "AdsOrbex" and "Russian", with its three buttons:
// "SignInButton", "LeaderboardButton" and "AchievementsButton". The scene
// shares its PlayMask with the start screen's own (shareHandle).
GoogleServices& addGoogleServices(SceneBuilder& scene);

}  // namespace deepore
