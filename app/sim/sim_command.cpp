#include "app/sim/sim_command.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/driver/text_parsers.h"
#include "app/sim/csv_writer.h"
#include "app/sim/report.h"
#include "app/sim/sim_run.h"
#include "app/sim/svg_plot.h"

namespace deepore::sim {
namespace {

bool number(const std::string& text, double low, double high, double& out) {
  return drive::parseNumber(text, out) && std::isfinite(out) && out >= low && out <= high;
}

// A policy named by a shipped file, or a file of one.
bool namesAFile(const std::string& policy) {
  return policy.find('/') != std::string::npos || (policy.size() > 5 && policy.rfind(".json") == policy.size() - 5);
}

// The policies to play: every shipped one, one of them, or the file given.
std::string policiesToPlay(const CommandOptions& o, std::vector<Policy>& out) {
  if (namesAFile(o.policy)) {
    out.resize(1);
    return readPolicy(o.policy, out[0]);
  }
  std::vector<Policy> shipped;
  if (std::string why = shippedPolicies(o.dataDir, shipped); !why.empty()) return why;
  if (o.policy == "all") {
    out = std::move(shipped);
    return {};
  }
  std::string names;
  for (const Policy& p : shipped) {
    if (p.name == o.policy) {
      out = {p};
      return {};
    }
    names += (names.empty() ? "" : ", ") + p.name;
  }
  return "--policy is all, a policy file or one of " + names + ", not " + o.policy;
}

void progressBar(const std::string& policy, double done) {
  const int width = 40, filled = static_cast<int>(done * width);
  std::fprintf(stderr, "\r%-7s [%s%s] %3d%%", policy.c_str(), std::string(filled, '#').c_str(),
               std::string(width - filled, '.').c_str(), static_cast<int>(done * 100));
  if (done >= 1) std::fputc('\n', stderr);
  std::fflush(stderr);
}

bool writeFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

Chart chartOf(const std::vector<RunResult>& runs, const char* title, const char* yLabel, bool logY,
              double (*value)(const Sample&)) {
  Chart chart{title, "game hours", yLabel, logY, {}};
  for (const RunResult& run : runs) {
    Series s{run.policy, {}};
    for (const Sample& sample : run.samples) s.points.emplace_back(sample.hours, value(sample));
    chart.series.push_back(std::move(s));
  }
  return chart;
}

}  // namespace

std::string helpText(const std::string& dataDir) {
  std::vector<Policy> shipped;
  shippedPolicies(dataDir, shipped);  // the help lists what it finds
  std::string text =
      "deepore sim --hours H [--policy NAME|FILE] [--seed N] [--taps-per-second T] [--away HOURS_PER_DAY]\n"
      "            [--fps N] [--out DIR] [--data DIR]\n"
      "Plays a new game headless with a bot for H hours of game time and writes to DIR (default sim-out):\n"
      "  sim.csv        every 10 minutes of game time, whatever H: hours, hours_in_app, depth, level, tap power,\n"
      "                 money, perk points, raw and smelted stocks, and what each source brought since the\n"
      "                 previous row: income_taps and income_auto_miners in raw ore units (all ores together),\n"
      "                 income_smelter in smelted ore units, income_videos in money\n"
      "  events.csv     policy, seed, hours, hours_in_app, kind, what, amount: every purchase (amount: the price,\n"
      "                 in smelted ore of the pick's ore, perk points, raw ore of the smelter's ore, or money),\n"
      "                 smelt (the ore; smelted units got), level (perk points granted), rank (the rank name;\n"
      "                 the level), video (the bonus; money got) and auto-miner payout (raw ore units)\n"
      "  purchases.csv  every purchase with its price and the game hours and hours in the app since the one\n"
      "                 before (the first: since the start)\n"
      "  depth.svg, level.svg, tap_power.svg   one line per policy\n"
      "  report.md      times to each depth band, smelter level and level 10, 30, 60, 93; the stalls; the\n"
      "                 payback time of every purchase, in hours in the app (its section says how it is reckoned)\n"
      "The bot starts a new game as a player does (first scene, start screen, signed in), taps, buys every\n"
      "affordable pick, smelts the ore worth most to its picks, upgrades the smelter, buys and uses perks,\n"
      "saves for the auto-miner of its depth band when it is within reach, watches rewarded videos of 30 s\n"
      "and leaves the app between visits and for HOURS_PER_DAY each day (default 8).\n"
      "Options:\n"
      "  --hours H            game hours per policy, above 0, at most 8760\n"
      "  --policy NAME|FILE   all (default: every shipped policy), a policy file (a path, or a name ending\n"
      "                       in .json), or one shipped in DATA/policies:\n";
  for (const Policy& p : shipped) text += "                         " + p.name + ": " + p.summary() + "\n";
  text +=
      "                       A policy file is a JSON object with sessionEveryHours (from waking up, while awake),\n"
      "                       sessionMinutes (as long or longer: in the app whenever awake), tapsPerSecond,\n"
      "                       manageEverySeconds, watchesVideos, videoEveryMinutes, minerVideos (videos it will\n"
      "                       watch to afford an auto-miner) and perkOrder (pick, forge and experience, the first\n"
      "                       bought first); a missing or out-of-range field is refused with its name.\n";
  text +=
      "  --seed N             the game's random seed (default 1); the same seed gives the same result\n"
      "  --taps-per-second T  taps while in the app, 0 to 60 (default: the policy's)\n"
      "  --away H             hours away from the app each day, 0 to 24 (default 8)\n"
      "  --fps N              frames a second in the app, 1 to 120 (default 10; the page runs at 60)\n"
      "  --out DIR            output folder, made if missing (default sim-out)\n"
      "  --data DIR           the game's data folder (default: the one next to the binary)\n"
      "A progress bar goes to standard error when it is a terminal. Exits 0 when done, 2 on bad options.\n";
  return text;
}

std::string parseOptions(const std::vector<std::string>& args, CommandOptions& o) {
  bool hoursGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      o.help = true;
      return {};
    }
    static const char* const kTakingValues[] = {"--hours", "--policy", "--seed", "--taps-per-second",
                                                "--away", "--fps", "--out", "--data"};
    if (std::find(std::begin(kTakingValues), std::end(kTakingValues), arg) == std::end(kTakingValues))
      return "unknown option " + arg;
    if (i + 1 >= args.size()) return arg + " needs a value";
    const std::string& value = args[++i];
    if (arg == "--hours") {
      if (!number(value, 1e-9, 8760, o.hours)) return "--hours needs game hours above 0 and at most 8760, not " + value;
      hoursGiven = true;
    } else if (arg == "--policy") {
      if (value.empty()) return "--policy needs all, a policy's name or a policy file";
      o.policy = value;
    } else if (arg == "--seed") {
      long long seed = 0;
      if (!drive::parseInteger(value, 0, INT64_MAX, seed)) return "--seed needs a whole number of 0 or more";
      o.seed = static_cast<uint64_t>(seed);
    } else if (arg == "--taps-per-second") {
      if (!number(value, 0, 60, o.tapsPerSecond)) return "--taps-per-second needs a number from 0 to 60, not " + value;
    } else if (arg == "--away") {
      if (!number(value, 0, 24, o.awayHoursPerDay)) return "--away needs hours from 0 to 24, not " + value;
    } else if (arg == "--fps") {
      if (!number(value, 1, 120, o.fps)) return "--fps needs frames a second from 1 to 120, not " + value;
    } else if (arg == "--out") {
      if (value.empty()) return "--out needs a folder";
      o.outDir = value;
    } else if (arg == "--data") {
      o.dataDir = value;
    } else {
      return "unknown option " + arg;
    }
  }
  if (!hoursGiven) return "--hours is required";
  // A shipped policy is known by its file, wherever --data stood.
  if (o.policy != "all" && !namesAFile(o.policy) &&
      !std::filesystem::is_regular_file(std::filesystem::path(o.dataDir) / "policies" / (o.policy + ".json")))
    return "--policy is all, a policy file or a policy shipped in " + o.dataDir + "/policies, not " + o.policy;
  return {};
}

