// The cells of the simulator's CSV tables, written and read back the same way:
// numbers that read back to what was written (to ten digits), and text
// quoted when it holds a comma, a quote or a line break.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace deepore::sim {

std::string csvNumber(double value);
std::string csvCell(const std::string& text);
// One line's cells, quotes taken off.
std::vector<std::string> csvCells(const std::string& line);

// A seed cell: a whole number of 0 or more.
bool csvSeed(const std::string& cell, uint64_t& seed);

// Every row after the header line, as cells, handed to `take`; a row with
// other than the columns of `shape` ("policy,seed,...") or one `take`
// refuses stops the reading, and `error` names the table, the row and the shape.
bool readRows(std::istream& in, const std::string& table, const std::string& shape,
              const std::function<bool(const std::vector<std::string>& cells)>& take, std::string& error);

}  // namespace deepore::sim
