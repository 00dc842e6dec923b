/*
 * Queues consent requests and shown dialogs until answer() settles them one at a time, requests
 * before dialogs. The service holds plain pointers to open dialogs, and each dialog points back to
 * the service, so a dialog takes itself out of the queue when destroyed and the service must
 * outlive its dialogs.
 */
#include "engine/local_consent_service.h"

#include <algorithm>

namespace deepore {

LocalConsentDialog::~LocalConsentDialog() {
  if (service_) service_->gone(this);
}

void LocalConsentDialog::load() {
  loaded_ = true;
  if (listener_) listener_->onConsentFormLoaded();
}

void LocalConsentDialog::showAsDialog() {
  if (!listener_) return;
  if (!loaded_) {
    listener_->onConsentFormError({2, "the consent dialog is not loaded; load it first"});
    return;
  }
  service_->opened(this);
  listener_->onConsentFormOpened();
}

void LocalConsentService::requestConsentInfoUpdate(std::string_view appKey, ConsentInfoListener* listener) {
  requestKeys_.emplace_back(appKey);
  requests_.push_back(listener);
}

std::unique_ptr<ConsentDialog> LocalConsentService::buildDialog(ConsentDialogListener* listener) {
  ++dialogsBuilt_;
  return std::make_unique<LocalConsentDialog>(*this, listener);
}

bool LocalConsentService::answer(bool give) {
  const ConsentRecord record{ConsentStatus::Personalized};
  if (!requests_.empty()) {
    ConsentInfoListener* listener = requests_.front();
    requests_.pop_front();  // before the answer: the listener may ask again
    // Set before the listener is called, so getConsentStatus() agrees with what it is told. A
    // refusal leaves the earlier status as it was.
    if (give) status_ = record.status;
    // A request without a listener still uses up this answer.
    if (!listener) return true;
    if (give)
      listener->onConsentInfoUpdated(record);
    else
      listener->onFailedToUpdateConsentInfo({1, "the consent information could not be updated"});
    return true;
  }
  if (open_.empty()) return false;
  LocalConsentDialog* dialog = open_.front();
  // Taken out first, and not touched once its listener has been called: the listener may show the
  // dialog again or destroy it.
  open_.pop_front();
  if (give) status_ = record.status;
  if (dialog->listener_) {
    if (give)
      dialog->listener_->onConsentFormClosed(record);
    else
      dialog->listener_->onConsentFormError({3, "the consent dialog was closed without an answer"});
  }
  return true;
}

void LocalConsentService::dropCallbacks() {
  requests_.clear();
  // The dialogs may live on after this; without a listener, showAsDialog() does nothing and load()
  // reports to nobody.
  for (LocalConsentDialog* d : open_) d->listener_ = nullptr;
  open_.clear();
}

void LocalConsentService::opened(LocalConsentDialog* dialog) {
  ++dialogsShown_;
  // Showing an open dialog again counts as shown but adds no second entry, so one answer closes
  // it.
  if (std::find(open_.begin(), open_.end(), dialog) == open_.end()) open_.push_back(dialog);
}

void LocalConsentService::gone(LocalConsentDialog* dialog) { std::erase(open_, dialog); }

}  // namespace deepore
