// The `deepore` command: the game headless (`drive`) and its balance simulator (`sim`).
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "app/driver/session.h"
#include "app/driver/text_parsers.h"
#include "app/sim/sim_command.h"

namespace {

const char* kUsage =
    "deepore: the Deep Ore game, headless.\n"
    "\n"
    "  deepore drive [options]   play the game line by line over standard input\n"
    "  deepore sim --hours H ... play it with a bot for H game hours and report the progression\n"
    "  deepore sim compare A B --out DIR   two earlier runs' outputs side by side\n"
    "  deepore --help            this text; deepore drive --help lists the driver's commands,\n"
    "                            deepore sim --help the simulator's options\n";

// The data folder next to the binary (the build copies data/ there).
std::string defaultDataDir() {
  char buffer[4096];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  // readlink adds no terminator, so the string is built from the returned length. If the link
  // cannot be read, the folder is looked for in the working directory.
  if (n <= 0) return "data";
  std::string exe(buffer, static_cast<std::size_t>(n));
  // /opt/game/deepore gives /opt/game/data.
  return exe.substr(0, exe.rfind('/')) + "/data";
}

int usageError(const std::string& why) {
  std::fprintf(stderr, "deepore drive: %s\nSee deepore drive --help.\n", why.c_str());
  return 2;
}

// Returns the exit status: 0 when every command succeeded, 1 when one failed, 2 when the session
// never began. Options apply left to right, so a later --memory undoes an earlier --store.
int drive(int argc, char** argv) {
  deepore::drive::Options options;
  options.dataDir = defaultDataDir();
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    // Moves i onto the value, so the loop's own increment then steps past it. The next argument is
    // taken whatever it looks like, even another option.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string text;
    if (arg == "--help" || arg == "-h") {
      std::fputs(deepore::drive::Session::help().c_str(), stdout);
      return 0;
    } else if (arg == "--memory") {
      options.storePath.clear();
    } else if (arg == "--store") {
      // An empty path selects the memory store, so an empty name is refused rather than quietly
      // saving nothing.
      if (!value(options.storePath) || options.storePath.empty()) return usageError("--store needs a file name");
    } else if (arg == "--seed") {
      long long seed = 0;
      if (!value(text) || !deepore::drive::parseInteger(text, 0, INT64_MAX, seed))
        return usageError("--seed needs a whole number of 0 or more");
      options.seed = static_cast<uint64_t>(seed);
    } else if (arg == "--now") {
      if (!value(options.now)) return usageError("--now needs \"MM/DD/YYYY HH:MM:SS\"");
    } else if (arg == "--device-language") {
      if (!value(options.deviceLanguage)) return usageError("--device-language needs a language name");
    } else if (arg == "--data") {
      if (!value(options.dataDir)) return usageError("--data needs a folder");
    } else {
      return usageError("unknown option " + arg);
    }
  }
  deepore::drive::Session session(options);
  if (!session.startError().empty()) {
    std::fprintf(stderr, "deepore drive: %s\n", session.startError().c_str());
    return 2;
  }
  std::string line;
  while (std::getline(std::cin, line)) {
    std::string answer = session.run(line);
    // Blank and comment lines print nothing, so output lines pair with commands, not with input
    // lines.
    if (answer.empty()) continue;
    std::fwrite(answer.data(), 1, answer.size(), stdout);
    std::fputc('\n', stdout);
    // Output to a pipe is block buffered; without the flush, a program that waits for each answer
    // before sending its next command would hang.
    std::fflush(stdout);
  }
  // A failed command does not end the loop; it only shows in the status at the end.
  return session.allOk() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h")) {
    // Help that was asked for goes to stdout with status 0; a missing command is an error, on
    // stderr with status 2.
    std::fputs(kUsage, argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  if (!std::strcmp(argv[1], "drive")) return drive(argc, argv);
  if (!std::strcmp(argv[1], "sim")) return deepore::sim::runCommand(argc, argv, defaultDataDir());
  std::fprintf(stderr, "deepore: unknown command %s\n%s", argv[1], kUsage);
  return 2;
}
