#!/usr/bin/env python3
"""Copies a plot of `deepore sim` with its lines and bands thinned for the docs.

A 30-day run draws every 10-minute sample, about five per pixel; a point that
lies within a tenth of a pixel of the straight line between its neighbours
that are kept changes nothing one can see, so it is dropped (greedy, in order).

Usage: balance_thin_svg.py IN.svg OUT.svg
"""
import re
import sys

TOLERANCE = 0.1  # pixels


def off_line(a, b, p):
    """Distance of p from the segment a-b, in pixels."""
    (ax, ay), (bx, by), (px, py) = a, b, p
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    if length2 == 0:
        return ((px - ax) ** 2 + (py - ay) ** 2) ** 0.5
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return ((px - ax - t * dx) ** 2 + (py - ay - t * dy) ** 2) ** 0.5


def thinned(points):
    kept = [points[0]]
    run = []  # points since the last kept one
    for p in points[1:]:
        if all(off_line(kept[-1], p, q) <= TOLERANCE for q in run):
            run.append(p)
            continue
        kept.append(run[-1])
        run = [p]
    return kept + run[-1:]


def thin_points(match):
    text = match.group(2)
    points = [tuple(float(v) for v in pair.split(",")) for pair in text.split()]
    if len(points) < 3:
        return match.group(0)
    return match.group(1) + " ".join(f"{x:.1f},{y:.1f}" for x, y in thinned(points)) + match.group(3)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    with open(sys.argv[1]) as f:
        svg = f.read()
    svg = re.sub(r'(points=")([^"]*)(")', thin_points, svg)
    with open(sys.argv[2], "w") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
