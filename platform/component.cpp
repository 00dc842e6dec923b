#include "platform/component.h"

#include <cstdio>
#include <cstdlib>

namespace deepore {

Host& Component::host() const {
  if (!host_) {
    // A component only reaches engine services once a scene holds it; reaching
    // them earlier is a programming error, never a player's.
    std::fprintf(stderr, "component %s used engine services before it was attached to a scene\n",
                 name_.c_str());
    std::abort();
  }
  return *host_;
}

}  // namespace deepore
