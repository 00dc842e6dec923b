/*
 * Writes the report's header as a list of Markdown lines and reads it back into the same struct.
 * Writer and reader share the prefixes below, so a changed wording stays readable, though reports
 * already written with the old one do not.
 */
#include "app/sim/run_header.h"

#include <string_view>

namespace deepore::sim {
namespace {

constexpr std::string_view kCommand = "- command: `", kData = "- data folder: `", kRead = "- read: `";
constexpr std::string_view kHash = "` fnv1a64 ";

// Inside single quotes a shell takes everything literally except the quote itself, so that one
// closes the text, adds an escaped quote and opens it again: it's becomes 'it'\''s'. An empty
// argument becomes ''.
std::string quoted(const std::string& arg) {
  if (!arg.empty() && arg.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_./=+:,") ==
                          std::string::npos)
    return arg;
  std::string out = "'";
  for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The text between a line's prefix and its closing backquote.
bool after(const std::string& line, std::string_view prefix, std::string& out) {
  if (line.rfind(prefix, 0) != 0) return false;
  // Ends at the last backquote, so a value may contain backquotes itself.
  out = line.substr(prefix.size(), line.rfind('`') - prefix.size());
  return true;
}

}  // namespace

std::string commandLine(int argc, char** argv) {
  std::string text = "deepore";
  for (int i = 1; i < argc; ++i) text += " " + quoted(argv[i]);
  return text;
}

void writeHeader(std::ostream& out, const RunHeader& header) {
  out << kCommand << header.command << "`\n" << kData << header.dataDir << "`\n";
  for (const auto& [path, hash] : header.hashes) out << kRead << path << kHash << hash << "\n";
}

bool readHeader(std::istream& in, RunHeader& header) {
  bool found = false;
  for (std::string line, value; std::getline(in, line);) {
    if (after(line, kCommand, header.command) || after(line, kData, header.dataDir)) {
      found = true;
    } else if (line.rfind(kRead, 0) == 0) {
      const std::size_t hashAt = line.find(kHash);
      if (hashAt == std::string::npos) continue;
      header.hashes[line.substr(kRead.size(), hashAt - kRead.size())] = line.substr(hashAt + kHash.size());
    } else if (found && line.rfind("- ", 0) != 0) {
      // Stops at the first line after the header, so that later list items are not taken for it.
      break;
    }
  }
  return found;
}

}  // namespace deepore::sim
