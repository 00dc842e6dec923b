#include "app/sim/event_table.h"

#include <sstream>

#include "platform/reflect.h"

namespace deepore::sim {
namespace {

std::string unquoted(std::string text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') ++i;
  }
  return out;
}

}  // namespace

std::vector<EventRow> eventRows(const std::vector<RunResult>& runs) {
  std::vector<EventRow> rows;
  for (const RunResult& run : runs)
    for (const Event& e : run.events) rows.push_back({run.policy, run.seed, e});
  return rows;
}

std::vector<EventRow> readEventsCsv(std::istream& in, std::string& error) {
  std::vector<EventRow> rows;
  std::string line;
  std::getline(in, line);
  for (int n = 2; std::getline(in, line); ++n) {
    if (line.empty()) continue;
    std::vector<std::string> cells;
    std::stringstream cellsIn(line);
    for (std::string cell; std::getline(cellsIn, cell, ',');) cells.push_back(cell);
    EventRow row;
    long long seed = 0;
    if (cells.size() < 7 || !reflect::parseInteger(cells[1], 0, INT64_MAX, seed) ||
        !reflect::parseNumber(cells[2], row.event.hours) || !reflect::parseNumber(cells[3], row.event.hoursInApp) ||
        !reflect::parseNumber(cells.back(), row.event.amount)) {
      error = "events.csv row " + std::to_string(n) + " is not policy,seed,hours,hours_in_app,kind,what,amount";
      return {};
    }
    row.policy = cells[0];
    row.seed = static_cast<uint64_t>(seed);
    row.event.kind = unquoted(cells[4]);
    std::string what = cells[5];
    for (std::size_t c = 6; c + 1 < cells.size(); ++c) what += "," + cells[c];
    row.event.what = unquoted(what);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace deepore::sim
