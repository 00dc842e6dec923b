// The head of every report: the command line, the data folder and the hash of
// every file the runs read, so that two reports tell whether they played the
// same tuning. `sim compare` reads it back from report.md.
#pragma once

#include <istream>
#include <map>
#include <ostream>
#include <string>

namespace deepore::sim {

struct RunHeader {
  std::string command;
  std::string dataDir;
  std::map<std::string, std::string> hashes;  // file read (relative to the data folder): its hash
};

// The arguments as a shell would take them back: quoted where they need it.
std::string commandLine(int argc, char** argv);

void writeHeader(std::ostream& out, const RunHeader& header);
// False when the text holds no header.
bool readHeader(std::istream& in, RunHeader& header);

}  // namespace deepore::sim
