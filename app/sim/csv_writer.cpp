#include "app/sim/csv_writer.h"

#include <cstdio>

namespace deepore::sim {
namespace {

std::string number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// A cell as it is, or quoted when it holds a comma or a quote.
std::string cell(const std::string& text) {
  if (text.find_first_of(",\"\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

void header(std::ostream& out, const std::vector<std::string>& columns) {
  for (std::size_t i = 0; i < columns.size(); ++i) out << (i ? "," : "") << columns[i];
  out << "\n";
}

}  // namespace

std::vector<std::string> csvColumns() {
  std::vector<std::string> columns = {"policy", "seed", "hours", "hours_in_app", "depth", "level", "xp",
                                      "tap_power", "pick_power", "money", "perk_points", "smelter_level"};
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
      out << cell(run.policy) << ',' << run.seed << ',' << number(s.hours) << ',' << number(s.hoursInApp) << ','
          << number(s.depth) << ',' << s.level << ',' << number(s.xp) << ',' << number(s.power) << ',' << number(s.pickPower) << ','
          << number(s.money) << ',' << s.perkPoints << ',' << s.smelterLevel;
      for (double v : s.raw) out << ',' << number(v);
      for (double v : s.smelted) out << ',' << number(v);
      for (double v : {s.incomeTaps, s.incomeAutoMiners, s.incomeSmelter, s.incomeVideos}) out << ',' << number(v);
      out << "\n";
    }
  }
}

void writeEventsCsv(std::ostream& out, const std::vector<RunResult>& runs) {
  header(out, {"policy", "seed", "hours", "hours_in_app", "kind", "what", "amount"});
  for (const RunResult& run : runs)
    for (const Event& e : run.events)
      out << cell(run.policy) << ',' << run.seed << ',' << number(e.hours) << ',' << number(e.hoursInApp) << ','
          << cell(e.kind) << ',' << cell(e.what) << ',' << number(e.amount) << "\n";
}

// The first purchase of a run counts from the start of the game.
void writePurchasesCsv(std::ostream& out, const std::vector<RunResult>& runs) {
  header(out, {"policy", "seed", "hours", "hours_in_app", "what", "price", "hours_since_previous",
               "hours_in_app_since_previous"});
  for (const RunResult& run : runs) {
    double hours = 0, inApp = 0;
    for (const Event& e : run.events) {
      if (e.kind != "purchase") continue;
      out << cell(run.policy) << ',' << run.seed << ',' << number(e.hours) << ',' << number(e.hoursInApp) << ','
          << cell(e.what) << ',' << number(e.amount) << ',' << number(e.hours - hours) << ','
          << number(e.hoursInApp - inApp) << "\n";
      hours = e.hours;
      inApp = e.hoursInApp;
    }
  }
}

}  // namespace deepore::sim
