#!/usr/bin/env python3
"""Prints, for one `deepore sim` output folder, a table per policy of the time
to each milestone in game hours and in hours in the app: the seeds' median
with their 10th to 90th percentile, as the simulator's report reckons them.

milestones.csv gives game hours only. Every milestone is reached in the app
(depth, levels and smelter levels grow only there), so its hours in the app
are read off the nearest earlier sample or event of the same run (sim.csv
every 10 game minutes, events.csv at every purchase, smelt and video) plus the
game time since, but no more than the app time until the next one.

Usage: balance_milestones.py [--headline] RUN_DIR [RUN_DIR_B]
With a second folder it prints B's medians less A's instead; --headline keeps
only the milestones the balance notes quote (HEADLINE).
"""
import bisect
import csv
import math
import sys
from collections import defaultdict


HEADLINE = {"100 m", "1000 m", "10000 m", "50000 m", "150000 m", "300000 m", "1000000 m",
            "smelter level 2", "smelter level 5", "smelter level 10", "smelter level 15", "smelter level 20",
            "smelter level 22", "level 2", "level 10", "level 30", "level 60", "level 93",
            "pick 0 (Stone)", "pick 5 (BlackOpal)", "pick 8 (Pudretite)", "pick 13 (Bixbit)", "pick 16 (Rubin)",
            "pick 19 (Padparadshca)", "pick 21 (RDiamond)"}


def percentile(values, p):
    """The simulator's percentile: linear between ranks; never reached is +inf."""
    values = sorted(values)
    rank = p * (len(values) - 1)
    below = math.floor(rank)
    above = min(below + 1, len(values) - 1)
    a, b = values[below], values[above]
    if math.isinf(a) or (math.isinf(b) and rank > below):
        return math.inf
    return a + (b - a) * (rank - below)


ORES = ("Stone Iron Gold Eremeevit Pomegrant BlackOpal Demantoid Taffeite Pudretite Musgravit Benetoite Sapfire "
        "Emeralde Bixbit Alexandrit Paraiba Rubin Diamond Jade Padparadshca Granddyerides RDiamond").split()


def timeline(run_dir):
    """(policy, seed) -> sorted lists of game hours and hours in the app, and
    (policy, seed) -> event -> (game hours, hours in the app) of its first time,
    for the first level up and each pick's first purchase."""
    points = defaultdict(list)
    firsts = defaultdict(dict)
    for name in ("sim.csv", "events.csv"):
        with open(f"{run_dir}/{name}", newline="") as f:
            for row in csv.DictReader(f):
                key = (row["policy"], row["seed"])
                at = (float(row["hours"]), float(row["hours_in_app"]))
                points[key].append(at)
                if row.get("kind") == "purchase" and row["what"].startswith("pick "):
                    firsts[key].setdefault(f"pick {row['what'][5:]}", at)
                elif row.get("kind") == "level" and row["what"] == "level 2":
                    firsts[key].setdefault("level 2", at)
    lines = {}
    for key, pts in points.items():
        pts.sort()
        lines[key] = ([p[0] for p in pts], [p[1] for p in pts])
    return lines, firsts


def in_app_at(line, hours):
    game, app = line
    i = bisect.bisect_right(game, hours) - 1
    if i < 0:
        return min(hours, app[0])
    if i + 1 >= len(game):
        return app[i]
    return app[i] + min(hours - game[i], app[i + 1] - app[i])


def milestones(run_dir):
    """policy -> ordered milestone -> (game hours per seed, in-app hours per seed);
    level 2 and the picks' debuts (first purchase) come after the simulator's milestones."""
    lines, firsts = timeline(run_dir)
    table = defaultdict(dict)
    seeds = defaultdict(set)
    with open(f"{run_dir}/milestones.csv", newline="") as f:
        for row in csv.DictReader(f):
            seeds[row["policy"]].add(row["seed"])
            cell = table[row["policy"]].setdefault(row["milestone"], ([], []))
            if row["hours"] == "":
                cell[0].append(math.inf)
                cell[1].append(math.inf)
                continue
            hours = float(row["hours"])
            cell[0].append(hours)
            cell[1].append(in_app_at(lines[(row["policy"], row["seed"])], hours))
    names = [("level 2", "level 2")] + [(f"pick {k}", f"pick {k} ({ore})") for k, ore in enumerate(ORES)]
    for policy in table:
        for event, name in names:
            times = [firsts[(policy, seed)].get(event, (math.inf, math.inf)) for seed in sorted(seeds[policy])]
            table[policy][name] = ([t[0] for t in times], [t[1] for t in times])
        table[policy] = level_2_first(table[policy])
    return table


def level_2_first(rows):
    """The same rows with level 2 moved before the simulator's level 10."""
    ordered = {}
    for name, cell in rows.items():
        if name == "level 10":
            ordered["level 2"] = rows["level 2"]
        ordered.setdefault(name, cell)
    return ordered


def spread(values, digits):
    low, mid, high = (percentile(values, p) for p in (0.1, 0.5, 0.9))
    reached = sum(1 for v in values if not math.isinf(v))

    def text(v):
        return "not reached" if math.isinf(v) else f"{v:.{digits}f}"

    if reached == 0:
        return "not reached"
    note = f"{reached} of {len(values)} reached" if reached < len(values) else ""
    if text(low) == text(high):
        return f"{text(mid)} ({note})" if note else text(mid)
    return f"{text(mid)} ({text(low)} to {text(high)}" + (f"; {note})" if note else ")")


def digits_for(values):
    finite = [v for v in values if not math.isinf(v)]
    return 2 if finite and percentile(finite, 0.5) < 10 else 1


def print_run(run_dir, keep):
    for policy, rows in milestones(run_dir).items():
        print(f"\n### {policy}\n\n| milestone | game hours | hours in the app |\n|---|---|---|")
        for what, (game, app) in rows.items():
            if not keep(what) or all(math.isinf(v) for v in game):
                continue
            print(f"| {what} | {spread(game, digits_for(game))} | {spread(app, digits_for(app))} |")


def print_difference(a_dir, b_dir, keep):
    a, b = milestones(a_dir), milestones(b_dir)
    for policy, rows in a.items():
        print(f"\n### {policy}\n\n| milestone | A: hours in the app | B: hours in the app | B less A (median) |"
              "\n|---|---|---|---|")
        for what, (_, app_a) in rows.items():
            app_b = b[policy][what][1]
            if not keep(what) or all(math.isinf(v) for v in app_a + app_b):
                continue
            ma, mb = percentile(app_a, 0.5), percentile(app_b, 0.5)
            diff = "-" if math.isinf(ma) or math.isinf(mb) else f"{mb - ma:+.2f} h ({100 * (mb - ma) / ma:+.0f} %)"
            print(f"| {what} | {spread(app_a, 2)} | {spread(app_b, 2)} | {diff} |")


if __name__ == "__main__":
    args = sys.argv[1:]
    headline = "--headline" in args
    args = [a for a in args if a != "--headline"]

    def keep(what):
        return not headline or what in HEADLINE

    if len(args) == 1:
        print_run(args[0], keep)
    elif len(args) == 2:
        print_difference(args[0], args[1], keep)
    else:
        sys.exit(__doc__)
