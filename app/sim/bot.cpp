// The bot's moves. Each move is a short sequence of presses, one per frame,
// as a player's fingers would make them; the frames it takes are real game
// frames, so the game goes on while the bot is in a panel.
//
//   [start]     a new player's way to the mining screen
//   [tapping]   the frames in the app
//   [panels]    reward panel, smelter, pick shop, perks, auto-miners
//   [videos]    which bonus a video is for, and watching it
#include "app/sim/bot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/economy/ads_purchase.h"
#include "core/economy/bonuses.h"
#include "core/economy/perk_controler.h"
#include "core/economy/shop_helper.h"
#include "core/economy/using_perk.h"
#include "core/mining/away_report.h"
#include "core/mining/game.h"
#include "core/smelter/melt_down.h"
#include "core/rules/game_rules.h"
#include "core/state/keys.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"
#include "core/state/sample_data.h"
#include "core/state/timer_auto.h"
#include "core/state/timer_melt.h"
#include "engine/engine.h"
#include "app/sim/sim_run.h"

namespace deepore::sim {
namespace {

// The perk panel's level buttons for each line of the perk tree (kPerkLineNames) are named
// after their operation: PerkPickButton1 ...
constexpr std::array<const char*, kPerkLines> kPerkOperation = {"PerkPick", "PerkForge", "PerkExp"};

constexpr int kMostPresses = 64;  // a bound on any repeated press, against a control that never answers
// A bound on the frames waited for the auto-miners to catch up: at the shipped
// budget, ten years away take about 210.
constexpr int kMostCatchUpFrames = 100000;
// The auto-miner panel's offers: miner n is sold in depth band n - 1.
double minerPrice(const GameRules& rules, int row) { return rules.autoMiners.miners[row].price; }

template <class T>
T& component(drive::Session& session, const char* name) {
  return *static_cast<T*>(session.engine().find(name));
}

bool ok(const std::string& answer) { return answer.rfind("{\"ok\":true", 0) == 0; }

double rawHeld(Resource& r) {
  double held = 0;
  for (int ore = 0; ore < kOreCount; ++ore) held += r.stock(ore)[0];
  return held;
}

std::array<double, kOreCount> smeltedStocks(Resource& r) {
  std::array<double, kOreCount> held{};
  for (int ore = 0; ore < kOreCount; ++ore) held[ore] = r.stock(ore)[1];
  return held;
}

}  // namespace

const GameRules& Bot::rules() const { return *session_.rules(); }
Resource& Bot::resource() { return component<Resource>(session_, "Resource"); }
ResourceValue& Bot::values() { return component<ResourceValue>(session_, "ResourceValue"); }

bool Bot::command(const std::string& line) {
  const bool done = ok(session_.run(line));
  if (!done) ++counts_.refusedCommands;
  return done;
}

void Bot::frame() {
  session_.frame(frameSeconds_);
  ++counts_.frames;
}

void Bot::wait(double seconds) {
  for (long i = std::max(1L, std::lround(seconds / frameSeconds_)); i > 0; --i) frame();
}

void Bot::record(const char* kind, std::string what, double amount) {
  events_.push_back({0, secondsInApp() / 3600, kind, std::move(what), amount});
}


// ------------------------------------------------------------ [start]

std::string Bot::startNewGame() {
  const char* const steps[] = {"scene first",
                               "frame",
                               "scene start",
                               "frame",
                               "signin ok",
                               "frame",
                               "press-control TrainingNoButton",
                               "frame",
                               "press-control StartButton",
                               "frame",
                               "run 0.7",
                               "frame"};
  for (const char* step : steps)
    if (!ok(session_.run(step))) return std::string("starting a new game: \"") + step + "\" was refused";
  if (session_.engine().sceneName() != "mining")
    return "starting a new game did not reach the mining screen; is --data the game's data folder?";
  return {};
}

// ------------------------------------------------------------ [tapping]

// Taps land with the next frame. At most one break happens per frame (the
// break waits for a physics step), so taps beyond the first in a frame only
// matter for stones that take several.
void Bot::playFrame(double tapsPerSecond) {
  if (holdingForMiner()) {
    tapsOwed_ = 0;
  } else {
    tapsOwed_ += tapsPerSecond * frameSeconds_;
  }
  while (tapsOwed_ >= 1) {
    session_.engine().queueTap("", nullptr);
    ++counts_.taps;
    tapsOwed_ -= 1;
  }
  frame();
}

// ------------------------------------------------------------ [panels]

void Bot::manage(bool leavingSoon) {
  welcomeBack();
  collectAutoMinerRewards();
  if (leavingSoon || smelterNeedsTending()) tendSmelter(leavingSoon);
  buyPicks();
  buyPerks();
  useBoost();
  buyAutoMiner();
}

// Back from time away, the auto-miners catch up on it within the first frame
// or, after a very long absence, within a few (each frame has a budget of
// cycles); the reward counters grow meanwhile. Once they have caught up the
// welcome-back summary shows, over the reward panel, and a player closes it
// first. The summary only tells: collecting is the reward panel's.
void Bot::welcomeBack() {
  Game& game = component<Game>(session_, "Game");
  for (int i = 0; i < kMostCatchUpFrames && game.autoMinersCatchingUp(); ++i) frame();
  if (!component<AwayReport>(session_, "AwayReport").Panel.isActive()) return;
  command("press-control AwayCloseButton");
  frame();
  ++counts_.awayReportsClosed;
}

// Closing the reward panel pays what the auto-miners mined, half a second later.
// What it pays is what the counters held beyond what was paid before: the
// uncollected ore, before less after.
void Bot::collectAutoMinerRewards() {
  if (!component<Game>(session_, "Game").RewardPanel.isActive()) return;
  const auto& kept = component<TimerAuto>(session_, "TimerAuto").Uncollected;
  double before = 0, after = 0;
  for (double units : kept) before += units;
  command("press-control RewardCloseButton");
  wait(0.7);
  for (double units : kept) after += units;
  if (before - after <= 0) return;
  flows_.autoMinerPaid += before - after;
  record("auto-miner payout", "ore", before - after);
}

// The seconds the running smelt still needs: what the panel shows, less the
// frames and the time away it has not applied yet (showing it applies them).
double Bot::smeltSecondsLeft() {
  const auto& smelt = component<SampleData>(session_, "SampleData");
  const auto& away = component<TimerMelt>(session_, "TimerMelt");
  return smelt.Seconds - resource().TimerMelt - away.SetTime - smelt.SampleTimer;
}

bool Bot::upgradeAffordable() {
  Resource& r = resource();
  const SmelterTable& smelter = rules().smelter;
  return r.LvMelt >= SmelterTable::kFirstLevel && r.LvMelt < smelter.lastLevel() &&
         r.stock(r.LvMelt - 1)[0] >= smelter.upgradePrice;
}

// A player opens the smelter when there is something to do there: a smelt
// to collect, one to start, or an upgrade to buy.
bool Bot::smelterNeedsTending() {
  if (upgradeAffordable()) return true;
  if (component<MeltDown>(session_, "MeltDown").ClearButton.isActive()) return smeltSecondsLeft() <= 0;
  int32_t batches = 0;
  return smeltChoice(false, batches) >= 0;
}

// Showing the panel applies the time spent away and completes a finished
// smelt; then the upgrade, then the next smelt; then back to the stone.
void Bot::tendSmelter(bool leavingSoon) {
  auto& melt = component<MeltDown>(session_, "MeltDown");
  Resource& r = resource();
  const std::array<double, kOreCount> smeltedBefore = smeltedStocks(r);
  command("press-control MeltButton");
  frame();
  if (melt.CompleteMelted.isActive()) {
    command("press-control MeltErrorCloseButton");
    wait(0.4);
  }
  for (int ore = 0; ore < kOreCount; ++ore)
    if (r.stock(ore)[1] > smeltedBefore[ore]) record("smelt", std::string(kOres[ore].name), r.stock(ore)[1] - smeltedBefore[ore]);
  for (int i = 0; i < kMostPresses && upgradeAffordable(); ++i) {
    const int32_t before = r.LvMelt;
    const double rawBefore = rawHeld(r);
    command("press-control MeltUpgradeOpenButton");
    frame();
    command("press-control MeltUpgradeBuyButton");
    frame();
    command("press-control MeltUpgradeCloseButton");
    wait(0.7);
    if (r.LvMelt == before) break;
    ++counts_.smelterUpgrades;
    flows_.rawSpent += rawBefore - rawHeld(r);
    record("purchase", "smelter level " + std::to_string(r.LvMelt), rawBefore - rawHeld(r));
  }
  if (!melt.ClearButton.isActive()) startSmelt(leavingSoon);
  command("press-control MeltBackButton");
  frame();
}

// Smelted units are worth the tap power their pick gives per unit of its
// current price. A player who stays smelts the ore worth most a unit, since
// the next smelt follows soon; one about to leave smelts what is worth most
// in all. The ore the next upgrade costs keeps its 100 raw units once its
// first pick is bought: the first pick of an ore is worth more than a bigger
// batch cap.
int Bot::smeltChoice(bool leavingSoon, int32_t& batches) {
  Resource& r = resource();
  const SmelterTable& smelter = rules().smelter;
  const auto row = smelter.levelRow(r.LvMelt);
  if (!row) return -1;
  const int upgradeOre = r.LvMelt < smelter.lastLevel() && r.BuyCount[r.LvMelt - 1] > 0 ? r.LvMelt - 1 : -1;
  int best = -1;
  double bestWorth = 0;
  for (int ore = kOreCount - 1; ore >= 0; --ore) {
    const double spare = r.stock(ore)[0] - (ore == upgradeOre ? smelter.upgradePrice : 0);
    if (spare < smelter.batchCost) continue;
    const int32_t n = static_cast<int32_t>(
        std::min<double>(smelter.batchCap(*row), std::floor(spare / smelter.batchCost)));
    const double perUnit = pickPower(ore) / std::max(1, r.Costs[ore]);
    const double worth = leavingSoon ? perUnit * n : perUnit;
    if (worth > bestWorth) {
      best = ore;
      bestWorth = worth;
      batches = n;
    }
  }
  return best;
}

void Bot::startSmelt(bool leavingSoon) {
  int32_t batches = 0;
  const int ore = smeltChoice(leavingSoon, batches);
  if (ore < 0) return;
  Resource& r = resource();
  auto& melt = component<MeltDown>(session_, "MeltDown");
  const double rawBefore = rawHeld(r);
  command("press-control MeltOreButton" + std::to_string(ore));
  frame();
  command("press-control MeltChoiceConfirmButton");
  frame();
  for (int i = 0; i < kMostPresses && r.CountMelt != batches; ++i) {
    command(r.CountMelt < batches ? "press-control MeltPlusButton" : "press-control MeltMinusButton");
    frame();
  }
  command("press-control MeltStartButton");
  frame();
  if (melt.ClearButton.isActive()) {
    ++counts_.smeltsStarted;
  } else {
    command("press-control MeltErrorCloseButton");
    wait(0.4);
  }
  flows_.rawSpent += rawBefore - rawHeld(r);
}

// Every affordable pick, the strongest first: each is paid with its own ore,
// so buying one never makes another unaffordable.
void Bot::buyPicks() {
  Resource& r = resource();
  bool bought = false;
  for (int pick = kShopItems - 1; pick >= 0; --pick) {
    for (int i = 0; i < kMostPresses && r.stock(pick)[1] >= r.Costs[pick]; ++i) {
      const int32_t before = r.BuyCount[pick];
      const double smeltedBefore = r.stock(pick)[1];
      command("press-control ShopBuyButton" + std::to_string(pick));
      frame();
      if (r.BuyCount[pick] == before) break;
      ++counts_.picksBought;
      flows_.smeltedSpent += smeltedBefore - r.stock(pick)[1];
      record("purchase", "pick " + std::to_string(pick), smeltedBefore - r.stock(pick)[1]);
      bought = true;
    }
  }
  if (!bought) return;
  command("press-control ShopErrorCloseButton");
  wait(0.4);
}

// The perk panel is opened when the points have grown since the last time
// no next level was affordable.
void Bot::buyPerks() {
  ResourceValue& v = values();
  if (v.Perk <= 0 || v.Perk <= perkPointsTried_) return;
  auto& perks = component<PerkControler>(session_, "PerkControler");
  command("press-control PerkOpenButton");
  frame();
  for (bool bought = true; bought;) {
    bought = false;
    for (const int line : policy_.perkOrder) {
      int level = 1;  // the first level not owned
      while (level <= kPerkLevels && perks.BuyingPanel[line * kPerkLevels + level - 1].isActive()) ++level;
      if (level > kPerkLevels) continue;
      const int32_t before = v.Perk;
      command("press-control " + std::string(kPerkOperation[line]) + "Button" + std::to_string(level));
      frame();
      command("press-control PerkBuyButton");
      frame();
      if (v.Perk < before) {
        ++counts_.perksBought;
        record("purchase", "perk " + std::string(kPerkLineNames[line]) + " " + std::to_string(level), before - v.Perk);
        bought = true;
        frame();  // the owned look is rebuilt from the store in the next frame
      } else {
        command("press-control PerkErrorCloseButton");
        frame();
      }
    }
  }
  perkPointsTried_ = v.Perk;
  command("press-control PerkConfirmBackButton");
  frame();
  command("press-control PerkCloseButton");
  wait(1.0);
}

// The pick perk's boost, whenever its button is back.
void Bot::useBoost() {
  auto& boost = component<UsingPerk>(session_, "UsingPerk");
  if (!boost.Perks.isActive() || !boost.ButtonBonus.isActive() || boost.MaskTimer.isActive()) return;
  command("press-control PerkBonusButton");
  frame();
  ++counts_.perkBoosts;
}

// The auto-miner row whose band the depth is in.
int Bot::minerRow() {
  return rules().depthBands.bandOf(resource().Metr).value_or(0);
}

bool Bot::goingForMiner(int row) {
  if (session_.engine().store().hasKey(autoMinerKey(row + 1).encoded())) return false;
  return minerPrice(rules(), row) - values().Money <= policy_.minerVideos * rules().bonuses.moneyBonus.money;
}

bool Bot::holdingForMiner() {
  const int row = minerRow();
  if (row + 1 >= kAutoMinerKeys || resource().Metr < rules().depthBands.lastMetre(row)) return false;
  return goingForMiner(row) && values().Money < minerPrice(rules(), row);
}

// The auto-miner of the band the depth is in, once the money is there.
void Bot::buyAutoMiner() {
  const int row = minerRow();
  ResourceValue& v = values();
  if (session_.engine().store().hasKey(autoMinerKey(row + 1).encoded()) || v.Money < minerPrice(rules(), row)) return;
  const double before = v.Money;
  command("press-control AutoBuyButton" + std::to_string(row + 1));
  frame();
  if (v.Money < before) {
    ++counts_.autoMinersBought;
    record("purchase", "auto-miner " + std::to_string(row + 1), before - v.Money);
  }
  command("press-control AutoErrorCloseButton");
  wait(0.4);
}

// ------------------------------------------------------------ [videos]

// Money while an auto-miner is within reach; else half of a long smelt
// (longer than two videos, or the video is not worth its time); else double
// tap power for a minute; else money.
void Bot::watchVideo() {
  const char* press = "press-control MoneyBonusButton";
  const char* bonus = "money";
  int64_t* kind = &counts_.moneyVideos;
  if (!goingForMiner(minerRow())) {
    if (component<MeltDown>(session_, "MeltDown").ClearButton.isActive() && smeltSecondsLeft() > 2 * kVideoSeconds) {
      press = "press-control MeltBonusButton";
      bonus = "smelter time";
      kind = &counts_.smelterVideos;
    } else if (component<Bonuses>(session_, "Bonuses").BonusButton.isActive()) {
      press = "press-control TapBonusButton";
      bonus = "tap power";
      kind = &counts_.tapVideos;
    }
  }
  // The stand-in ad service: the press asks for a video, the network has one
  // ready, the retry on the next frame shows it, and it plays to the end.
  const double moneyBefore = values().Money;
  command(press);
  frame();
  session_.run("video ready");  // refused when a video is ready already
  frame();
  wait(kVideoSeconds);
  const int64_t watchedBefore = counts_.videosWatched;
  if (ok(session_.run("video finish"))) {
    ++counts_.videosWatched;
    ++*kind;
  }
  wait(0.2);
  if (component<AdsPurchase>(session_, "AdsPurchase").Purchase.isActive()) {
    command("press-control MoneyBonusCloseButton");
    wait(0.4);
  }
  const double money = values().Money - moneyBefore;
  flows_.videoMoney += money;
  if (counts_.videosWatched > watchedBefore) record("video", bonus, money);
  buyAutoMiner();
}

}  // namespace deepore::sim
