/*
 * Estimates how long each purchase takes to earn back its price, in time in the app, and prints a
 * Markdown table per run. paybacks matches a purchase to a Kind by its text, then asks cameIn for
 * the rate of the paying currency before it and for the income it feeds before and after. A second
 * pass shares gain and payback among purchases made close together. Results that cannot be worked
 * out stay at -1 and are printed as unknown.
 */
#include "app/sim/payback.h"

#include <cmath>
#include <cstdio>

namespace deepore::sim {
namespace {

// What a purchase is paid with and what it feeds: picks and auto-miners feed
// the ore dug, smelter levels and forge perks the smelter, experience perks
// the experience.
enum class Flow { RawOre, SmeltedOre, SmeltedOfOre, Money, PerkPoints, Experience };

struct Kind {
  const char* prefix;
  Flow paidWith, feeds;
};

constexpr Kind kKinds[] = {
    {"pick ", Flow::SmeltedOfOre, Flow::RawOre},      {"perk pick ", Flow::PerkPoints, Flow::RawOre},
    {"perk forge ", Flow::PerkPoints, Flow::SmeltedOre}, {"perk experience ", Flow::PerkPoints, Flow::Experience},
    {"smelter level ", Flow::RawOre, Flow::SmeltedOre}, {"auto-miner ", Flow::Money, Flow::RawOre},
};

// The match is anchored at the start of the text, so "perk pick ..." is not taken for "pick ...".
// A purchase that matches no prefix gives null and gets no payback.
const Kind* kindOf(const Event& e) {
  for (const Kind& k : kKinds)
    if (e.what.rfind(k.prefix, 0) == 0) return &k;
  return nullptr;
}

// The pick's ore, by its number in "pick K".
std::string oreOfPick(const Event& e) { return std::string(kOres[std::stoi(e.what.substr(5))].name); }

// How much of `flow` came in over the time in the app (from, to].
double cameIn(const RunResult& run, Flow flow, const std::string& ore, double from, double to) {
  double sum = 0;
  if (flow == Flow::SmeltedOfOre || flow == Flow::PerkPoints) {
    // These two flows are summed from events, whole amounts at their moment: level events for perk
    // points, smelt events of the one ore for a pick's price.
    const char* kind = flow == Flow::PerkPoints ? "level" : "smelt";
    for (const Event& e : run.events)
      if (e.hoursInApp > from && e.hoursInApp <= to && e.kind == kind && (flow == Flow::PerkPoints || e.what == ore))
        sum += e.amount;
    return sum;
  }
  // A sample's income came in over the time in the app since the one before:
  // the window takes the part of it that overlaps.
  for (std::size_t i = 1; i < run.samples.size(); ++i) {
    // Income is taken as spread evenly between two samples. A span from 1.0 to 1.5 h against a
    // window from 1.2 to 2.2 overlaps by 0.3 h, so 0.3 / 0.5 = 60 % of it counts.
    const Sample& s = run.samples[i];
    const double start = run.samples[i - 1].hoursInApp, span = s.hoursInApp - start;
    const double overlap = std::fmin(s.hoursInApp, to) - std::fmax(start, from);
    // Two samples at the same time in the app leave no span to divide by; the later one's income
    // then counts whole if its moment lies in the window.
    const double share = span > 0 ? std::fmax(0, overlap) / span : (s.hoursInApp > from && s.hoursInApp <= to);
    if (share <= 0) continue;
    switch (flow) {
      case Flow::RawOre: sum += share * (s.incomeTaps + s.incomeAutoMiners); break;
      case Flow::SmeltedOre: sum += share * s.incomeSmelter; break;
      case Flow::Money: sum += share * s.incomeVideos; break;
      case Flow::Experience: sum += share * (s.xp - run.samples[i - 1].xp); break;
      default: break;
    }
  }
  return sum;
}

std::string hoursText(double h, const char* unknown) {
  if (h < 0 || !std::isfinite(h)) return unknown;
  char text[32];
  std::snprintf(text, sizeof text, "%.2f h", h);
  return text;
}

}  // namespace

std::vector<Payback> paybacks(const RunResult& run, double window) {
  std::vector<Payback> out;
  const double endInApp = run.samples.empty() ? 0 : run.samples.back().hoursInApp;
  for (const Event& e : run.events) {
    const Kind* kind = e.kind == "purchase" ? kindOf(e) : nullptr;
    if (!kind) continue;
    Payback p;
    // Points into run.events, so the run must outlive the returned list.
    p.purchase = &e;
    const std::string ore = kind->paidWith == Flow::SmeltedOfOre ? oreOfPick(e) : "";
    // A purchase made at 0.4 h with a window of 1 is rated over 0.4 h only. At time 0 there is
    // nothing to rate, and cost and gain stay unknown.
    const double t = e.hoursInApp, before = std::fmin(t, window);
    const double rate = before > 0 ? cameIn(run, kind->paidWith, ore, t - before, t) / before : 0;
    if (rate > 0) p.costHoursInApp = e.amount / rate;
    // The window after must fit wholly inside the run, otherwise income cut short by the end would
    // understate the gain.
    if (before > 0 && t + window <= endInApp) {
      const double was = cameIn(run, kind->feeds, "", t - before, t) / before;
      const double is = cameIn(run, kind->feeds, "", t, t + window) / window;
      if (was > 0) p.gain = is / was - 1;
    }
    out.push_back(p);
  }
  // A group: purchases feeding the same income within a minute in the app.
  for (std::size_t first = 0; first < out.size();) {
    std::size_t last = first;
    double cost = out[first].costHoursInApp;
    const Flow feeds = kindOf(*out[first].purchase)->feeds;
    while (last + 1 < out.size() && kindOf(*out[last + 1].purchase)->feeds == feeds &&
           out[last + 1].purchase->hoursInApp - out[first].purchase->hoursInApp <= 1.0 / 60) {
      ++last;
      // One unknown cost makes the group's total unknown, and the -1 sticks through later
      // additions.
      cost = cost < 0 || out[last].costHoursInApp < 0 ? -1 : cost + out[last].costHoursInApp;
    }
    // The group takes the gain of its last purchase, whose window after starts once everything in
    // the group is bought. Costs of 0.5 h and 1.5 h with a gain of 0.25 give 2 / 0.25 = 8 h for
    // both.
    const double gain = out[last].gain;
    for (std::size_t i = first; i <= last; ++i) {
      out[i].gain = gain;
      out[i].hoursInApp = cost >= 0 && gain > 0 ? cost / gain : -1;
    }
    first = last + 1;
  }
  return out;
}

void writePaybackSection(std::ostream& out, const std::vector<RunResult>& runs) {
  out << "\n## Payback of each purchase\n\nFor every pick, perk level, smelter level and auto-miner: its price "
         "(smelted ore of the pick's ore, perk points, raw ore or money), what it cost in hours in the app (the price at "
         "the rate that currency came in over the hour in the app before), how much it raised the income it feeds "
         "(ore dug for picks, pick perks and auto-miners; smelted ore for smelter levels and forge perks; experience "
         "for experience perks) over the hour in the app after against the hour before, and the payback: the cost "
         "in hours over that gain. Purchases feeding the same income within a minute in the app share their gain "
         "and their payback. Unknown where the currency had not come in yet, the income did not grow, or the run "
         "ended within the hour after.\n";
  for (const RunResult& run : runs) {
    out << "\n### " << run.policy << ", seed " << run.seed << "\n\n| bought | at (game hours) | hours in app | price | cost in hours in app | "
           "gain | payback (hours in app) |\n|---|---|---|---|---|---|---|\n";
    const std::vector<Payback> list = paybacks(run);
    for (const Payback& p : list) {
      char price[32], gain[32];
      std::snprintf(price, sizeof price, "%.0f", p.purchase->amount);
      std::snprintf(gain, sizeof gain, "%.0f %%", 100 * p.gain);
      out << "| " << p.purchase->what << " | " << hoursText(p.purchase->hours, "-") << " | "
          << hoursText(p.purchase->hoursInApp, "-") << " | " << price << " | "
          << hoursText(p.costHoursInApp, "unknown") << " | " << (p.gain < 0 ? "unknown" : gain) << " | "
          << hoursText(p.hoursInApp, "unknown") << " |\n";
    }
    if (list.empty()) out << "| nothing bought | | | | | | |\n";
  }
}

}  // namespace deepore::sim
