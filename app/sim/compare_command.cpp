/*
 * Reads what two runs left in their folders and writes a Markdown comparison with both runs'
 * charts beside it. runCompare parses the arguments, fills one RunOutputs per side through
 * readRunOutputs, then passes both to writeComparison and their tunings to writeCharts. The raw
 * text of the samples and milestones is kept next to the parsed rows: the text decides whether the
 * runs are equal, the rows feed the tables. The tables sum up a policy's seeds as a Spread, with A
 * as the base of the differences.
 */
#include "app/sim/compare_command.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "app/sim/spread.h"

namespace deepore::sim {
namespace {

// Returns false only when the file cannot be opened, leaving text alone; an empty file gives true
// and an empty text. Binary mode keeps the bytes as they are for the equality test in
// writeComparison.
bool readWhole(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

std::string signedHours(double h) {
  char text[48];
  std::snprintf(text, sizeof text, "%+.2f h", h);
  return text;
}

// B against A, by the medians over the seeds.
std::string difference(const Spread& a, const Spread& b) {
  // Has to come before the checks for a negative median, so that a milestone neither run reached
  // counts as equal. Equal medians with another low, high or reached count still go on, and print
  // as +0.00 h when the median is not negative.
  if (a.median == b.median && a.low == b.low && a.high == b.high && a.reached == b.reached) return "no difference";
  if (a.median < 0) return "only B reaches it";
  if (b.median < 0) return "only A reaches it";
  std::string text = signedHours(b.median - a.median);
  // A median of zero hours would divide by zero, so it gets no percentage. A at 4 h and B at 5 h
  // gives "+1.00 h (+25 %)".
  if (a.median > 0) {
    char share[32];
    std::snprintf(share, sizeof share, " (%+.0f %%)", 100 * (b.median - a.median) / a.median);
    text += share;
  }
  return text;
}

void headerLines(std::ostream& out, const RunOutputs& run, const char* name) {
  out << "\n## " << name << ": " << run.folder << "\n\n";
  if (run.hasHeader) writeHeader(out, run.header);
  else out << "report.md holds no header: its command line and data files are not known.\n";
}

// Which data files the two runs read differently, or only one of them read.
void dataFileLines(std::ostream& out, const RunOutputs& a, const RunOutputs& b) {
  out << "\n## Data files\n\n";
  if (!a.hasHeader || !b.hasHeader) {
    out << "Not known for both runs.\n";
    return;
  }
  bool any = false;
  // The pass over A finds files that B lacks or read with another hash; the pass over B looks only
  // for files A lacks, so a changed file is listed once.
  for (const auto& [path, hash] : a.header.hashes) {
    const auto other = b.header.hashes.find(path);
    if (other == b.header.hashes.end()) out << "- " << path << ": read by A only\n", any = true;
    else if (other->second != hash) out << "- " << path << ": differs (A " << hash << ", B " << other->second << ")\n", any = true;
  }
  for (const auto& [path, hash] : b.header.hashes)
    if (!a.header.hashes.count(path)) out << "- " << path << ": read by B only\n", any = true;
  if (!any) out << "The same files, with the same contents.\n";
}

// The policies of both runs, in order of first appearance.
std::vector<std::string> bothPolicies(const Tuning& a, const Tuning& b) {
  std::vector<std::string> out;
  for (const Tuning* t : {&a, &b})
    for (const SampleRun& run : t->runs)
      if (std::find(out.begin(), out.end(), run.policy) == out.end()) out.push_back(run.policy);
  return out;
}

// Each seed's last sample of a column.
Spread finalOf(const Tuning& t, const std::string& policy, const char* column) {
  std::vector<double> values;
  // A seed without samples in the column is left out, since back() on an empty vector is
  // undefined; the spread then covers the remaining seeds.
  for (const SampleRun& run : t.runs)
    if (run.policy == policy && !run.column(column).empty()) values.push_back(run.column(column).back());
  return spreadOf(values);
}

std::string relative(const Spread& a, const Spread& b) {
  if (a.count == 0 || b.count == 0) return "-";
  // Equality is tested before the sign, so 0 against 0 is "no difference" while 0 against 5 is
  // "-", there being no base for a percentage. Medians of 200 and 150 give "-25 %".
  if (a.median == b.median && a.low == b.low && a.high == b.high) return "no difference";
  if (a.median <= 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, "%+.0f %%", 100 * (b.median - a.median) / a.median);
  return text;
}

void finalTable(std::ostream& out, const RunOutputs& a, const RunOutputs& b) {
  const std::pair<const char*, const char*> columns[] = {{"depth", "depth (m)"},
                                                         {"level", "level"},
                                                         {"pick_power", "tap power from picks"},
                                                         {"money", "money"},
                                                         {"smelter_level", "smelter level"}};
  out << "\n## At the end of the runs\n\n| policy | measure | A | B | difference |\n|---|---|---|---|---|\n";
  for (const std::string& policy : bothPolicies(a.tuning, b.tuning))
    for (const auto& [column, name] : columns) {
      const Spread sa = finalOf(a.tuning, policy, column), sb = finalOf(b.tuning, policy, column);
      out << "| " << policy << " | " << name << " | " << numberCell(sa) << " | " << numberCell(sb) << " | "
          << relative(sa, sb) << " |\n";
    }
}

// Per policy, the times to each milestone either run has.
void milestoneTables(std::ostream& out, const RunOutputs& a, const RunOutputs& b) {
  out << "\n## Times to reach (game hours from a new game)\n";
  if (a.tuning.milestones.empty() && b.tuning.milestones.empty()) {
    out << "\nNeither run wrote milestones.csv.\n";
    return;
  }
  for (const std::string& policy : bothPolicies(a.tuning, b.tuning)) {
    out << "\n### " << policy << "\n\n| milestone | A | B | difference |\n|---|---|---|---|\n";
    for (const char* group : kMilestoneGroups) {
      // A's milestones keep their order and those only B has follow. They are matched by what, the
      // same key hoursTo is given, not by threshold.
      std::vector<MilestoneRow> list = milestonesOf(a.tuning.milestones, group);
      for (const MilestoneRow& m : milestonesOf(b.tuning.milestones, group))
        if (std::none_of(list.begin(), list.end(), [&m](const MilestoneRow& k) { return k.what == m.what; }))
          list.push_back(m);
      for (const MilestoneRow& m : list) {
        const Spread sa = spreadOf(hoursTo(a.tuning.milestones, policy, m.what));
        const Spread sb = spreadOf(hoursTo(b.tuning.milestones, policy, m.what));
        out << "| " << m.what << " | " << hoursCell(sa) << " | " << hoursCell(sb) << " | " << difference(sa, sb)
            << " |\n";
      }
    }
  }
}

}  // namespace

// Returns an empty string on success, else the message to print; out may be partly filled by then.
// Only sim.csv is required.
std::string readRunOutputs(const std::string& folder, const std::string& name, RunOutputs& out) {
  const std::filesystem::path dir(folder);
  out.folder = folder;
  out.tuning.name = name;
  if (!readWhole(dir / "sim.csv", out.samplesText)) return "cannot read " + (dir / "sim.csv").string();
  std::string error;
  std::istringstream samples(out.samplesText);
  out.tuning.runs = readSimCsv(samples, error);
  if (!error.empty()) return (dir / "sim.csv").string() + ": " + error;
  // A missing file is fine and leaves the rows empty, but one that is there and does not parse
  // fails the whole read.
  if (readWhole(dir / "milestones.csv", out.milestonesText)) {
    std::istringstream milestones(out.milestonesText);
    out.tuning.milestones = readMilestonesCsv(milestones, error);
    if (!error.empty()) return (dir / "milestones.csv").string() + ": " + error;
  }
  std::ifstream events(dir / "events.csv", std::ios::binary);
  if (events) {
    out.tuning.events = readEventsCsv(events, error);
    if (!error.empty()) return (dir / "events.csv").string() + ": " + error;
  }
  std::ifstream report(dir / "report.md", std::ios::binary);
  out.hasHeader = report && readHeader(report, out.header);
  return {};
}

void writeComparison(std::ostream& out, const RunOutputs& a, const RunOutputs& b) {
  out << "# Deep Ore runs compared\n\n";
  // Compares the files' text, so even a change in number formatting counts as a difference. Two
  // runs that both lack milestones.csv match on it; events.csv takes no part.
  const bool sameOutputs = a.samplesText == b.samplesText && a.milestonesText == b.milestonesText;
  // Needs both headers, as two missing ones could compare as equal empty maps and claim the same
  // files.
  const bool sameFiles = a.hasHeader && b.hasHeader && a.header.hashes == b.header.hashes;
  if (sameOutputs && sameFiles)
    out << "**No difference**: the same data files, the same samples and the same milestones.\n";
  else if (sameOutputs)
    out << "The same samples and milestones, from data files that differ or are not known (below).\n";
  else
    out << "The runs differ. B's lines are dashed in the plots; differences below are B's median less A's.\n";
  headerLines(out, a, "A");
  headerLines(out, b, "B");
  dataFileLines(out, a, b);
  finalTable(out, a, b);
  milestoneTables(out, a, b);
  out << "\nPlots: " << chartFileNames() << ", each with both runs.\n";
}

std::string compareHelpText() {
  return "deepore sim compare A B --out DIR\n"
         "Reads what two earlier runs wrote into the folders A and B (sim.csv; milestones.csv, events.csv and\n"
         "report.md when there) and writes to DIR, made if missing:\n"
         "  compare.md     each run's command line and data files, which data files differ, each policy's final\n"
         "                 values, and the times to each milestone in A and in B with B's less A's (\"no\n"
         "                 difference\" where equal); a run compared with itself says \"No difference\"\n"
         "  plots          " + chartFileNames() + ":\n"
         "                 both runs' lines, A solid and B dashed\n"
         "No game is played. Exits 0 when done, 2 on bad arguments, 1 when an output cannot be read or written.\n";
}

int runCompare(const std::vector<std::string>& args) {
  std::vector<std::string> folders;
  std::string outDir;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--help" || args[i] == "-h") {
      std::fputs(compareHelpText().c_str(), stdout);
      return 0;
    }
    if (args[i] == "--out") {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        std::fputs("deepore sim compare: --out needs a folder\nSee deepore sim compare --help.\n", stderr);
        return 2;
      }
      // Steps over the value so the loop does not take it for a run folder; a repeated --out
      // replaces the earlier one.
      outDir = args[++i];
    } else if (args[i].rfind("--", 0) == 0) {
      std::fprintf(stderr, "deepore sim compare: unknown option %s\nSee deepore sim compare --help.\n", args[i].c_str());
      return 2;
    } else {
      folders.push_back(args[i]);
    }
  }
  if (folders.size() != 2 || outDir.empty()) {
    std::fputs("deepore sim compare: give two run folders and --out DIR\nSee deepore sim compare --help.\n", stderr);
    return 2;
  }
  RunOutputs a, b;
  // The tuple carries pointers to a and b, so the copies made by the loop still fill the
  // originals. The first folder that fails ends the command before anything is written.
  for (auto [run, folder, name] : {std::tuple{&a, folders[0], "A"}, std::tuple{&b, folders[1], "B"}}) {
    const std::string error = readRunOutputs(folder, name, *run);
    if (!error.empty()) {
      std::fprintf(stderr, "deepore sim compare: %s\n", error.c_str());
      return 1;
    }
  }
  // The error code form reports a failure without throwing, and a folder that already exists is no
  // error; the outcome is checked below with the other writes.
  std::error_code made;
  std::filesystem::create_directories(outDir, made);
  const std::filesystem::path out(outDir);
  std::ofstream md(out / "compare.md", std::ios::binary);
  writeComparison(md, a, b);
  // The charts are tried only when no error has shown up so far. A has to come first, since the
  // second tuning is the one drawn dashed.
  if (made || !md || !writeCharts(outDir, {a.tuning, b.tuning})) {
    std::fprintf(stderr, "deepore sim compare: cannot write into %s\n", outDir.c_str());
    return 1;
  }
  std::fprintf(stderr, "deepore sim compare: wrote %s\n", outDir.c_str());
  return 0;
}

}  // namespace deepore::sim
