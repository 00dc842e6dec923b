/*
 * Carries out the sim command: it checks the options, loads the policies, plays every policy with
 * every seed and writes the tables, the report and the charts. parseOptions and policiesToPlay
 * return an empty string on success and a message otherwise, and runCommand turns these into exit
 * codes. One RunInputs is shared by all the runs and collects the hash of each file read, so the
 * report's header can be made only after they finish. The charts are drawn from the text of
 * sim.csv, not from the results in memory.
 */
#include "app/sim/sim_command.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/driver/text_parsers.h"
#include "app/sim/charts.h"
#include "app/sim/compare_command.h"
#include "app/sim/csv_writer.h"
#include "app/sim/milestones.h"
#include "app/sim/report.h"
#include "app/sim/run_inputs.h"
#include "app/sim/seed_runs.h"

namespace deepore::sim {
namespace {

// Both bounds are included, and infinities and NaN are refused. A number out of range is still
// left in `out`, so the caller has to give up when this returns false.
bool number(const std::string& text, double low, double high, double& out) {
  return drive::parseNumber(text, out) && std::isfinite(out) && out >= low && out <= high;
}

// A policy named by a shipped file, or a file of one.
bool namesAFile(const std::string& policy) {
  // The length test matters for more than a bare ".json": for a four-letter name size() - 5 wraps
  // round to npos, which is also what rfind returns when it finds nothing, so such a name would
  // pass as a file.
  return policy.find('/') != std::string::npos || (policy.size() > 5 && policy.rfind(".json") == policy.size() - 5);
}

// The policies to play: every shipped one, one of them, or the file given.
std::string policiesToPlay(const CommandOptions& o, std::vector<Policy>& out) {
  // A given file is read without looking at the shipped policies, so it works even if the data
  // folder has none.
  if (namesAFile(o.policy)) {
    out.resize(1);
    return readPolicy(o.policy, out[0]);
  }
  std::vector<Policy> shipped;
  // All shipped policies are loaded even when one is asked for by name, so an error in any of them
  // stops the command.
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
    // Collected along the way for the message below, which is reached only when no name matched
    // and the list is complete.
    names += (names.empty() ? "" : ", ") + p.name;
  }
  return "--policy is all, a policy file or one of " + names + ", not " + o.policy;
}

// The policy files played, noted with the data files the runs read.
void notePolicyFiles(const CommandOptions& o, const std::vector<Policy>& policies, const RunInputs& inputs) {
  // A shipped policy is noted by its path relative to the data folder, like the other files there,
  // and a given file as it was typed. The shipped path is built from the policy's name, so the
  // name and the file name must agree.
  for (const Policy& p : policies) {
    const std::string path = namesAFile(o.policy) ? o.policy : "policies/" + p.name + ".json";
    // Opened in binary so that the hash is of the bytes on disk.
    std::ifstream in(namesAFile(o.policy) ? std::filesystem::path(path) : std::filesystem::path(o.dataDir) / path,
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    inputs.note(path, text.str());
  }
}

// Redraws one line: the carriage return goes back to its start, and the fixed widths make the new
// text cover the old. A share of 0.5 gives 20 # signs, 20 dots and 50%. `done` must lie between 0
// and 1, as beyond that one of the two lengths would be negative.
void progressBar(const std::string& what, double done) {
  const int width = 40, filled = static_cast<int>(done * width);
  std::fprintf(stderr, "\r%-9s [%s%s] %3d%%", what.c_str(), std::string(filled, '#').c_str(),
               std::string(width - filled, '.').c_str(), static_cast<int>(done * 100));
  // Ends the line once everything is done, so that the next message starts on a fresh one.
  if (done >= 1) std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace

// Ranges and defaults are plain text here, so a limit changed in parseOptions, such as 8760 hours
// or 256 jobs, has to be changed here as well. The policies and the chart names are filled in from
// the program.
std::string helpText(const std::string& dataDir) {
  std::vector<Policy> shipped;
  shippedPolicies(dataDir, shipped);  // the help lists what it finds
  std::string text =
      "deepore sim --hours H [--policy NAME|FILE] [--seed N] [--seeds N] [--jobs J] [--taps-per-second T]\n"
      "            [--away HOURS_PER_DAY] [--fps N] [--out DIR] [--data DIR]\n"
      "deepore sim compare A B --out DIR\n"
      "Plays a new game headless with a bot for H hours of game time and writes to DIR (default sim-out):\n"
      "  sim.csv        a row per policy and seed every 10 minutes of game time, whatever H: policy, seed,\n"
      "                 hours, hours_in_app, depth, level, tap power,\n"
      "                 money, perk points, raw and smelted stocks, and what each source brought since the\n"
      "                 previous row: income_taps and income_auto_miners in raw ore units (all ores together),\n"
      "                 income_smelter in smelted ore units, income_videos in money\n"
      "  events.csv     policy, seed, hours, hours_in_app, kind, what, amount: every purchase (amount: the price,\n"
      "                 in smelted ore of the pick's ore, perk points, raw ore of the smelter's ore, or money),\n"
      "                 smelt (the ore; smelted units got), level (perk points granted), rank (the rank name;\n"
      "                 the level), video (the bonus; money got) and auto-miner payout (raw ore units)\n"
      "  purchases.csv  every purchase with its price and the game hours and hours in the app since the one\n"
      "                 before (the first: since the start)\n"
      "  milestones.csv when each policy and seed first reached each depth band, smelter level and level\n"
      "  plots          " + chartFileNames() + ":\n"
      "                 a line per policy (the median over the seeds, with their 10th to 90th percentile shaded),\n"
      "                 the depth bands and levels to reach as dotted lines, the time every line spent away from\n"
      "                 the app shaded grey; log scales label each tick with the value drawn at its height; the\n"
      "                 last two show the events of each policy's first seed\n"
      "  report.md      the command line, the data folder and a hash of every data and policy file read; times\n"
      "                 to each depth band, smelter level and level 10, 30, 60, 93; each pick's debut; the\n"
      "                 stalls; the payback time of every purchase, in hours in the app (its section says how it\n"
      "                 is reckoned)\n"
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
      "  --seeds N            plays the seeds N from --seed on, 1 to 100 (default 1); the report's figures are\n"
      "                       then their medians with the 10th to 90th percentile in brackets\n"
      "  --jobs J             plays at most J runs at once, 1 to 256 (default: one per core this process may\n"
      "                       use); the outputs are the same whatever J\n"
      "  --taps-per-second T  taps while in the app, 0 to 60 (default: the policy's)\n"
      "  --away H             hours away from the app each day, 0 to 24 (default 8)\n"
      "  --fps N              frames a second in the app, 1 to 120 (default 10; the page runs at 60)\n"
      "  --out DIR            output folder, made if missing (default sim-out)\n"
      "  --data DIR           the game's data folder (default: the one next to the binary)\n"
      "`deepore sim compare --help` tells how two runs' outputs are compared.\n"
      "A progress bar goes to standard error when it is a terminal. Exits 0 when done, 2 on bad options.\n";
  return text;
}

// Counts the cores this process is allowed to use, which can be fewer than the machine has: pinned
// to 4 of 16 cores, it gives 4. If the system does not tell, the thread library is asked, and its
// answer of 0 for "unknown" becomes 1.
unsigned coresAvailable() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return static_cast<unsigned>(CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

// Stops at the first bad option, with `o` filled in only up to there, so its fields must not be
// used after an error. An option given twice keeps its last value.
std::string parseOptions(const std::vector<std::string>& args, CommandOptions& o) {
  bool hoursGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Returns at once, so help works without --hours and ignores whatever follows. A --data
      // given before it is already stored, and the help then lists that folder's policies.
      o.help = true;
      return {};
    }
    static const char* const kTakingValues[] = {"--hours", "--policy", "--seed", "--seeds", "--jobs",
                                                "--taps-per-second", "--away", "--fps", "--out", "--data"};
    // The name is checked before its value is looked for, so a mistyped option at the end is
    // reported as unknown and not as lacking a value.
    if (std::find(std::begin(kTakingValues), std::end(kTakingValues), arg) == std::end(kTakingValues))
      return "unknown option " + arg;
    if (i + 1 >= args.size()) return arg + " needs a value";
    // Takes the next argument whatever it looks like, so in "--seed -5" the -5 gets to the range
    // check and is not read as an option. The index moves on here and again in the loop.
    const std::string& value = args[++i];
    long long whole = 0;
    if (arg == "--hours") {
      // The bounds of number are inclusive, so a tiny lower bound stands for "above 0".
      if (!number(value, 1e-9, 8760, o.hours)) return "--hours needs game hours above 0 and at most 8760, not " + value;
      hoursGiven = true;
    } else if (arg == "--policy") {
      if (value.empty()) return "--policy needs all, a policy's name or a policy file";
      o.policy = value;
    } else if (arg == "--seed") {
      if (!drive::parseInteger(value, 0, INT64_MAX, whole)) return "--seed needs a whole number of 0 or more";
      o.seed = static_cast<uint64_t>(whole);
    } else if (arg == "--seeds") {
      // Every run's samples and events stay in memory until the tables are written: a
      // month of the active player holds some 5 MB.
      if (!drive::parseInteger(value, 1, 100, whole)) return "--seeds needs a whole number from 1 to 100, not " + value;
      o.seeds = static_cast<int>(whole);
    } else if (arg == "--jobs") {
      if (!drive::parseInteger(value, 1, 256, whole)) return "--jobs needs a whole number from 1 to 256, not " + value;
      o.jobs = static_cast<unsigned>(whole);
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
      // Reached only by a name listed in kTakingValues that has no branch of its own above.
      return "unknown option " + arg;
    }
  }
  // A flag rather than a test of the value, so it does not depend on what default the field has.
  if (!hoursGiven) return "--hours is required";
  // A shipped policy is known by its file, wherever --data stood.
  if (o.policy != "all" && !namesAFile(o.policy) &&
      !std::filesystem::is_regular_file(std::filesystem::path(o.dataDir) / "policies" / (o.policy + ".json")))
    return "--policy is all, a policy file or a policy shipped in " + o.dataDir + "/policies, not " + o.policy;
  return {};
}

// Expects argv[1] to be the sim command itself, so the options start at argv[2] and argc must be
// at least 2. Returns 0 on success or help, 2 on bad options or policies, and 1 when a run or the
// output fails.
int runCommand(int argc, char** argv, const std::string& defaultDataDir) {
  // "compare" counts only straight after the command; it has options of its own and shares nothing
  // with the code below.
  if (argc > 2 && std::string(argv[2]) == "compare") return runCompare(std::vector<std::string>(argv + 3, argv + argc));
  CommandOptions o;
  // Set before parsing, so that --data can replace it and both the help and the policy check see
  // the folder in force.
  o.dataDir = defaultDataDir;
  const std::string error = parseOptions(std::vector<std::string>(argv + 2, argv + argc), o);
  if (o.help) {
    std::fputs(helpText(o.dataDir).c_str(), stdout);
    return 0;
  }
  std::vector<Policy> policies;
  // Policies are read only once the options are good, so at most one of the two messages has text
  // and joining them below prints that one.
  const std::string policyError = error.empty() ? policiesToPlay(o, policies) : "";
  if (!error.empty() || !policyError.empty()) {
    std::fprintf(stderr, "deepore sim: %s\nSee deepore sim --help.\n", (error + policyError).c_str());
    return 2;
  }
  std::error_code made;
  // Made before the runs, so that an impossible folder is reported at once and not after a long
  // simulation. A folder that exists already is no error.
  std::filesystem::create_directories(o.outDir, made);
  if (made) {
    std::fprintf(stderr, "deepore sim: cannot make %s: %s\n", o.outDir.c_str(), made.message().c_str());
    return 1;
  }
  const RunInputs inputs(o.dataDir);
  notePolicyFiles(o, policies, inputs);
  RunOptions run;
  run.hours = o.hours;
  run.tapsPerSecond = o.tapsPerSecond;
  run.awayHoursPerDay = o.awayHoursPerDay;
  // Turns frames a second into the length of a frame: 10 gives 0.1 s. The option's lower limit of
  // 1 rules out a division by zero.
  run.frameSeconds = 1 / o.fps;
  run.dataDir = o.dataDir;
  // Every planned run gets this pointer, so `inputs` must live until runAll returns.
  run.files = &inputs;
  std::vector<PlannedRun> plan;
  // Policy by policy with rising seeds, the order that the report's grouping and its "seeds from N
  // to M" rely on: --seed 5 --seeds 3 plays 5, 6 and 7 for each policy. The plan points into
  // `policies`, which must not change from here on.
  for (const Policy& policy : policies) {
    for (int s = 0; s < o.seeds; ++s) {
      run.seed = o.seed + static_cast<uint64_t>(s);
      plan.push_back({&policy, run});
    }
  }
  std::function<void(double)> bar;
  // Left empty when standard error is not a terminal, so a log gets no redrawn lines; runAll then
  // skips its reporting altogether.
  if (isatty(STDERR_FILENO))
    bar = [runs = std::to_string(plan.size()) + (plan.size() == 1 ? " run" : " runs")](double done) {
      progressBar(runs, done);
    };
  const auto started = std::chrono::steady_clock::now();
  std::string why;
  // A job count of 0 means that none was given, since the option itself accepts no less than 1.
  const std::vector<RunResult> runs = runAll(plan, o.jobs ? o.jobs : coresAvailable(), why, bar);
  // One run that could not start ends the command before any table is written, even if the others
  // were played to the end.
  if (!why.empty()) {
    std::fprintf(stderr, "deepore sim: %s\n", why.c_str());
    return 1;
  }
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  int64_t frames = 0;
  for (const RunResult& r : runs) frames += r.counts.frames;

  const std::filesystem::path out(o.outDir);
  // Kept in memory because it is used twice: written to sim.csv here and parsed again for the
  // charts below.
  std::ostringstream csvText;
  writeCsv(csvText, runs);
  const std::vector<MilestoneRow> milestones = milestoneRows(runs);
  std::ofstream csv(out / "sim.csv", std::ios::binary);
  csv << csvText.str();
  std::ofstream events(out / "events.csv", std::ios::binary);
  writeEventsCsv(events, runs);
  std::ofstream purchases(out / "purchases.csv", std::ios::binary);
  writePurchasesCsv(purchases, runs);
  std::ofstream milestonesCsv(out / "milestones.csv", std::ios::binary);
  writeMilestonesCsv(milestonesCsv, milestones);
  // The hashes are taken after the runs, as a file is noted only when it is read. The folder is
  // made absolute, so the header says the same from whatever directory the command was started.
  RunHeader header{commandLine(argc, argv), std::filesystem::absolute(o.dataDir).lexically_normal().string(),
                   inputs.hashes()};
  std::ofstream report(out / "report.md", std::ios::binary);
  // `run` still holds the last seed of the loop. writeReport takes only the hours, the time away
  // and the frame length from it, which are the same for all the runs, and reads the seeds from
  // the results.
  writeReport(report, runs, run, header);
  // The plots are drawn from sim.csv as written, as `sim compare` draws them.
  std::istringstream csvIn(csvText.str());
  std::string unread;
  Tuning tuning{"", readSimCsv(csvIn, unread), milestones, eventRows(runs)};
  // The charts come last in the chain, so they are drawn only if the streams are still good and
  // the CSV text could be read back. Any failure gives the same message and exit code 1.
  const bool written = static_cast<bool>(csv) && static_cast<bool>(events) && static_cast<bool>(purchases) &&
                       static_cast<bool>(milestonesCsv) && static_cast<bool>(report) && unread.empty() &&
                       writeCharts(o.outDir, {tuning});
  if (!written) {
    std::fprintf(stderr, "deepore sim: cannot write into %s\n", o.outDir.c_str());
    return 1;
  }
  // Goes to standard error like the other messages of a run; only the help is printed to standard
  // output. The rate is 0 if no time was measured, to avoid dividing by zero.
  std::fprintf(stderr, "deepore sim: %lld frames in %.1f s (%.0f frames/s); wrote %s\n", static_cast<long long>(frames),
               wall, wall > 0 ? frames / wall : 0.0, o.outDir.c_str());
  return 0;
}

}  // namespace deepore::sim
