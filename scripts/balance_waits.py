#!/usr/bin/env python3
"""Prints, for one `deepore sim` output folder, the waits between purchases in
hours in the app (purchases.csv): per policy, the longest wait of each run in
the early game (the first 5 hours in the app) and over the whole run, with the
game hours that wait took, as the seeds' median with their 10th to 90th percentile, and what most runs bought
when their longest wait ended.

Usage: balance_waits.py RUN_DIR
"""
import csv
import sys
from collections import Counter, defaultdict

from balance_milestones import spread

EARLY_HOURS_IN_APP = 5


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    runs = defaultdict(list)
    with open(f"{sys.argv[1]}/purchases.csv", newline="") as f:
        for row in csv.DictReader(f):
            runs[(row["policy"], row["seed"])].append(row)
    by_policy = defaultdict(lambda: {"early": [], "whole": [], "game": [], "ended_by": Counter(), "at": []})
    for (policy, _), purchases in runs.items():
        def wait(row):
            return float(row["hours_in_app_since_previous"])
        early = [p for p in purchases if float(p["hours_in_app"]) <= EARLY_HOURS_IN_APP]
        longest = max(purchases, key=wait)
        entry = by_policy[policy]
        entry["early"].append(max(map(wait, early)) if early else 0.0)
        entry["whole"].append(wait(longest))
        entry["game"].append(float(longest["hours_since_previous"]))
        entry["ended_by"][longest["what"]] += 1
        entry["at"].append(float(longest["hours"]))
    print(f"| policy | longest wait, first {EARLY_HOURS_IN_APP} h in the app | longest wait, whole run "
          "| the same in game hours | it ended (game hours) | bought then (runs) |\n|---|---|---|---|---|---|")
    for policy, entry in by_policy.items():
        bought = ", ".join(f"{what} ({n})" for what, n in entry["ended_by"].most_common(2))
        print(f"| {policy} | {spread(entry['early'], 2)} h | {spread(entry['whole'], 2)} h "
              f"| {spread(entry['game'], 0)} h | {spread(entry['at'], 0)} h | {bought} |")


if __name__ == "__main__":
    main()