int runCommand(int argc, char** argv, const std::string& defaultDataDir) {
  CommandOptions o;
  o.dataDir = defaultDataDir;
  const std::string error = parseOptions(std::vector<std::string>(argv + 2, argv + argc), o);
  if (o.help) {
    std::fputs(helpText(o.dataDir).c_str(), stdout);
    return 0;
  }
  std::vector<Policy> policies;
  const std::string policyError = error.empty() ? policiesToPlay(o, policies) : "";
  if (!error.empty() || !policyError.empty()) {
    std::fprintf(stderr, "deepore sim: %s\nSee deepore sim --help.\n", (error + policyError).c_str());
    return 2;
  }
  std::error_code made;
  std::filesystem::create_directories(o.outDir, made);
  if (made) {
    std::fprintf(stderr, "deepore sim: cannot make %s: %s\n", o.outDir.c_str(), made.message().c_str());
    return 1;
  }
  RunOptions run;
  run.hours = o.hours;
  run.seed = o.seed;
  run.tapsPerSecond = o.tapsPerSecond;
  run.awayHoursPerDay = o.awayHoursPerDay;
  run.frameSeconds = 1 / o.fps;
  run.dataDir = o.dataDir;
  const bool bar = isatty(STDERR_FILENO);
  std::vector<RunResult> runs;
  const auto started = std::chrono::steady_clock::now();
  for (const Policy& policy : policies) {
    if (bar) run.progress = [&policy](double done) { progressBar(policy.name, done); };
    std::string why;
    runs.push_back(runPolicy(policy, run, why));
    if (!why.empty()) {
      std::fprintf(stderr, "deepore sim: %s\n", why.c_str());
      return 1;
    }
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  int64_t frames = 0;
  for (const RunResult& r : runs) frames += r.counts.frames;

  const std::filesystem::path out(o.outDir);
  std::ofstream csv(out / "sim.csv", std::ios::binary);
  writeCsv(csv, runs);
  std::ofstream events(out / "events.csv", std::ios::binary);
  writeEventsCsv(events, runs);
  std::ofstream purchases(out / "purchases.csv", std::ios::binary);
  writePurchasesCsv(purchases, runs);
  std::ofstream report(out / "report.md", std::ios::binary);
  writeReport(report, runs, run);
  const bool written =
      static_cast<bool>(csv) && static_cast<bool>(events) && static_cast<bool>(purchases) && static_cast<bool>(report) &&
      writeFile(out / "depth.svg", svgChart(chartOf(runs, "Depth over time", "depth (m)", true,
                                                    [](const Sample& s) { return s.depth; }))) &&
      writeFile(out / "level.svg", svgChart(chartOf(runs, "Level over time", "level", false,
                                                    [](const Sample& s) { return double(s.level); }))) &&
      writeFile(out / "tap_power.svg", svgChart(chartOf(runs, "Tap power from picks over time (timed boosts left out)",
                                                        "tap power", true,
                                                        [](const Sample& s) { return s.pickPower; })));
  if (!written) {
    std::fprintf(stderr, "deepore sim: cannot write into %s\n", o.outDir.c_str());
    return 1;
  }
  std::fprintf(stderr, "deepore sim: %lld frames in %.1f s (%.0f frames/s); wrote %s\n", static_cast<long long>(frames),
               wall, wall > 0 ? frames / wall : 0.0, o.outDir.c_str());
  return 0;
}

}  // namespace deepore::sim
