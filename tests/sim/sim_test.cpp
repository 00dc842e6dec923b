// The simulator: the same seed plays the same game, the bot makes progress
// through the real controls, time away reaches the game through suspension,
// the wall clock and resumption, a return is met as a player meets it, a
// week's game survives a restart, and the outputs are whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/csv_writer.h"
#include "app/sim/payback.h"
#include "app/sim/report.h"
#include "app/sim/sim_command.h"
#include "app/sim/sim_run.h"
#include "app/sim/svg_plot.h"
#include "core/mining/away_report.h"
#include "core/mining/game.h"
#include "core/state/keys.h"
#include "core/state/resource.h"
#include "core/state/timer_auto.h"
#include "engine/engine.h"
#include "platform/reflect.h"
#include "platform/store.h"

namespace deepore::sim {
namespace {

using reflect::Json;

// A shipped policy, read once.
const Policy& shipped(const std::string& name) {
  static std::vector<Policy> all;
  if (all.empty()) {
    EXPECT_EQ(shippedPolicies(DEEPORE_TEST_DATA, all), "");
  }
  for (const Policy& p : all)
    if (p.name == name) return p;
  ADD_FAILURE() << "no shipped policy " << name;
  return all.front();
}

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
  RunResult r = runPolicy(shipped(policy), shortRun(seed), error);
  EXPECT_EQ(error, "");
  return r;
}

std::vector<std::string> split(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  return cells;
}

bool ok(const std::string& answer) { return answer.rfind("{\"ok\":true", 0) == 0; }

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

// Two runs of a seed write the same bytes, and the log has something in it.
TEST(Sim, TheSameSeedWritesTheSameTablesByteForByte) {
  const RunResult a = play("active", 3), b = play("active", 3);
  std::stringstream csvA, csvB, eventsA, eventsB;
  writeCsv(csvA, {a});
  writeCsv(csvB, {b});
  writeEventsCsv(eventsA, {a});
  writeEventsCsv(eventsB, {b});
  EXPECT_EQ(csvA.str(), csvB.str());
  EXPECT_EQ(eventsA.str(), eventsB.str());
  EXPECT_NE(eventsA.str().find(",purchase,pick 0,"), std::string::npos) << eventsA.str();
}

// Six hours of the casual player, awake all day, a few points of experience
// short of level 2: picks, a smelter level, the first level, the first
// auto-miner (at about four hours) and its payout on a later visit.
// What the log says came in and was paid is what the samples show, at the
// frame rate of today and at the page's.
TEST(Sim, TheEventLogAddsUpToTheSamples) {
  for (double fps : {10.0, 60.0}) {
    SCOPED_TRACE(fps);
    RunOptions o = shortRun(1);
    o.hours = 6;
    o.frameSeconds = 1 / fps;
    SimRun run(shipped("casual"), o);
    ASSERT_EQ(run.error(), "");
    ASSERT_TRUE(ok(run.session().run("set ResourceValue.Xp 95")));
    while (!run.done()) run.step();
    const RunResult r = run.finish();
    std::map<std::string, int> kinds;
    std::map<std::string, double> amounts;
    double picksPaid = 0, minersPaid = 0;
    for (const Event& e : r.events) {
      ++kinds[e.kind];
      amounts[e.kind] += e.amount;
      if (e.what.rfind("pick ", 0) == 0) picksPaid += e.amount;
      if (e.what.rfind("auto-miner ", 0) == 0) minersPaid += e.amount;
      EXPECT_GE(e.hours, e.hoursInApp) << e.kind << " " << e.what;
    }
    for (const char* kind : {"purchase", "smelt", "level", "rank", "video", "auto-miner payout"})
      EXPECT_GT(kinds[kind], 0) << kind;
    EXPECT_GT(picksPaid, 0);
    EXPECT_GT(minersPaid, 0);
    double taps = 0, miners = 0, smelter = 0, videos = 0;
    for (const Sample& s : r.samples) {
      taps += s.incomeTaps;
      miners += s.incomeAutoMiners;
      smelter += s.incomeSmelter;
      videos += s.incomeVideos;
    }
    const Sample& last = r.samples.back();
    double smeltedHeld = 0;
    for (double units : last.smelted) smeltedHeld += units;
    EXPECT_GT(taps, 0);
    EXPECT_DOUBLE_EQ(miners, amounts["auto-miner payout"]);
    EXPECT_DOUBLE_EQ(smelter, amounts["smelt"]);
    EXPECT_DOUBLE_EQ(videos, amounts["video"]);
    EXPECT_DOUBLE_EQ(last.money, videos - minersPaid) << "money comes from videos and goes to auto-miners";
    EXPECT_DOUBLE_EQ(smeltedHeld, smelter - picksPaid) << "smelted ore comes from smelts and goes to picks";
    EXPECT_EQ(kinds["level"], last.level - 1);
    EXPECT_DOUBLE_EQ(r.hoursInApp, last.hoursInApp);
  }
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

// Smelted stone made so far: what is held and what pick 0 cost (the price
// doubles with each purchase, so the purchases cost the price now less the
// starting price).
double smeltedStoneMade(Resource& r, int32_t startingPrice) {
  return r.stock(0)[1] + (r.Costs[0] - startingPrice);
}

// Idle visits (2 minutes every 4 hours): between the first two visits the app
// is away for almost 4 hours, which only the wall-clock timers can credit.
// The player has the money for the first auto-miner and a smelter at level
// 10, whose 10-batch smelt takes 10 minutes: neither can yield this much in
// the minutes spent in the app.
TEST(Sim, TimeAwayCreditsTheAutoMinerAndTheSmelterThroughSuspensionAndTheWallClock) {
  RunOptions o = shortRun(1);
  o.hours = 5;
  o.sampleSeconds = 600;
  SimRun run(shipped("idle"), o);
  ASSERT_EQ(run.error(), "");
  for (const char* line : {"set ResourceValue.Money 2500", "set Resource.LvMelt 10", "set Resource.Stone[0] 300"})
    ASSERT_TRUE(ok(run.session().run(line))) << line;
  Resource& r = run.bot().resource();
  const int32_t startingPrice = r.Costs[0];
  const KeyValueStore& store = run.session().engine().store();

  run.playUntil(0.1);  // the first visit is over
  ASSERT_FALSE(run.inApp());
  EXPECT_TRUE(store.hasKey(autoMinerKey(1).encoded()));
  EXPECT_TRUE(store.hasKey(keys::StartMelt().encoded())) << "the 10-minute smelt runs as the app leaves";
  EXPECT_LT(smeltedStoneMade(r, startingPrice), 10);
  const double awaySince = run.bot().secondsInApp();

  run.playUntil(4 + 90.0 / 3600);  // 90 s into the second visit
  ASSERT_TRUE(run.inApp());
  const double secondsInApp = run.bot().secondsInApp();
  EXPECT_LT(secondsInApp, 300) << "the time away is not played as frames";
  // Auto-miner 1 mines 0.25 stone a minute of time credited to it.
  const double minutesOwned = (4 * 3600.0 - awaySince) / 60;
  const auto* game = static_cast<const Game*>(run.session().engine().find("Game"));
  ASSERT_NE(game, nullptr);
  EXPECT_GE(game->Rewarded[0], 0.25 * minutesOwned * 0.95);
  EXPECT_GE(smeltedStoneMade(r, startingPrice), 10) << "the smelt finished while away";
}

// Coming back as a player does: the first visit buys auto-miner 1 and leaves
// for almost 4 hours. The bot's first look after the return waits for the
// miners to catch up, however many frames their cycle budget takes, closes
// the welcome-back summary, which showed the whole absence, and collects
// every whole unit with one closing of the reward panel.
TEST(Sim, AReturnClosesTheWelcomeBackAndCollectsTheWholeAbsence) {
  const struct {
    const char* what;
    int32_t cyclesPerFrame;  // 0: the shipped setting
  } cases[] = {{"the shipped budget", 0}, {"ten cycles a frame", 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RunOptions o = shortRun(1);
    o.hours = 4 + 0.05 / 3600;  // to the first frame back and the bot's first look
    o.sampleSeconds = 600;
    SimRun run(shipped("idle"), o);
    ASSERT_EQ(run.error(), "");
    ASSERT_TRUE(ok(run.session().run("set ResourceValue.Money 2500")));
    if (c.cyclesPerFrame) {
      ASSERT_TRUE(ok(run.session().run("set Game.CyclesPerFrame " + std::to_string(c.cyclesPerFrame))));
    }
    run.playUntil(0.1);
    ASSERT_FALSE(run.inApp());
    ASSERT_TRUE(run.session().engine().store().hasKey(autoMinerKey(1).encoded()));
    EXPECT_EQ(run.bot().counts().awayReportsClosed, 0);
    const double awayFor = 4 * 3600.0 - run.bot().secondsInApp();

    while (!run.done()) run.step();
    ASSERT_TRUE(run.inApp());
    Engine& engine = run.session().engine();
    auto& game = *static_cast<Game*>(engine.find("Game"));
    const auto& report = *static_cast<const AwayReport*>(engine.find("AwayReport"));
    const auto& timers = *static_cast<const TimerAuto*>(engine.find("TimerAuto"));
    EXPECT_FALSE(game.autoMinersCatchingUp());
    EXPECT_FALSE(report.Panel.isActive());
    EXPECT_EQ(run.bot().counts().awayReportsClosed, 1);
    EXPECT_NEAR(report.Seconds, awayFor, 1.5);
    // Miner 1 digs 0.25 plain stone a cycle, one cycle a minute credited.
    EXPECT_NEAR(report.Ore[0], 0.25 * std::floor(awayFor / 60), 0.25 + 1e-9);
    EXPECT_FALSE(game.RewardPanel.isActive());
    EXPECT_LE(std::abs(timers.Uncollected[0]), 0.5) << "every whole unit was collected";
    EXPECT_EQ(run.bot().counts().refusedCommands, 0);
    EXPECT_EQ(run.finish().autoMinerOre, report.Ore[0]) << "the run's auto-miner ore is this absence's";
  }
}

// A week of idle play (one visit a day) ends a minute into a visit; the app
// is suspended (which saves every record), the process is killed, and the
// player comes back at once the way a player does (first scene, start screen,
// mining screen): the records load what was saved. A tap bonus that ran at the
// suspension would end on the first frame back (halving tap power), so one
// that runs is let run out first.
TEST(Sim, AWeeksGameSurvivesASaveARestartAndALoad) {
  RunOptions o = shortRun(5);
  o.hours = 6 * 24 + 1.0 / 60;
  o.awayHoursPerDay = 20;  // awake 4 hours: one visit a day
  o.sampleSeconds = 3600;
  SimRun run(shipped("idle"), o);
  ASSERT_EQ(run.error(), "");
  while (!run.done()) run.step();
  ASSERT_TRUE(run.inApp());
  drive::Session& session = run.session();
  ASSERT_GT(run.bot().resource().Metr, 0);
  const KeyValueStore& store = session.engine().store();
  for (int frame = 0; frame < 1200 && store.hasKey(keys::StartBonus().encoded()); ++frame) session.frame(0.1);
  ASSERT_FALSE(store.hasKey(keys::StartBonus().encoded()));

  std::vector<std::string> fields = {"Resource.Metr",     "Resource.Power",      "Resource.BuyCount",
                                     "Resource.Costs",    "Resource.LvMelt",     "Resource.CountMelt",
                                     "ResourceValue.LvL", "ResourceValue.Xp",    "ResourceValue.Money",
                                     "ResourceValue.Perk", "ResourceValue.LvlUp", "SampleData.Ore",
                                     "SampleData.Seconds", "SampleData.Effect",  "SampleData.RunCount"};
  for (const Ore& ore : kOres) fields.push_back("Resource." + std::string(ore.name));
  auto state = [&session, &fields] {
    std::string out;
    for (const std::string& field : fields) out += field + " " + session.run("get " + field) + "\n";
    return out;
  };
  ASSERT_TRUE(ok(session.run("suspend")));
  const std::string before = state();
  ASSERT_TRUE(ok(session.run("restart")));
  ASSERT_EQ(run.bot().startNewGame(), "");
  EXPECT_EQ(state(), before);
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

// The command's tables do not depend on the run's length: an hour's rows are
// the first rows of three hours'.
TEST(Sim, ALongerRunStartsWithTheRowsOfAShorterOne) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() / "deepore_sim_lengths";
  std::map<std::string, std::string> tables[2];
  const char* hours[] = {"1", "3"};
  for (int i = 0; i < 2; ++i) {
    const std::string folder = (out / hours[i]).string();
    std::vector<std::string> args = {"deepore", "sim", "--hours", hours[i], "--policy", "casual", "--away", "0",
                                     "--out", folder};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    ASSERT_EQ(runCommand(static_cast<int>(argv.size()), argv.data(), DEEPORE_TEST_DATA), 0);
    for (const char* table : {"sim.csv", "events.csv"}) {
      std::ifstream in(std::filesystem::path(folder) / table);
      std::stringstream text;
      text << in.rdbuf();
      tables[i][table] = text.str();
    }
  }
  std::filesystem::remove_all(out);
  for (const char* table : {"sim.csv", "events.csv"}) {
    const std::string& shorter = tables[0][table];
    ASSERT_GT(std::count(shorter.begin(), shorter.end(), '\n'), 2) << table;
    EXPECT_EQ(tables[1][table].compare(0, shorter.size(), shorter), 0) << table;
  }
  std::stringstream rows(tables[0]["sim.csv"]);
  std::string line;
  std::getline(rows, line);
  const auto columns = split(line);
  const std::size_t hoursColumn = std::find(columns.begin(), columns.end(), "hours") - columns.begin();
  ASSERT_LT(hoursColumn, columns.size());
  std::vector<double> sampledAt;
  while (std::getline(rows, line)) sampledAt.push_back(std::stod(split(line)[hoursColumn]));
  ASSERT_EQ(sampledAt.size(), 7u) << "every 10 minutes, from 0 to the end";
  for (std::size_t i = 0; i < sampledAt.size(); ++i) EXPECT_NEAR(sampledAt[i], i / 6.0, 1e-9);
}

// A pick bought after two hours in the app, paid with 5 smelted stone while
// 5 came in an hour: it cost an hour in the app. The ore dug went from 10 to
// 20 an hour: a gain of 100 %, which pays the hour back in an hour.
TEST(Sim, PaybackIsTheCostInHoursOverTheGainInIncome) {
  RunResult r;
  for (int h = 0; h <= 4; ++h) {
    Sample s;
    s.hours = s.hoursInApp = h;
    s.incomeTaps = h == 0 ? 0 : h <= 2 ? 10 : 20;
    r.samples.push_back(s);
  }
  for (double h : {0.5, 1.5}) r.events.push_back({h, h, "smelt", "Stone", 5});
  r.events.push_back({2, 2, "purchase", "pick 0", 5});
  r.events.push_back({3.9, 3.9, "purchase", "pick 0", 10});  // the run ends within the hour after
  const std::vector<Payback> p = paybacks(r);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_DOUBLE_EQ(p[0].costHoursInApp, 1);
  EXPECT_DOUBLE_EQ(p[0].gain, 1);
  EXPECT_DOUBLE_EQ(p[0].hoursInApp, 1);
  EXPECT_LT(p[1].gain, 0);
  EXPECT_LT(p[1].hoursInApp, 0);
}

// Every field of a policy file is checked, and a refusal names the file and
// the field.
TEST(Sim, ABadPolicyFileIsRefusedWithItsFileAndField) {
  const std::string good = R"({"sessionEveryHours": 4, "sessionMinutes": 30, "tapsPerSecond": 3,
    "manageEverySeconds": 30, "watchesVideos": true, "videoEveryMinutes": 3, "minerVideos": 40,
    "perkOrder": ["forge", "pick", "experience"]})";
  const auto without = [&good](const std::string& field) {
    Json json = Json::parse(good);
    json.erase(field);
    return json.dump();
  };
  const auto with = [&good](const std::string& field, const Json& value) {
    Json json = Json::parse(good);
    json[field] = value;
    return json.dump();
  };
  const struct {
    std::string text;
    const char* field;
  } cases[] = {
      {"{", "is not JSON"},
      {"[1, 2]", "is not a JSON object"},
      {without("sessionEveryHours"), "sessionEveryHours is missing"},
      {with("sessionEveryHours", 0), "sessionEveryHours must be"},
      {with("sessionMinutes", 2000), "sessionMinutes must be"},
      {with("tapsPerSecond", -1), "tapsPerSecond must be"},
      {with("tapsPerSecond", "fast"), "tapsPerSecond must be"},
      {without("manageEverySeconds"), "manageEverySeconds is missing"},
      {with("watchesVideos", 1), "watchesVideos must be true or false"},
      {without("watchesVideos"), "watchesVideos is missing"},
      {with("videoEveryMinutes", 0.1), "videoEveryMinutes must be"},
      {with("minerVideos", 2.5), "minerVideos must be a whole number"},
      {with("perkOrder", Json::array({"forge", "forge", "pick"})), "perkOrder must be"},
      {with("perkOrder", Json::array({"forge", "pick"})), "perkOrder must be"},
      {with("perkOrder", Json::array({"forge", "pick", "luck"})), "perkOrder must be"},
      {with("tapsPerMinute", 3), "tapsPerMinute is not a policy field"},
  };
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "deepore_bad_policy.json";
  for (const auto& c : cases) {
    std::ofstream(file) << c.text;
    Policy p;
    const std::string error = readPolicy(file.string(), p);
    EXPECT_EQ(error.rfind(file.string() + ": " + c.field, 0), 0u) << error;
  }
  std::ofstream(file) << good;
  Policy p;
  EXPECT_EQ(readPolicy(file.string(), p), "");
  EXPECT_EQ(p.name, "deepore_bad_policy");
  EXPECT_DOUBLE_EQ(p.sessionSeconds, 30 * 60);
  EXPECT_EQ(p.perkOrder, (std::array<int, 3>{1, 0, 2}));
  // A player who watches no videos watches none, even for an auto-miner.
  std::ofstream(file) << with("watchesVideos", false);
  Policy noVideos;
  ASSERT_EQ(readPolicy(file.string(), noVideos), "");
  std::string why;
  EXPECT_EQ(runPolicy(noVideos, shortRun(1), why).counts.videosWatched, 0);
  CommandOptions o;
  EXPECT_EQ(parseOptions({"--hours", "1", "--policy", file.string()}, o), "");
  std::filesystem::remove(file);
  EXPECT_EQ(readPolicy(file.string(), p), file.string() + ": cannot be read");
}

// The shipped players, the least time in the app first.
TEST(Sim, TheShippedPoliciesAreTheFourPlayers) {
  std::vector<Policy> all;
  ASSERT_EQ(shippedPolicies(DEEPORE_TEST_DATA, all), "");
  std::vector<std::string> names;
  for (const Policy& p : all) names.push_back(p.name);
  EXPECT_EQ(names, (std::vector<std::string>{"idle", "engaged", "casual", "active"}));
  EXPECT_EQ(shipped("engaged").tapsPerSecond, 3);
  EXPECT_EQ(shipped("active").summary().rfind("in the app whenever awake", 0), 0u);
}

TEST(Sim, ChartsAreWellFormedSvgWithALegendEntryPerLine) {
  Chart chart;
  chart.title = "Depth & more";
  chart.logY = true;
  chart.series = {{"idle", {{0, 0}, {1, 50}}, {}, {}}, {"active", {{0, 0}, {1, 5000}}, {}, {}}};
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

  // Levels (hours = hours in the app): level 2 from 1 h to 3 h, then the last
  // level for 6 hours, which is no stall.
  RunResult top;
  for (const auto& [h, level] : std::vector<std::pair<double, int32_t>>{{0, 1}, {1, 2}, {2, 2}, {3, 93}, {9, 93}}) {
    Sample s;
    s.hours = s.hoursInApp = h;
    s.level = level;
    top.samples.push_back(s);
  }
  const Stall level = longestStall(top, Measure::Level);
  EXPECT_DOUBLE_EQ(level.fromHours, 1);
  EXPECT_DOUBLE_EQ(level.toHours, 3);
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
      {{"--hours", "1", "--seeds", "0"}, "--seeds needs"},
      {{"--hours", "1", "--seeds", "101"}, "--seeds needs"},
      {{"--hours", "1", "--jobs", "0"}, "--jobs needs"},
      {{"--hours", "1", "--colour", "red"}, "unknown option --colour"},
      {{"--hours"}, "--hours needs a value"},
      {{"--bogus"}, "unknown option --bogus"},
  };
  for (const auto& c : cases) {
    CommandOptions o;
    o.dataDir = DEEPORE_TEST_DATA;  // where the shipped policies are known
    EXPECT_EQ(parseOptions(c.args, o).rfind(c.reason, 0), 0u) << c.reason;
  }
  CommandOptions o;
  o.dataDir = DEEPORE_TEST_DATA;
  EXPECT_EQ(parseOptions({"--hours", "2.5", "--policy", "idle", "--seed", "9", "--away", "0"}, o), "");
  EXPECT_DOUBLE_EQ(o.hours, 2.5);
  EXPECT_EQ(o.policy, "idle");
  EXPECT_EQ(o.seed, 9u);
}

}  // namespace
}  // namespace deepore::sim
