/*
 * Gathers events into flat rows that carry their policy and seed, either from runs in memory or
 * from CSV text, leaving the splitting and the column count to readRows.
 */
#include "app/sim/event_table.h"

#include "app/driver/text_parsers.h"
#include "app/sim/csv_cells.h"

namespace deepore::sim {

std::vector<EventRow> eventRows(const std::vector<RunResult>& runs) {
  std::vector<EventRow> rows;
  for (const RunResult& run : runs)
    for (const Event& e : run.events) rows.push_back({run.policy, run.seed, e});
  return rows;
}

std::vector<EventRow> readEventsCsv(std::istream& in, std::string& error) {
  std::vector<EventRow> rows;
  const bool read = readRows(in, "events.csv", "policy,seed,hours,hours_in_app,kind,what,amount",
                             [&rows](const std::vector<std::string>& cells) {
                               // The row goes in with zeros and its numbers are then parsed in
                               // place. A cell that fails leaves a half-filled row, but then the
                               // whole list is dropped below.
                               rows.push_back({cells[0], 0, {0, 0, cells[4], cells[5], 0}});
                               Event& e = rows.back().event;
                               return csvSeed(cells[1], rows.back().seed) && drive::parseNumber(cells[2], e.hours) &&
                                      drive::parseNumber(cells[3], e.hoursInApp) &&
                                      drive::parseNumber(cells[6], e.amount);
                             },
                             error);
  return read ? rows : std::vector<EventRow>{};
}

}  // namespace deepore::sim
