// A few game minutes of the simulator: the same seed plays the same game, the
// bot makes progress through the real controls, and the outputs are whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/csv_writer.h"
#include "app/sim/report.h"
#include "app/sim/sim_command.h"
#include "app/sim/sim_run.h"
#include "app/sim/svg_plot.h"

namespace deepore::sim {
namespace {

RunOptions shortRun(uint64_t seed) {
  RunOptions o;
  o.hours = 0.25;  // a quarter of a game hour: time for the first picks
  o.seed = seed;
  o.awayHoursPerDay = 0;
  o.sampleSeconds = 30;
  o.dataDir = DEEPORE_TEST_DATA;
  return o;
}

RunResult play(const char* policy, uint64_t seed) {
  std::string error;
  RunResult r = runPolicy(*findPolicy(policy), shortRun(seed), error);
  EXPECT_EQ(error, "");
  return r;
}

std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  return cells;
}

// Every opened tag is closed, in order, and the document is one <svg> element.
bool wellFormed(const std::string& svg) {
  std::vector<std::string> open;
  bool sawRoot = false;
  for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
    const std::size_t end = svg.find('>', at);
    if (end == std::string::npos) return false;
    const std::string tag = svg.substr(at + 1, end - at - 1);
    if (tag.empty() || tag[0] == '?') continue;
    if (tag[0] == '/') {
      if (open.empty() || open.back() != tag.substr(1)) return false;
      open.pop_back();
      continue;
    }
    const std::string name = tag.substr(0, tag.find_first_of(" /"));
    if (open.empty() && (sawRoot || name != "svg")) return false;
    sawRoot = true;
    if (tag.back() != '/') open.push_back(name);
  }
  return sawRoot && open.empty();
}

TEST(Sim, TheSameSeedPlaysTheSameGame) {
  const RunResult a = play("active", 7), b = play("active", 7);
  ASSERT_FALSE(a.samples.empty());
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_EQ(a.counts.taps, b.counts.taps);
  EXPECT_EQ(a.counts.picksBought, b.counts.picksBought);
}

// One active run serves the tests that only read it.
const RunResult& activeRun() {
  static const RunResult run = play("active", 1);
  return run;
}

TEST(Sim, TheActiveBotDigsAndGrowsItsTapPower) {
  const RunResult& r = activeRun();
  ASSERT_GE(r.samples.size(), 2u);
  EXPECT_GT(r.samples.back().depth, 0);
  EXPECT_GT(r.samples.back().power, r.samples.front().power);
  EXPECT_GT(r.counts.picksBought, 0);
  EXPECT_GT(r.counts.smeltsStarted, 0);
  EXPECT_EQ(r.counts.refusedCommands, 0);
}

// Away from the app, nothing is tapped: an idle bot's depth stays far behind.
TEST(Sim, TheIdleBotPlaysOnlyDuringItsVisits) {
  const RunResult idle = play("idle", 1);
  const RunResult& active = activeRun();
  EXPECT_LT(idle.hoursInApp, active.hoursInApp);
  EXPECT_LT(idle.samples.back().depth, active.samples.back().depth);
}

TEST(Sim, TheCsvHasAColumnForEveryMeasureAndAValueInEachCell) {
  const RunResult& r = activeRun();
  std::stringstream csv;
  writeCsv(csv, {r});
  std::string header, line;
  std::getline(csv, header);
  const auto columns = split(header);
  for (const char* wanted : {"policy", "hours", "depth", "level", "tap_power", "money", "perk_points", "raw_Stone",
                             "smelted_Stone"})
    EXPECT_NE(std::find(columns.begin(), columns.end(), wanted), columns.end()) << wanted;
  std::size_t rows = 0;
  while (std::getline(csv, line)) {
    const auto cells = split(line);
    ASSERT_EQ(cells.size(), columns.size()) << line;
    EXPECT_EQ(cells[0], "active");
    ++rows;
  }
  EXPECT_EQ(rows, r.samples.size());
}

TEST(Sim, ChartsAreWellFormedSvgWithALegendEntryPerLine) {
  Chart chart{"Depth & more", "game hours", "depth", true, {{"idle", {{0, 0}, {1, 50}}}, {"active", {{0, 0}, {1, 5000}}}}};
  const std::string svg = svgChart(chart);
  EXPECT_TRUE(wellFormed(svg)) << svg;
  EXPECT_NE(svg.find(">idle<"), std::string::npos);
  EXPECT_NE(svg.find(">active<"), std::string::npos);
  EXPECT_NE(svg.find("Depth &amp; more"), std::string::npos);
  EXPECT_FALSE(wellFormed("<svg><line></svg>"));
}

TEST(Sim, AStallIsTheLongestStretchWithoutGrowth) {
  RunResult r;
  // (hours, hours in the app, power): 1 h to 6 h holds 3 h in the app, 6 h to 8 h only 2.
  const std::vector<std::array<double, 3>> samples = {{0, 0, 1}, {1, 1, 2}, {2, 2, 2}, {5, 2, 2},
                                                      {6, 4, 3}, {7, 5, 3}, {8, 6, 3}};
  for (const auto& [h, inApp, power] : samples) {
    Sample s;
    s.hours = h;
    s.hoursInApp = inApp;
    s.pickPower = power;
    r.samples.push_back(s);
  }
  const Stall s = longestStall(r, Measure::PickPower);
  EXPECT_DOUBLE_EQ(s.fromHours, 1);
  EXPECT_DOUBLE_EQ(s.toHours, 6);
  EXPECT_DOUBLE_EQ(s.hoursInApp, 3);
  EXPECT_FALSE(s.untilEnd);
}

TEST(Sim, BadOptionsAreRefusedWithTheirReason) {
  const struct {
    std::vector<std::string> args;
    const char* reason;
  } cases[] = {
      {{}, "--hours is required"},
      {{"--hours", "0"}, "--hours needs"},
      {{"--hours", "abc"}, "--hours needs"},
      {{"--hours", "1", "--policy", "lazy"}, "--policy is"},
      {{"--hours", "1", "--seed", "-3"}, "--seed needs"},
      {{"--hours", "1", "--taps-per-second", "100"}, "--taps-per-second needs"},
      {{"--hours", "1", "--away", "25"}, "--away needs"},
      {{"--hours", "1", "--colour", "red"}, "unknown option --colour"},
      {{"--hours"}, "--hours needs a value"},
      {{"--bogus"}, "unknown option --bogus"},
  };
  for (const auto& c : cases) {
    CommandOptions o;
    EXPECT_EQ(parseOptions(c.args, o).rfind(c.reason, 0), 0u) << c.reason;
  }
  CommandOptions o;
  EXPECT_EQ(parseOptions({"--hours", "2.5", "--policy", "idle", "--seed", "9", "--away", "0"}, o), "");
  EXPECT_DOUBLE_EQ(o.hours, 2.5);
  EXPECT_EQ(o.policy, "idle");
  EXPECT_EQ(o.seed, 9u);
}

}  // namespace
}  // namespace deepore::sim
