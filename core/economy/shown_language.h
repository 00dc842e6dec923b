// The language tables a screen of the economy shows. A screen the scene left
// without a language shows empty texts rather than failing.
#pragma once

#include "core/text/language.h"

namespace deepore {

inline const Language& shownLanguage(const Russian* texts) {
  static const Language kNone;
  return texts ? texts->Lang : kNone;
}

}  // namespace deepore
