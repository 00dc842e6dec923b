// The personal-data consent service as the game calls it: a consent
// information request answered through a listener, the current status, and a
// consent dialog. Every answer arrives on the game thread, between frames.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace deepore {

enum class ConsentStatus { Unknown, Personalized, NonPersonalized, PartlyPersonalized };

// The printable name of a status, as the game writes it to the log.
std::string_view consentStatusName(ConsentStatus status);

// What the player agreed to, as the service hands it over.
struct ConsentRecord {
  ConsentStatus status = ConsentStatus::Unknown;
};

struct ConsentError {
  int32_t code = 0;
  std::string message;
};

class ConsentInfoListener {
 public:
  virtual ~ConsentInfoListener() = default;
  virtual void onConsentInfoUpdated(const ConsentRecord& consent) = 0;
  virtual void onFailedToUpdateConsentInfo(const ConsentError& error) = 0;
};

class ConsentDialogListener {
 public:
  virtual ~ConsentDialogListener() = default;
  virtual void onConsentFormLoaded() = 0;
  virtual void onConsentFormError(const ConsentError& error) = 0;
  virtual void onConsentFormOpened() = 0;
  virtual void onConsentFormClosed(const ConsentRecord& consent) = 0;
};

// A consent dialog; it reports to the listener it was built with, as long as
// it lives.
class ConsentDialog {
 public:
  virtual ~ConsentDialog() = default;
  virtual void load() = 0;
  virtual bool isLoaded() const = 0;
  virtual void showAsDialog() = 0;
};

class ConsentService {
 public:
  virtual ~ConsentService() = default;
  // Answered once through `listener`, which must outlive the answer.
  virtual void requestConsentInfoUpdate(std::string_view appKey, ConsentInfoListener* listener) = 0;
  virtual ConsentStatus getConsentStatus() const = 0;
  virtual std::unique_ptr<ConsentDialog> buildDialog(ConsentDialogListener* listener) = 0;
};

}  // namespace deepore
