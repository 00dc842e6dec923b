// The game's entry points for the web page. The page calls these through the
// module's cwrap: the version it shows, and the same line protocol that
// `deepore drive` reads from stdin (window.deepore.drive(line)).
#include <string>

#include "app/driver/session.h"

namespace {

// The shipped data (settings, later the language files) is embedded in the
// module's file system under /data.
deepore::drive::Options pageOptions() {
  deepore::drive::Options options;
  options.dataDir = "/data";
  return options;
}

deepore::drive::Session& session() {
  // One session for the life of the page, made on the first call.
  static deepore::drive::Session instance{pageOptions()};
  return instance;
}

}  // namespace

extern "C" {

const char* deepore_version() { return DEEPORE_VERSION; }

// The answer stays valid until the next call: the page copies it into a JS
// string at once.
const char* deepore_drive(const char* line) {
  static std::string answer;
  answer = session().run(line ? line : "");
  return answer.c_str();
}

}  // extern "C"
