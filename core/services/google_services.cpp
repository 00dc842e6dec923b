/*
 * Sends the sign-in requests of the screen's opening and of the button down one path: signIn asks
 * the service, and its callback hands the status to result, which sets panel, widgets and stored
 * marker together. Service set-up in onCreate configures before it activates.
 */
#include "core/services/google_services.h"

#include "core/state/keys.h"
#include "platform/store.h"

namespace deepore {
namespace {

constexpr double kResultSeconds = 2;  // how long a sign-in result shows
constexpr const char* kSignInMarker = "SignIn";

}  // namespace

void GoogleServices::onCreate() {
  GameService& service = gameService();
  service.configureDefault();
  service.setDebugLogging(true);
  service.activate();
}

void GoogleServices::onBegin() { signIn(); }

void GoogleServices::SingnClick() { signIn(); }

// Set every frame, so a language change reaches the caption at once.
void GoogleServices::onFrame() { ConnectButton.setText(text(5)); }

void GoogleServices::ShowLeader() { gameService().showLeaderboards(); }

void GoogleServices::ShowAchive() { gameService().showAchievements(); }

void GoogleServices::signIn() {
  // Held weakly: a strong copy would keep the flag alive, and the test in the callback would pass
  // after this object is destroyed.
  std::weak_ptr<bool> alive = alive_;
  gameService().authenticate(SignInMode::CanPromptOnce, [this, alive](SignInStatus status) {
    if (alive.lock()) result(status);
  });
}

// Every result, success or not, shows the panel, starts its own 2 s routine
// and runs the consent and video set-up once more.
void GoogleServices::result(SignInStatus status) {
  const bool success = status == SignInStatus::Success;
  // StartText pairs title and second line: entries 0 and 1 on success, 2 and 3 otherwise.
  TextAutentificate.setText(text(success ? 0 : 2));
  Checker.setActive(true);
  Masks.setActive(true);
  Login.setText(text(success ? 1 : 3));
  Mask1.setActive(!success);
  Mask2.setActive(!success);
  Connection.setActive(!success);
  (success ? SoundSuccess : SoundDenie).play();
  FalsePanel();
  if (Ads) Ads->ConsentLogic();
  const std::string& key = keys::TrueSignIn().encoded();
  // A failure also removes the marker of an earlier success, so the key's presence follows the
  // latest result.
  if (success)
    store().setString(key, kSignInMarker);
  else
    store().deleteKey(key);
}

void GoogleServices::FalsePanel() {
  // The flag lives in the routine between its steps: the first step only waits, the second hides
  // the widgets and ends.
  startRoutine([this, waited = false]() mutable {
    if (!waited) {
      waited = true;
      return Wait::forSeconds(kResultSeconds);
    }
    Checker.setActive(false);
    PlayMask.setActive(false);
    Masks.setActive(false);
    return Wait::done();
  });
}

const std::string& GoogleServices::text(std::size_t i) const {
  return entry(shownLanguage(Texts).StartText, i);
}

}  // namespace deepore
