// What the platform tells the game about the device it runs on.
#pragma once

namespace deepore {

// Where the game runs, which decides how it loads its language files: a phone
// build reads shipped files asynchronously (a request answered in a later
// frame), a development build reads them at once.
enum class RunEnvironment { Development, Phone };

}  // namespace deepore
