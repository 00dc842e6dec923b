// GoogleServices: the start screen's controller of the online game service.
// It sets the service up, signs the player in when the screen opens and from
// its button, shows each result for two seconds, keeps "TrueSignIn" for the
// mining screen, and runs the consent and video set-up after every result.
#pragma once

#include <memory>

#include "core/services/ads_orbex.h"
#include "core/text/language.h"
#include "platform/component.h"
#include "platform/game_service.h"
#include "platform/ui.h"

namespace deepore {

class GoogleServices : public Component {
 public:
  Label TextAutentificate;  // title of the result panel
  Label Login;              // its second line
  Label ConnectButton;      // caption of the sign-in button
  Widget Checker;           // the result panel
  Widget Masks;             // mask behind it
  Widget PlayMask;          // the start screen's input mask, shared with it
  Widget Mask1;             // Mask1, Mask2, Connection: shown while not signed in
  Widget Mask2;
  Widget Connection;
  SoundHandle SoundSuccess;
  SoundHandle SoundDenie;
  AdsOrbex* Ads = nullptr;
  Russian* Texts = nullptr;  // the current language (StartText)

  void onCreate() override;
  void onBegin() override;
  void onFrame() override;

  void SingnClick();
  void ShowLeader();
  void ShowAchive();
  // Hides the result panel, its mask and the start screen's mask 2 s after a result.
  void FalsePanel();

  template <class V>
  void describe(V& v) {
    v.field("TextAutentificate", TextAutentificate);
    v.field("Login", Login);
    v.field("ConnectButton", ConnectButton);
    v.field("Checker", Checker);
    v.field("Masks", Masks);
    v.field("PlayMask", PlayMask);
    v.field("Mask1", Mask1);
    v.field("Mask2", Mask2);
    v.field("Connection", Connection);
    v.field("SoundSuccess", SoundSuccess);
    v.field("SoundDenie", SoundDenie);
    v.field("Ads", Ads);
    v.field("Texts", Texts);
    v.op("SingnClick", &GoogleServices::SingnClick);
    v.op("ShowLeader", &GoogleServices::ShowLeader);
    v.op("ShowAchive", &GoogleServices::ShowAchive);
  }

 private:
  void signIn();
  void result(SignInStatus status);
  const std::string& text(std::size_t i) const;

  // A sign-in answer can come after the screen is gone; it then does nothing.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace deepore
