// What the simulator's outputs show: plot ticks sit where their labels say,
// the seeds' medians and percentiles, the same outputs whatever the number
// of workers, and `sim compare` telling a run from itself and from a run on
// other data files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/charts.h"
#include "app/sim/compare_command.h"
#include "app/sim/report.h"
#include "app/sim/sim_command.h"
#include "app/sim/spread.h"
#include "app/sim/svg_plot.h"
#include "core/rules/game_rules.h"

namespace deepore::sim {
namespace {

namespace fs = std::filesystem;

// "1.5k" as 1500: the inverse of tickText.
double tickValue(const std::string& label) {
  // stod reports in `used` where the number ended, so the rest of the label is the suffix. An
  // exponent belongs to the number: "1e+20" is consumed whole and leaves no suffix.
  std::size_t used = 0;
  double v = std::stod(label, &used);
  const std::string suffix = label.substr(used);
  const std::string suffixes = "kMGTP";
  // The suffix's index plus one is the power of 1000: k has index 0 and gives 1000^1, G has index
  // 2 and gives 1000^3.
  if (!suffix.empty()) v *= std::pow(1000.0, static_cast<double>(suffixes.find(suffix[0]) + 1));
  return v;
}

// A tick as read back from the SVG text, so the tests can set what was drawn against what the Axis
// computes.
struct Tick {
  double position;  // the grid line's y (or x)
  std::string label;
};

// Finds the ticks by their markup, in document order; `axis` is "x" or "y" and picks both the
// class to look for and the coordinate to keep. A tick drawn with other markup is not found, so a
// change to svgChart's tick groups has to be matched here.
std::vector<Tick> ticksOf(const std::string& svg, const char* axis) {
  // Groups 1 and 2 are the grid line's x1 and y1, group 3 the label. The number pattern takes no
  // minus sign.
  const std::regex tick(std::string("<g class=\"") + axis + "-tick\"><line x1=\"([0-9.]+)\" y1=\"([0-9.]+)\"[^>]*/>"
                        "<text[^>]*>([^<]*)</text></g>");
  std::vector<Tick> out;
  for (auto m = std::sregex_iterator(svg.begin(), svg.end(), tick); m != std::sregex_iterator(); ++m)
    out.push_back({std::stod((*m)[axis[0] == 'x' ? 1 : 2]), (*m)[3]});
  return out;
}

// The drawn y of each point of the chart's first line.
std::vector<double> firstLineYs(const std::string& svg) {
  // Needs a chart with a drawn line: neither search is checked for failure. The 8 is the length of
  // `points="`, which puts `from` on the first coordinate.
  const std::size_t at = svg.find("<polyline");
  const std::size_t from = svg.find("points=\"", at) + 8;
  std::stringstream points(svg.substr(from, svg.find('"', from) - from));
  std::vector<double> ys;
  // Points are parted by white space and written "x,y", so "12.50,80.00" yields 80.
  for (std::string point; points >> point;) ys.push_back(std::stod(point.substr(point.find(',') + 1)));
  return ys;
}

// A chart with one series; all that is not set here keeps its default, so a case differs from
// another in its scale and points alone.
Chart lineChart(bool logY, std::vector<std::pair<double, double>> points) {
  Chart chart;
  chart.logY = logY;
  chart.series.push_back({"line", std::move(points), {}, {}});
  return chart;
}

// Three things must agree for each tick: the position in the SVG, the number its label stands for,
// and the place the Axis and the plot area give that number. The cases include a start at 0 on a
// log scale, where a plain logarithm has no value, and a flat line, whose data has no height.
TEST(SimPlots, EachTickSitsWhereItsLabelSaysAndTheAxesCoverTheDataFromWhereItStarts) {
  const struct {
    const char* what;
    Chart chart;
  } cases[] = {
      {"depth from 0 m, log", lineChart(true, {{0, 0}, {1, 40}, {2, 5000}})},
      {"tap power from 1 over six decades, log", lineChart(true, {{0, 1}, {5, 300}, {10, 3e6}})},
      {"a short span, log", lineChart(true, {{0, 1}, {1, 17}})},
      {"twenty decades, log", lineChart(true, {{0, 0}, {1, 1e20}})},
      {"level from 1, linear", lineChart(false, {{0, 1}, {30, 40}, {60, 93}})},
      {"depth from 1200 m, linear", lineChart(false, {{100, 1200}, {130, 1850}})},
      {"fractions, linear", lineChart(false, {{0, 0.05}, {0.3, 0.7}})},
      {"a flat line", lineChart(false, {{0, 3}, {1, 3}})},
  };
  const PlotArea area = plotArea();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string svg = svgChart(c.chart);
    for (const char* axisName : {"x", "y"}) {
      SCOPED_TRACE(axisName);
      const bool isY = axisName[0] == 'y';
      const Axis axis = isY ? yAxisOf(c.chart) : xAxisOf(c.chart);
      const std::vector<Tick> ticks = ticksOf(svg, axisName);
      // Two ticks are required here because ticks[1] is read below.
      ASSERT_GE(ticks.size(), 2u);
      for (const Tick& t : ticks) {
        const double u = axis.unit(tickValue(t.label));
        // SVG's y grows downwards, so the low end of the y axis (u = 0) lies at top + height,
        // while x grows from the left edge.
        const double expected = isY ? area.top + area.height * (1 - u) : area.left + area.width * u;
        EXPECT_NEAR(t.position, expected, 0.006) << t.label;  // positions are written with two decimals
      }
      // Opposite infinities let the first point replace both bounds.
      double lo = INFINITY, hi = -INFINITY;
      for (const auto& [x, y] : c.chart.series.front().points) {
        lo = std::min(lo, isY ? y : x);
        hi = std::max(hi, isY ? y : x);
      }
      EXPECT_LE(axis.low, lo);
      EXPECT_GE(axis.high, hi);
      EXPECT_DOUBLE_EQ(tickValue(ticks.front().label), axis.low) << "the axis starts at its first tick";
      // Together with axis.low <= lo this leaves one tick at or below the data. For the depth from
      // 1200 m, ticks at 0 and 500 would fail: the axis has to start close to the data, not at
      // zero.
      EXPECT_GT(tickValue(ticks[1].label), lo) << "the last tick at or below the data";
    }
  }
}

// A tap power of 1 sits on the line labelled 1, and 1000 on 1k.
TEST(SimPlots, ALogLineMeetsTheTicksOfItsValues) {
  const Chart chart = lineChart(true, {{0, 1}, {1, 1000}});
  const std::string svg = svgChart(chart);
  const std::vector<double> ys = firstLineYs(svg);
  ASSERT_EQ(ys.size(), 2u);
  // The -1 for a label that was not found cannot be mistaken for a tick, since ticksOf reads
  // unsigned positions.
  auto tickAt = [&svg](const std::string& label) {
    for (const Tick& t : ticksOf(svg, "y"))
      if (t.label == label) return t.position;
    return -1.0;
  };
  // Both sides are parsed from the written SVG, so they are compared after the same rounding and
  // no tolerance is needed.
  EXPECT_DOUBLE_EQ(ys[0], tickAt("1"));
  EXPECT_DOUBLE_EQ(ys[1], tickAt("1k"));
}

TEST(SimPlots, TickTextsUseThousandsSuffixes) {
  // 950 and 1000 lie on either side of the first suffix, and 1e20 is written with an exponent
  // instead of one. tickValue has to read all these forms back.
  const std::pair<double, const char*> cases[] = {{0, "0"},     {0.2, "0.2"},  {950, "950"},  {1000, "1k"},
                                                  {1500, "1.5k"}, {20e6, "20M"}, {3e9, "3G"}, {1e20, "1e+20"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(tickText(value), text) << value;
}

TEST(SimPlots, TimeAwayIsWhereTheTimeInTheAppStoodStillForEveryLine) {
  // The idle run's time in the app stays at 0.1 from hour 1 to 3 and at 0.2 from 4 to 5; the
  // active run's stays at 2 from hour 2 to 4.
  SampleRun idle{"idle", 1, {{"hours", {0, 1, 2, 3, 4, 5}}, {"hours_in_app", {0, 0.1, 0.1, 0.1, 0.2, 0.2}}}};
  SampleRun active{"active", 1, {{"hours", {0, 1, 2, 3, 4, 5}}, {"hours_in_app", {0, 1, 2, 2, 2, 3}}}};
  EXPECT_EQ(awaySpans(idle), (std::vector<std::pair<double, double>>{{1, 3}, {4, 5}}));
  EXPECT_EQ(awaySpans(active), (std::vector<std::pair<double, double>>{{2, 4}}));
  const std::vector<ChartFile> charts = chartsOf({Tuning{"", {idle, active}, {}, {}}});
  ASSERT_FALSE(charts.empty());
  // The shaded part is where the lines' away spans overlap: 1 to 3 and 2 to 4 share 2 to 3, while
  // 4 to 5 has no share in 2 to 4.
  EXPECT_EQ(charts.front().chart.shaded, (std::vector<std::pair<double, double>>{{2, 3}}));
}

// The reference points into `charts`, so the caller must keep that vector alive. A missing chart
// is recorded as a failure and an empty chart returned, which the callers' size assertions then
// stop on.
const Chart& chartNamed(const std::vector<ChartFile>& charts, const std::string& file) {
  for (const ChartFile& c : charts)
    if (c.file == file) return c.chart;
  ADD_FAILURE() << "no " << file;
  static const Chart kNone;
  return kNone;
}

// events.csv as a run writes it (a perk's name may hold a comma), read back
// into the event plots: each event on its kind's lane, and the minutes from
// each purchase to the next; only the policy's first seed is drawn.
TEST(SimPlots, TheEventPlotsShowEachEventOnItsLaneAndTheWaitsBetweenPurchases) {
  std::istringstream csv(
      "policy,seed,hours,hours_in_app,kind,what,amount\n"
      "idle,3,1,0.1,purchase,pick 0,10\n"
      "idle,3,1.25,0.1,smelt,Stone,4\n"
      "idle,3,1.5,0.2,purchase,\"perk a, b\",1\n"
      "idle,3,3,0.3,purchase,auto-miner 1,2500\n"
      "idle,4,0.5,0.1,purchase,pick 0,10\n");
  std::string error;
  const std::vector<EventRow> events = readEventsCsv(csv, error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[2].event.what, "perk a, b");
  EXPECT_DOUBLE_EQ(events[3].event.amount, 2500);

  // The seed matches the events of seed 3, so the purchase of seed 4 at 0.5 h must appear in
  // neither plot.
  SampleRun run{"idle", 3, {{"hours", {0, 4}}, {"depth", {0, 1}}}};
  const std::vector<ChartFile> charts = chartsOf({Tuning{"", {run}, {}, events}});
  const Chart& timeline = chartNamed(charts, "events.svg");
  ASSERT_EQ(timeline.series.size(), 1u);
  ASSERT_GE(timeline.lanes.size(), 2u);
  EXPECT_EQ(timeline.lanes[0], "purchase");
  EXPECT_EQ(timeline.lanes[1], "smelt");
  // The points come lane by lane, not by time: the three purchases on lane 0, then the smelt of
  // 1.25 h on lane 1.
  EXPECT_EQ(timeline.series[0].points,
            (std::vector<std::pair<double, double>>{{1, 0}, {1.5, 0}, {3, 0}, {1.25, 1}}));
  const Chart& waits = chartNamed(charts, "time_to_next_purchase.svg");
  ASSERT_EQ(waits.series.size(), 1u);
  // Each wait is placed at the purchase that starts it: 1 h to 1.5 h is 30 minutes, 1.5 h to 3 h
  // is 90. The last purchase has no next one, so three purchases give two points, and the smelt
  // between them does not count.
  EXPECT_EQ(waits.series[0].points, (std::vector<std::pair<double, double>>{{1, 30}, {1.5, 90}}));
  EXPECT_TRUE(chartsOf({Tuning{"", {run}, {}, {}}}).size() < charts.size()) << "no events, no event plots";
}

// The band runs from the 10th to the 90th percentile, at position p * (n - 1) of the sorted
// values. For 1 to 5 the low end is at 0.4, so 1.4, and the high end at 3.6, so 4.6. Where a
// position falls between a time and a "never", the result is "never": 1, 2, never, never has its
// median at 1.5.
TEST(SimSeeds, PercentilesInterpolateAndTimesNeverReachedSortLast) {
  const struct {
    std::vector<double> values;
    double low, median, high;  // -1: never
    std::size_t reached;
    const char* cell;
  } cases[] = {
      {{3}, 3, 3, 3, 1, "3.00 h"},
      {{5, 1, 3, 2, 4}, 1.4, 3, 4.6, 5, "3.00 h (1.40 h to 4.60 h)"},
      {{2, 2, 2}, 2, 2, 2, 3, "2.00 h"},
      {{1, 2, -1, -1}, 1.3, -1, -1, 2, "not reached (1.30 h to not reached; 2 of 4 reached)"},
      {{4, 1, 2, -1, 3}, 1.4, 3, -1, 4, "3.00 h (1.40 h to not reached; 4 of 5 reached)"},
      {{-1, -1}, -1, -1, -1, 0, "not reached"},
  };
  for (const auto& c : cases) {
    const Spread s = spreadOf(c.values);
    SCOPED_TRACE(c.cell);
    EXPECT_NEAR(s.low, c.low, 1e-12);
    EXPECT_NEAR(s.median, c.median, 1e-12);
    EXPECT_NEAR(s.high, c.high, 1e-12);
    EXPECT_EQ(s.reached, c.reached);
    EXPECT_EQ(s.count, c.values.size());
    // The cell drops the band when all values are equal or none was reached, and gives the "n of m
    // reached" count when some were reached and some not.
    EXPECT_EQ(hoursCell(s), c.cell);
  }
}

// Five seeds of one policy, reaching 100 m after 1 to 5 hours, one of them
// never reaching smelter level 2.
TEST(SimSeeds, TheReportsMilestoneTableShowsTheMedianAndTheBand) {
  std::vector<RunResult> runs;
  for (int seed = 1; seed <= 5; ++seed) {
    RunResult r;
    r.policy = "casual";
    r.seed = static_cast<uint64_t>(seed);
    // The times fall as the seed rises (5 h for seed 1, 1 h for seed 5), so the table is right
    // only if the values are sorted first.
    r.depthBands = {{"100 m", 100, static_cast<double>(6 - seed)}};
    // The values are 0.5, 1, never, 2 and 2.5 h. Sorted with "never" last, the low end is 0.5 +
    // 0.4 * 0.5 = 0.7, the median 2, and the high end falls between 2.5 and "never".
    r.smelterLevels = {{"smelter level 2", 2, seed == 3 ? -1 : 0.5 * seed}};
    runs.push_back(r);
  }
  RunOptions options;
  std::ostringstream out;
  writeReport(out, runs, options, RunHeader{"deepore sim --seeds 5", "/data", {{"settings.json", "00ff"}}});
  const std::string report = out.str();
  EXPECT_NE(report.find("| 100 m | 3.00 h (1.40 h to 4.60 h) |"), std::string::npos) << report;
  EXPECT_NE(report.find("| smelter level 2 | 2.00 h (0.70 h to not reached; 4 of 5 reached) |"), std::string::npos)
      << report;
  EXPECT_NE(report.find("5 seeds (1 to 5)"), std::string::npos);
  EXPECT_NE(report.find("- read: `settings.json` fnv1a64 00ff"), std::string::npos);
}

// ------------------------------------------------------------ whole command

std::string readAll(const fs::path& path) {
  // Binary mode keeps line ends as written, so comparisons are of the files' bytes. A file that
  // cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs the command in this process as if typed in a shell, and returns its exit status.
int sim(std::vector<std::string> args) {
  args.insert(args.begin(), {"deepore", "sim"});
  std::vector<char*> argv;
  // argv points into the strings of `args`, which must not be changed or moved from here on.
  for (std::string& a : args) argv.push_back(a.data());
  return runCommand(static_cast<int>(argv.size()), argv.data(), DEEPORE_TEST_DATA);
}

// Clears what an earlier run left, but does not create the folder. A name used twice would wipe
// the first user's files.
fs::path freshFolder(const std::string& name) {
  const fs::path dir = fs::path(testing::TempDir()) / ("deepore_sim_" + name);
  fs::remove_all(dir);
  return dir;
}

// Every file of the folder; report.md without its command line, which names
// the jobs and the folder as they were given.
std::map<std::string, std::string> outputsOf(const fs::path& dir) {
  // The map sorts by file name, because the order of a directory listing is unspecified.
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string text = readAll(entry.path());
    if (entry.path().filename() == "report.md") text = std::regex_replace(text, std::regex("- command: `[^\n]*\n"), "");
    files[entry.path().filename().string()] = text;
  }
  return files;
}

TEST(SimSeeds, TheOutputsAreTheSameWhateverTheNumberOfJobs) {
  const fs::path one = freshFolder("jobs1"), three = freshFolder("jobs3");
  // Three seeds counted from 4, so 4, 5 and 6.
  const std::vector<std::string> common = {"--hours", "0.1", "--seeds", "3", "--seed", "4", "--away", "0"};
  std::vector<std::string> a = common, b = common;
  a.insert(a.end(), {"--jobs", "1", "--out", one.string()});
  b.insert(b.end(), {"--jobs", "3", "--out", three.string()});
  ASSERT_EQ(sim(a), 0);
  ASSERT_EQ(sim(b), 0);
  const auto first = outputsOf(one), second = outputsOf(three);
  EXPECT_GE(first.size(), 8u);
  for (const char* name : {"sim.csv", "milestones.csv", "report.md", "depth.svg"}) EXPECT_TRUE(first.count(name)) << name;
  // Compares the sets of file names as well as the contents, so a file written by one run alone
  // also fails.
  EXPECT_EQ(first, second);
  // Three seeds of three policies, each a row per sample.
  const std::string csv = first.at("sim.csv");
  // The leading line break ties the match to the start of a row.
  for (const char* row : {"\nidle,4,", "\nidle,6,", "\nactive,5,", "\ncasual,6,"})
    EXPECT_NE(csv.find(row), std::string::npos) << row;
}

// The runs of `args` played again into `other` on a copy of the shipped data
// (in `data`) that `edit` changed, compared with `run` into `diff`: the
// comparison's text.
std::string comparedOnChangedData(const std::vector<std::string>& args, const fs::path& run, const fs::path& data,
                                  const fs::path& other, const fs::path& diff,
                                  const std::function<void(const fs::path&)>& edit) {
  // Copying to a folder that does not exist yet creates it, so the shipped data itself is never
  // edited.
  fs::copy(DEEPORE_TEST_DATA, data, fs::copy_options::recursive);
  edit(data);
  std::vector<std::string> b = args;
  // `args` must be those that `run` was played with, so that the data folder is what sets the two
  // runs apart.
  b.insert(b.end(), {"--out", other.string(), "--data", data.string()});
  // EXPECT instead of ASSERT, because ASSERT returns without a value and this function returns a
  // string.
  EXPECT_EQ(sim(b), 0);
  EXPECT_EQ(runCompare({run.string(), other.string(), "--out", diff.string()}), 0);
  return readAll(diff / "compare.md");
}

TEST(SimCompare, ARunComparedWithItselfShowsNoDifferenceAndOtherDataFilesAreNamed) {
  const fs::path run = freshFolder("run"), same = freshFolder("same"), data = freshFolder("data"),
                 other = freshFolder("other"), diff = freshFolder("diff");
  const std::vector<std::string> args = {"--hours", "0.05", "--policy", "active", "--seeds", "2", "--away", "0"};
  std::vector<std::string> a = args;
  a.insert(a.end(), {"--out", run.string()});
  ASSERT_EQ(sim(a), 0);
  ASSERT_EQ(runCompare({run.string(), run.string(), "--out", same.string()}), 0);
  const std::string itself = readAll(same / "compare.md");
  EXPECT_NE(itself.find("No difference"), std::string::npos) << itself;
  EXPECT_NE(itself.find("The same files, with the same contents."), std::string::npos) << itself;
  // A moved milestone would show as a table cell that starts with a signed number.
  EXPECT_FALSE(std::regex_search(itself, std::regex("\\| [+-][0-9]"))) << "no milestone moved";
  EXPECT_TRUE(std::regex_search(itself, std::regex("\\| 100 m \\| [^|]+ \\| [^|]+ \\| no difference \\|")));
  for (const char* plot : {"depth.svg", "level.svg", "tap_power.svg", "money.svg", "smelter.svg"})
    EXPECT_TRUE(fs::exists(same / plot)) << plot;

  // The same game on a copy of the data whose settings file gained a blank
  // line: the same samples, but the files differ, and compare says which.
  const std::string changed = comparedOnChangedData(args, run, data, other, diff, [](const fs::path& copy) {
    // White space after the JSON value changes the file's hash but not what is parsed from it.
    std::ofstream(copy / "settings.json", std::ios::app) << "\n";
  });
  EXPECT_EQ(changed.find("No difference"), std::string::npos) << changed;
  EXPECT_NE(changed.find("- settings.json: differs"), std::string::npos) << changed;
  // The played games match byte for byte, so the difference reported above comes from the data
  // file alone.
  EXPECT_EQ(readAll(run / "sim.csv"), readAll(other / "sim.csv"));

  // The exit status tells a wrong call (2) from a folder that cannot be compared (1).
  EXPECT_EQ(runCompare({run.string(), "--out", diff.string()}), 2) << "two folders are needed";
  EXPECT_EQ(runCompare({run.string(), (run / "missing").string(), "--out", diff.string()}), 1);
}

// Every rule table the game read is in the report's header, so a copy of the
// data with one table changed compares as differing in that table alone.
TEST(SimCompare, TheRuleTablesReadAreHashedAndAChangedOneIsNamed) {
  const fs::path run = freshFolder("rules_run"), data = freshFolder("rules_data"), other = freshFolder("rules_other"),
                 diff = freshFolder("rules_diff");
  const std::vector<std::string> args = {"--hours", "0.05", "--policy", "active", "--seeds", "1", "--away", "0"};
  std::vector<std::string> a = args;
  a.insert(a.end(), {"--out", run.string()});
  ASSERT_EQ(sim(a), 0);
  const std::string report = readAll(run / "report.md");
  // Checks that a hash is listed for each table, not what its value is.
  for (const std::string& file : ruleFiles())
    EXPECT_NE(report.find("- read: `" + file + "` fnv1a64 "), std::string::npos) << file;

  const std::string changed = comparedOnChangedData(args, run, data, other, diff, [](const fs::path& copy) {
    const fs::path miners = copy / "rules" / "auto_miners.json";
    std::string table = readAll(miners);
    const std::string price = "{\"price\": 2500,";
    // Stops here if the table's text no longer holds this price in this spelling, where replace
    // would throw. The ASSERT leaves the lambda and not the test, so the run and the comparison
    // still follow, on the unchanged table.
    ASSERT_NE(table.find(price), std::string::npos);
    table.replace(table.find(price), price.size(), "{\"price\": 2600,");
    std::ofstream(miners, std::ios::trunc) << table;
  });
  EXPECT_NE(changed.find("- rules/auto_miners.json: differs"), std::string::npos) << changed;
  // The lookahead skips the changed table, so a match means that some other file was reported as
  // differing.
  EXPECT_EQ(std::regex_search(changed, std::regex("- (?!rules/auto_miners.json)[^ \n]+: differs")), false) << changed;
}

}  // namespace
}  // namespace deepore::sim
