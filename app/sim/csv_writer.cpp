/*
 * Writes simulated runs as three comma-separated tables: the samples, the events, and the
 * purchases picked out of those events. Each table starts with a header row, and each row repeats
 * its run's policy and seed, so many runs can share one table. Free text goes through csvCell and
 * fractional numbers through csvNumber, so that a comma in a name does not shift the cells after
 * it.
 */
#include "app/sim/csv_writer.h"

#include "app/sim/csv_cells.h"

namespace deepore::sim {
namespace {

void header(std::ostream& out, const std::vector<std::string>& columns) {
  for (std::size_t i = 0; i < columns.size(); ++i) out << (i ? "," : "") << columns[i];
  out << "\n";
}

}  // namespace

// This order is a contract with writeCsv, which prints its cells by position: a column added here
// needs its cell at the same place there, or the later values end up under the wrong names.
std::vector<std::string> csvColumns() {
  std::vector<std::string> columns = {"policy", "seed", "hours", "hours_in_app", "depth", "level", "xp",
                                      "tap_power", "pick_power", "money", "perk_points", "smelter_level"};
  // All raw columns come before all smelted ones, to match writeCsv's two separate loops.
  for (const char* kind : {"raw_", "smelted_"})
    for (const Ore& ore : kOres) columns.push_back(kind + std::string(ore.name));
  for (const char* source : {"income_taps", "income_auto_miners", "income_smelter", "income_videos"})
    columns.push_back(source);
  return columns;
}

void writeCsv(std::ostream& out, const std::vector<RunResult>& runs) {
  header(out, csvColumns());
  for (const RunResult& run : runs) {
    for (const Sample& s : run.samples) {
      out << csvCell(run.policy) << ',' << run.seed << ',' << csvNumber(s.hours) << ',' << csvNumber(s.hoursInApp) << ','
          << csvNumber(s.depth) << ',' << s.level << ',' << csvNumber(s.xp) << ',' << csvNumber(s.power) << ',' << csvNumber(s.pickPower) << ','
          << csvNumber(s.money) << ',' << s.perkPoints << ',' << s.smelterLevel;
      for (double v : s.raw) out << ',' << csvNumber(v);
      for (double v : s.smelted) out << ',' << csvNumber(v);
      for (double v : {s.incomeTaps, s.incomeAutoMiners, s.incomeSmelter, s.incomeVideos}) out << ',' << csvNumber(v);
      out << "\n";
    }
  }
}

void writeEventsCsv(std::ostream& out, const std::vector<RunResult>& runs) {
  header(out, {"policy", "seed", "hours", "hours_in_app", "kind", "what", "amount"});
  for (const RunResult& run : runs)
    for (const Event& e : run.events)
      out << csvCell(run.policy) << ',' << run.seed << ',' << csvNumber(e.hours) << ',' << csvNumber(e.hoursInApp) << ','
          << csvCell(e.kind) << ',' << csvCell(e.what) << ',' << csvNumber(e.amount) << "\n";
}

// The first purchase of a run counts from the start of the game.
void writePurchasesCsv(std::ostream& out, const std::vector<RunResult>& runs) {
  header(out, {"policy", "seed", "hours", "hours_in_app", "what", "price", "hours_since_previous",
               "hours_in_app_since_previous"});
  for (const RunResult& run : runs) {
    // Both clocks restart at 0 for each run. Purchases at 0.5 h and 0.8 h give gaps of 0.5 and
    // 0.3; other events between them leave the clocks alone.
    double hours = 0, inApp = 0;
    for (const Event& e : run.events) {
      if (e.kind != "purchase") continue;
      out << csvCell(run.policy) << ',' << run.seed << ',' << csvNumber(e.hours) << ',' << csvNumber(e.hoursInApp) << ','
          << csvCell(e.what) << ',' << csvNumber(e.amount) << ',' << csvNumber(e.hours - hours) << ','
          << csvNumber(e.hoursInApp - inApp) << "\n";
      hours = e.hours;
      inApp = e.hoursInApp;
    }
  }
}

}  // namespace deepore::sim
