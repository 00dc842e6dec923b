// The bot's moves. Each move is a short sequence of presses, one per frame,
// as a player's fingers would make them; the frames it takes are real game
// frames, so the game goes on while the bot is in a panel.
#include "app/sim/bot.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/economy/auto_caveng.h"
#include "core/economy/ads_purchase.h"
#include "core/economy/bonuses.h"
#include "core/economy/perk_controler.h"
#include "core/economy/using_perk.h"
#include "core/mining/game.h"
#include "core/smelter/melt_down.h"
#include "core/smelter/melt_rules.h"
#include "core/state/resource.h"
#include "core/state/resource_value.h"
#include "engine/engine.h"

namespace deepore::sim {
namespace {

// The first metre of each auto-miner's band, as the auto-miner panel sells them.
constexpr std::array<double, kAutoMinerKeys> kAutoMinerBandStart = {0, 100, 1000, 10000, 50000, 150000, 300000, 1000000};

// Perk lines in the order the bot buys them: a faster smelter first (smelted
// ore is what picks cost), then the pick boost, then experience.
constexpr std::array<const char*, kPerkLines> kPerkOrder = {"PerkForge", "PerkPick", "PerkExp"};
constexpr std::array<int, kPerkLines> kPerkLine = {1, 0, 2};  // their line in the perk tree

constexpr int kMostPresses = 64;  // a bound on any repeated press, against a control that never answers

template <class T>
T& component(drive::Session& session, const char* name) {
  return *static_cast<T*>(session.engine().find(name));
}

}  // namespace

Resource& Bot::resource() { return component<Resource>(session_, "Resource"); }
ResourceValue& Bot::values() { return component<ResourceValue>(session_, "ResourceValue"); }

bool Bot::command(const std::string& line) {
  const bool ok = session_.run(line).rfind("{\"ok\":true", 0) == 0;
  if (!ok) ++counts_.refusedCommands;
  return ok;
}

void Bot::frame() {
  session_.frame(kFrameSeconds);
  ++counts_.frames;
}

// Taps land with the next frame. At most one break happens per frame (the
// break waits for a physics step), so taps beyond the first in a frame only
// matter for stones that take several.
void Bot::playFrame(double tapsPerSecond) {
  tapsOwed_ += tapsPerSecond * kFrameSeconds;
  while (tapsOwed_ >= 1) {
    session_.engine().queueTap("", nullptr);
    ++counts_.taps;
    tapsOwed_ -= 1;
  }
  frame();
}

void Bot::manage() {
  collectAutoMinerRewards();
  tendSmelter();
  buyPicks();
  buyPerks();
  useBoost();
  buyAutoMiner();
}

// Closing the reward panel pays what the auto-miners mined, half a second later.
void Bot::collectAutoMinerRewards() {
  if (!component<Game>(session_, "Game").RewardPanel.isActive()) return;
  command("press Game.ExitReward");
  for (int i = 0; i < 7; ++i) frame();
}

// Every affordable pick, the strongest first: each is paid with its own ore,
// so buying one never makes another unaffordable.
void Bot::buyPicks() {
  Resource& r = resource();
  bool bought = false;
  for (int pick = kShopItems - 1; pick >= 0; --pick) {
    for (int i = 0; i < kMostPresses && r.stock(pick)[1] >= r.Costs[pick]; ++i) {
      const int32_t before = r.BuyCount[pick];
      command("press ShopHelper.Buy " + std::to_string(pick));
      frame();
      if (r.BuyCount[pick] == before) break;
      ++counts_.picksBought;
      bought = true;
    }
  }
  if (!bought) return;
  command("press ShopHelper.ExitError");
  for (int i = 0; i < 4; ++i) frame();
}

void Bot::buyPerks() {
  ResourceValue& v = values();
  if (v.Perk <= 0) return;
  auto& perks = component<PerkControler>(session_, "PerkControler");
  command("press Game.PerkOn");
  frame();
  for (bool bought = true; bought;) {
    bought = false;
    for (std::size_t i = 0; i < kPerkOrder.size(); ++i) {
      int level = 1;  // the first level not owned
      while (level <= kPerkLevels && perks.BuyingPanel[kPerkLine[i] * kPerkLevels + level - 1].isActive()) ++level;
      if (level > kPerkLevels) continue;
      const int32_t before = v.Perk;
      command("press PerkControler." + std::string(kPerkOrder[i]) + " " + std::to_string(level));
      frame();
      command("press PerkControler.Buy");
      frame();
      if (v.Perk < before) {
        ++counts_.perksBought;
        bought = true;
        frame();  // the owned look is rebuilt from the store in the next frame
      } else {
        command("press PerkControler.BackError");
        frame();
      }
    }
  }
  command("press PerkControler.BackConfirnPanel");
  frame();
  command("press Game.PerkOff");
  for (int i = 0; i < 10; ++i) frame();
}

// The pick perk's boost, whenever its button is back.
void Bot::useBoost() {
  auto& boost = component<UsingPerk>(session_, "UsingPerk");
  if (!boost.Perks.isActive() || !boost.ButtonBonus.isActive() || boost.MaskTimer.isActive()) return;
  command("press UsingPerk.GetBonus");
  frame();
  ++counts_.perkBoosts;
}

// The auto-miner of the band the depth is in, once the money might reach it:
// after a refusal it is tried again only when the money has grown.
void Bot::buyAutoMiner() {
  const double depth = resource().Metr;
  int row = 0;
  while (row + 1 < kAutoMinerKeys && depth >= kAutoMinerBandStart[row + 1]) ++row;
  auto& panel = component<AutoCaveng>(session_, "AutoCaveng");
  if (panel.On[row].isActive()) return;
  ResourceValue& v = values();
  if (refusedAt_[row] >= 0 && v.Money <= refusedAt_[row]) return;
  const double before = v.Money;
  command("press AutoCaveng.BuyAuto " + std::to_string(row + 1));
  frame();
  if (v.Money < before)
    ++counts_.autoMinersBought;
  else
    refusedAt_[row] = v.Money;
  command("press AutoCaveng.ExitError");
  for (int i = 0; i < 4; ++i) frame();
}

// Showing the panel applies the time spent away and completes a finished
// smelt; then the upgrade, then the next smelt; then back to the stone.
void Bot::tendSmelter() {
  auto& melt = component<MeltDown>(session_, "MeltDown");
  Resource& r = resource();
  command("press Game.GoMelt");
  frame();
  if (melt.CompleteMelted.isActive()) {
    command("press MeltDown.BackBuy");
    for (int i = 0; i < 4; ++i) frame();
  }
  for (int i = 0; i < kMostPresses && r.LvMelt < melt_rules::kLastLevel &&
                  r.stock(r.LvMelt - 1)[0] >= melt_rules::kUpgradePrice;
       ++i) {
    const int32_t before = r.LvMelt;
    command("press MeltDown.UpgradeOn");
    frame();
    command("press MeltDown.BuyUpgrade");
    frame();
    command("press MeltDown.BackUpgrade");
    for (int j = 0; j < 7; ++j) frame();
    if (r.LvMelt == before) break;
    ++counts_.smelterUpgrades;
  }
  if (!melt.ClearButton.isActive()) startSmelt();
  command("press MeltDown.BackMethod");
  frame();
}

// The strongest ore with 30 raw units to spare, in as many batches as the
// level allows. Once its first pick is bought, the ore the next upgrade costs
// keeps its 100 units: the first pick of an ore is worth more than a bigger
// batch cap.
int Bot::smeltChoice(int32_t& batches) {
  Resource& r = resource();
  const int32_t level = std::min(r.LvMelt, melt_rules::kLastLevel);
  const int upgradeOre =
      r.LvMelt < melt_rules::kLastLevel && r.BuyCount[r.LvMelt - 1] > 0 ? r.LvMelt - 1 : -1;
  for (int ore = kOreCount - 1; ore >= 0; --ore) {
    const double spare = r.stock(ore)[0] - (ore == upgradeOre ? melt_rules::kUpgradePrice : 0);
    if (spare < melt_rules::kBatchCost) continue;
    batches = static_cast<int32_t>(std::min<double>(melt_rules::batchCap(level), std::floor(spare / melt_rules::kBatchCost)));
    return ore;
  }
  return -1;
}

void Bot::startSmelt() {
  int32_t batches = 0;
  const int ore = smeltChoice(batches);
  if (ore < 0) return;
  Resource& r = resource();
  auto& melt = component<MeltDown>(session_, "MeltDown");
  command("press MeltDown.ChoiceOre " + std::to_string(ore));
  frame();
  command("press MeltDown.ChoiceImage");
  frame();
  for (int i = 0; i < kMostPresses && r.CountMelt != batches; ++i) {
    command(r.CountMelt < batches ? "press MeltDown.PlusCount" : "press MeltDown.MinusCount");
    frame();
  }
  command("press MeltDown.ProcessOn");
  frame();
  if (melt.ClearButton.isActive()) {
    ++counts_.smeltsStarted;
  } else {
    command("press MeltDown.BackBuy");
    for (int i = 0; i < 4; ++i) frame();
  }
}

// The stand-in ad service: the press asks for a video, the game shows it when
// it is ready, and the player watches it to the end.
void Bot::watchVideo() {
  const bool tapBonusFree = component<Bonuses>(session_, "Bonuses").BonusButton.isActive();
  const char* presses[] = {"press AdsPurchase.OnBonus", "press Bonuses.GetBonus", "press AdsPurchase.OnBonus",
                           "press BonusMelt.OnBonus"};
  std::string press = presses[videoTurn_++ % 4];
  if (press == "press Bonuses.GetBonus" && !tapBonusFree) press = presses[0];
  if (press == "press BonusMelt.OnBonus" && !component<MeltDown>(session_, "MeltDown").ClearButton.isActive())
    press = presses[0];
  command(press);
  frame();
  session_.run("video ready");  // refused when a video is ready already
  frame();
  frame();
  if (session_.run("video finish").rfind("{\"ok\":true", 0) == 0) ++counts_.videosWatched;
  frame();
  frame();
  if (component<AdsPurchase>(session_, "AdsPurchase").Purchase.isActive()) {
    command("press MoneyBonusCloser.Close");
    for (int i = 0; i < 4; ++i) frame();
  }
}

}  // namespace deepore::sim
