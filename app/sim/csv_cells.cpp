/*
 * Turns values into the cells of a CSV table and the lines of a table back into checked values. A
 * reader hands readRows the expected column list and a callback; readRows splits each line with
 * csvCells and stops at the first row that has the wrong width or that the callback turns down.
 * csvCells undoes the quoting csvCell adds.
 */
#include "app/sim/csv_cells.h"

#include <cstdio>

#include "app/driver/text_parsers.h"

namespace deepore::sim {

std::string csvNumber(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

std::string csvCell(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

std::vector<std::string> csvCells(const std::string& line) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // A doubled quote inside a quoted cell is one literal quote, so this test must come before the
    // toggle below: "a""b" reads as a"b.
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      cells.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      cells.emplace_back();
    } else {
      cells.back() += c;
    }
  }
  return cells;
}

bool csvSeed(const std::string& cell, uint64_t& seed) {
  long long value = 0;
  if (!drive::parseInteger(cell, 0, INT64_MAX, value)) return false;
  seed = static_cast<uint64_t>(value);
  return true;
}

bool readRows(std::istream& in, const std::string& table, const std::string& shape,
              const std::function<bool(const std::vector<std::string>& cells)>& take, std::string& error) {
  const std::size_t columns = csvCells(shape).size();
  std::string line;
  std::getline(in, line);
  // n counts lines with the header as 1, and skipped blank lines still move it on.
  for (int n = 2; std::getline(in, line); ++n) {
    if (line.empty()) continue;
    const std::vector<std::string> cells = csvCells(line);
    if (cells.size() != columns || !take(cells)) {
      error = table + " row " + std::to_string(n) + " is not " + shape;
      return false;
    }
  }
  return true;
}

}  // namespace deepore::sim
