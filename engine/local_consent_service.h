// The local stand-in of the consent service and its dialog. A consent
// information request waits for the player's answer (answer); so does a dialog
// once shown, after every request has been answered. Dialogs load at once
// (they are local). It keeps its own record, apart from the game's store.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/consent_service.h"

namespace deepore {

class LocalConsentService;

class LocalConsentDialog final : public ConsentDialog {
 public:
  LocalConsentDialog(LocalConsentService& service, ConsentDialogListener* listener)
      : service_(&service), listener_(listener) {}
  ~LocalConsentDialog() override;
  void load() override;
  bool isLoaded() const override { return loaded_; }
  void showAsDialog() override;

 private:
  friend class LocalConsentService;
  LocalConsentService* service_;
  ConsentDialogListener* listener_;
  bool loaded_ = false;
};

class LocalConsentService final : public ConsentService {
 public:
  void requestConsentInfoUpdate(std::string_view appKey, ConsentInfoListener* listener) override;
  ConsentStatus getConsentStatus() const override { return status_; }
  std::unique_ptr<ConsentDialog> buildDialog(ConsentDialogListener* listener) override;

  // The player's answer: to the oldest waiting request, or else to the oldest
  // open dialog. Giving consent makes the status personalised. False when
  // nothing waits.
  bool answer(bool give);
  bool waiting() const { return !requests_.empty() || !open_.empty(); }
  // The game is gone (a restart): waiting answers go nowhere.
  void dropCallbacks();

  const std::vector<std::string>& requestKeys() const { return requestKeys_; }  // the key of each request
  int requestsWaiting() const { return static_cast<int>(requests_.size()); }
  int dialogsBuilt() const { return dialogsBuilt_; }
  int dialogsShown() const { return dialogsShown_; }
  int dialogsOpen() const { return static_cast<int>(open_.size()); }

 private:
  friend class LocalConsentDialog;
  void opened(LocalConsentDialog* dialog);
  void gone(LocalConsentDialog* dialog);

  ConsentStatus status_ = ConsentStatus::Unknown;
  std::deque<ConsentInfoListener*> requests_;
  std::deque<LocalConsentDialog*> open_;
  std::vector<std::string> requestKeys_;
  int dialogsBuilt_ = 0;
  int dialogsShown_ = 0;
};

}  // namespace deepore
