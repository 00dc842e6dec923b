// The arrows of a language carousel as the scene's controls. The "next" arrow
// shown while language L is chosen leads to L + 1, the "back" arrow shown
// while L is chosen (ButtonBack[L - 1]) leads to L - 1.
#pragma once

#include <string>

#include "core/text/language_list.h"
#include "platform/scene.h"

namespace deepore {

// Controls "<prefix>NextButton<k>" (ButtonNext[k], k = 0..11) and
// "<prefix>BackButton<k>" (ButtonBack[k]), each pressing component.operation
// with the file name it leads to.
inline void addLanguageArrows(SceneBuilder& scene, const std::string& component, const std::string& operation,
                              const std::string& prefix) {
  for (int k = 0; k < kLanguageCount - 1; ++k) {
    const std::string next(kLanguages[static_cast<std::size_t>(k + 1)].fileName);
    const std::string back(kLanguages[static_cast<std::size_t>(k)].fileName);
    scene.control(prefix + "NextButton" + std::to_string(k), {{component, operation, next}});
    scene.control(prefix + "BackButton" + std::to_string(k), {{component, operation, back}});
  }
}

}  // namespace deepore
