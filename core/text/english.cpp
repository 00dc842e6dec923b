// English: the first scene's carousel joins its controller when the scene is
// created and leaves it when the scene goes, so Russian never points at a
// carousel that no longer exists.
#include "core/text/language.h"

namespace deepore {

English::~English() {
  if (Choice) Choice->closeChoiceScreen(*this);
}

void English::onCreate() {
  if (Choice) Choice->openChoiceScreen(*this);
}

}  // namespace deepore
