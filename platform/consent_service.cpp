/*
 * Gives each consent status a fixed upper-case name; a value outside the enumeration leaves the
 * switch and reads as UNKNOWN.
 */
#include "platform/consent_service.h"

namespace deepore {

std::string_view consentStatusName(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "UNKNOWN";
    case ConsentStatus::Personalized: return "PERSONALIZED";
    case ConsentStatus::NonPersonalized: return "NON_PERSONALIZED";
    case ConsentStatus::PartlyPersonalized: return "PARTLY_PERSONALIZED";
  }
  return "UNKNOWN";
}

}  // namespace deepore
