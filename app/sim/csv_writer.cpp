#include "app/sim/csv_writer.h"

#include <cstdio>

namespace deepore::sim {
namespace {

std::string number(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

}  // namespace

std::vector<std::string> csvColumns() {
  std::vector<std::string> columns = {"policy", "seed", "hours", "hours_in_app", "depth", "level", "xp", "tap_power", "pick_power", "money", "perk_points",
                                      "smelter_level"};
  for (const char* kind : {"raw_", "smelted_"})
    for (const Ore& ore : kOres) columns.push_back(kind + std::string(ore.name));
  return columns;
}

void writeCsv(std::ostream& out, const std::vector<RunResult>& runs) {
  const auto columns = csvColumns();
  for (std::size_t i = 0; i < columns.size(); ++i) out << (i ? "," : "") << columns[i];
  out << "\n";
  for (const RunResult& run : runs) {
    for (const Sample& s : run.samples) {
      out << run.policy << ',' << run.seed << ',' << number(s.hours) << ',' << number(s.hoursInApp) << ',' << number(s.depth) << ',' << s.level << ',' << number(s.xp)
          << ',' << number(s.power) << ',' << number(s.pickPower) << ',' << number(s.money) << ',' << s.perkPoints << ',' << s.smelterLevel;
      for (double v : s.raw) out << ',' << number(v);
      for (double v : s.smelted) out << ',' << number(v);
      out << "\n";
    }
  }
}

}  // namespace deepore::sim
