// The stone of each ore, its four crack stages, the glow behind it and its
// name plate. A stone is a faceted boulder lit from the top left, its ore
// set into it; the crack stages are drawn over the same outline, each one
// holding the cracks of the stages before it, wider.
'use strict';

(function (art) {
  const { node, num, path, line, random, polar, lerp } = art;
  const CX = 50;
  const CY = 58;
  const TOP = [46, 53];  // the centre of the lit top face
  const LIGHT = [-0.55, -0.83];
  const CRACK = '#140e0a';

  // The boulder's corners: 9 to 12, jittered, a little wider than tall. The
  // same ore always has the same outline, so its cracks fit it.
  art.outline = function (index) {
    const next = random(index + 1);
    const count = 9 + Math.floor(next() * 4);
    const corners = [];
    for (let k = 0; k < count; ++k) {
      const angle = ((k + (next() - 0.5) * 0.5) * 2 * Math.PI) / count;
      const radius = 43 * (0.8 + 0.2 * next());
      const [x, y] = polar(CX, CY, radius, angle);
      corners.push([x, CY + (y - CY) * 0.86]);
    }
    return corners;
  };

  // A facet's colour from the direction it faces: lit towards the top left.
  function facet(rock, from, to) {
    const nx = to[1] - from[1];
    const ny = from[0] - to[0];
    const length = Math.hypot(nx, ny) || 1;
    return art.shade(rock, ((nx * LIGHT[0] + ny * LIGHT[1]) / length) * 0.38);
  }

  // One crystal point growing from `base` in direction `angle`.
  function crystal(colour, base, angle, length, width) {
    const along = [Math.cos(angle), Math.sin(angle)];
    const across = [-along[1], along[0]];
    const at = function (a, b) { return [base[0] + along[0] * a + across[0] * b, base[1] + along[1] * a + across[1] * b]; };
    const tip = at(length, 0);
    const mid = at(0, 0);
    return node('g', { stroke: art.shade(colour, -0.55), 'stroke-width': '0.8', 'stroke-linejoin': 'round' },
      node('path', { d: path([at(0, -width / 2), mid, tip, at(length * 0.72, -width / 2)]), fill: art.shade(colour, -0.22) }),
      node('path', { d: path([mid, at(0, width / 2), at(length * 0.72, width / 2), tip]), fill: art.shade(colour, 0.18) }),
      node('path', { d: line([at(length * 0.15, width * 0.18), at(length * 0.7, width * 0.18)]), stroke: art.shade(colour, 0.65), 'stroke-width': '1', fill: 'none' }));
  }

  // A small lump of ore: a jittered polygon with a highlight.
  function lump(colour, edge, centre, radius, next, shine) {
    const corners = [];
    for (let k = 0; k < 6; ++k) corners.push(polar(centre[0], centre[1], radius * (0.7 + 0.3 * next()), (k * Math.PI) / 3 + next()));
    const parts = [node('path', { d: path(corners), fill: colour, stroke: edge, 'stroke-width': '0.8' })];
    if (shine) parts.push(node('path', { d: path(corners.slice(3).map(function (p) { return lerp(centre, p, 0.5); }).concat([lerp(centre, corners[0], 0.2)])), fill: art.shade(colour, 0.5) }));
    return parts;
  }

  // A point inside the top face: t = 0 its centre, 1 the outline's corner k.
  function inside(corners, k, t) { return lerp(TOP, corners[k % corners.length], t); }

  // How the ore shows in its stone (ores.js names the looks).
  function oreParts(ore, corners, small) {
    const next = random(ore.index * 31 + 7);
    const n = corners.length;
    const parts = [];
    const pick = function () { return Math.floor(next() * n); };
    switch (ore.look) {
      case 'plain':
        for (let k = 0; k < 7; ++k) {
          const [x, y] = inside(corners, pick(), 0.2 + next() * 0.7);
          parts.push(node('circle', { cx: num(x), cy: num(y), r: num(1 + next() * 1.4), fill: art.shade(ore.rock, k % 2 ? 0.4 : -0.4) }));
        }
        break;
      case 'spots':
      case 'nuggets':
        for (let k = 0; k < (small ? 4 : 7); ++k) {
          parts.push(...lump(ore.colour, ore.second, inside(corners, pick(), 0.2 + next() * 0.55), ore.look === 'spots' ? 3.5 + next() * 3 : 4 + next() * 4, next, ore.look === 'nuggets'));
        }
        break;
      case 'bands':
      case 'flashes': {
        // A polished window onto the ore: agate bands, or an opal's dark
        // body with flashes of colour.
        const flashes = ore.look === 'flashes';
        const window = corners.map(function (c) { return lerp(TOP, c, 0.78); });
        parts.push(node('path', { d: path(window), fill: flashes ? '#1e2230' : ore.second, stroke: art.shade(ore.rock, 0.4), 'stroke-width': '1' }));
        if (flashes) {
          const colours = [ore.colour, ore.second, '#ffd04a', '#ff6a5a'];
          for (let k = 0; k < (small ? 5 : 9); ++k) {
            parts.push(...lump(colours[k % colours.length], 'none', inside(window, pick(), 0.2 + next() * 0.6), 3 + next() * 4, next, false));
          }
        } else {
          for (let k = 1; k < 4; ++k) {
            const centre = [TOP[0] + (next() - 0.5) * 6, TOP[1] + (next() - 0.5) * 4];
            parts.push(node('path', { d: path(window.map(function (c) { return lerp(centre, c, 1 - k * 0.24 + (next() - 0.5) * 0.06); })), fill: k % 2 ? ore.colour : ore.second }));
          }
        }
        break;
      }
      default: {
        // Crystals grow from the top face, leaning away from its centre.
        const cluster = ore.look === 'cluster';
        const count = cluster ? 6 + Math.floor(next() * 3) : 2 + Math.floor(next() * 3);
        const crystals = [];
        for (let k = 0; k < count; ++k) {
          const base = inside(corners, pick(), cluster ? 0.15 + next() * 0.3 : 0.1 + next() * 0.45);
          const angle = -Math.PI / 2 + (base[0] - TOP[0]) / 40 + (next() - 0.5) * 0.7;
          const length = cluster ? 12 + next() * 9 : 22 + next() * 14;
          const colour = ore.second && k % 3 === 2 && ore.look !== 'cluster' ? ore.second : ore.colour;
          crystals.push({ y: base[1], part: crystal(colour, base, angle, length, cluster ? 5.5 + next() * 2.5 : 9 + next() * 5) });
        }
        crystals.sort(function (a, b) { return a.y - b.y; });  // the nearer ones in front
        for (const c of crystals) parts.push(c.part);
      }
    }
    return parts;
  }

  // The stone's outline, light enough to stand out on the page.
  art.stoneRim = function (index) { return art.shade(art.ore(index).rock, 0.55); };

  // The colours a crack is drawn in over the stone's lit top face: a dark
  // line with a lit edge beside it. On the pale stones near the surface the
  // line stands out, on the dark ones of the deep the edge does.
  art.crackInk = function (index) {
    const rock = art.ore(index).rock;
    return { face: art.shade(rock, 0.12), line: CRACK, edge: art.shade(rock, 0.7) };
  };

  // The stone of ore `index`; `small` leaves out the side facets (the icons).
  art.stone = function (index, small) {
    const ore = art.ore(index);
    const corners = art.outline(index);
    const n = corners.length;
    const top = corners.map(function (c, k) { return lerp(TOP, lerp(c, corners[(k + 1) % n], 0.5), 0.55); });
    const rim = art.stoneRim(index);
    const parts = [node('ellipse', { cx: '50', cy: '90', rx: '36', ry: '6', fill: '#000000', opacity: '0.35' }),
      node('path', { d: path(corners), fill: art.shade(ore.rock, -0.2), stroke: rim, 'stroke-width': '1.6', 'stroke-linejoin': 'round' })];
    if (!small) {
      for (let k = 0; k < n; ++k) {
        const a = corners[k];
        const b = corners[(k + 1) % n];
        parts.push(node('path', { d: path([a, b, top[k]]), fill: facet(ore.rock, a, b) }));
        parts.push(node('path', { d: path([top[(k + n - 1) % n], a, top[k]]), fill: facet(ore.rock, corners[(k + n - 1) % n], b) }));
      }
    }
    parts.push(node('path', { d: path(top), fill: art.crackInk(index).face }));
    parts.push(...oreParts(ore, corners, small));
    parts.push(node('path', { d: path(corners), fill: 'none', stroke: rim, 'stroke-width': '1.6', 'stroke-linejoin': 'round' }));
    return node('svg', { viewBox: '0 0 100 100' }, ...parts);
  };

  // The cracks of an ore's stone, longest first: each runs from near the top
  // face's centre to a corner, with a branch on the later ones.
  function cracks(index, corners) {
    const next = random(index * 7 + 3);
    const n = corners.length;
    const first = Math.floor(next() * n);
    const out = [];
    for (let c = 0; c < 4; ++c) {
      const start = [TOP[0] + (next() - 0.5) * 12, TOP[1] + (next() - 0.5) * 10];
      const end = lerp(start, corners[(first + Math.round((c * n) / 4) + c) % n], 0.94);
      const points = [start];
      for (let s = 1; s < 4; ++s) {
        const p = lerp(start, end, s / 4);
        points.push([p[0] + (next() - 0.5) * 9, p[1] + (next() - 0.5) * 9]);
      }
      points.push(end);
      const branches = [];
      if (c > 0) {
        const from = points[2];
        const angle = Math.atan2(end[1] - start[1], end[0] - start[0]) + (next() < 0.5 ? -1 : 1) * (0.6 + next() * 0.4);
        const mid = polar(from[0], from[1], 6 + next() * 4, angle);
        branches.push([from, mid, polar(mid[0], mid[1], 5 + next() * 4, angle + (next() - 0.5))]);
      }
      out.push({ points: points, branches: branches, corner: (first + Math.round((c * n) / 4) + c) % n });
    }
    return out;
  }

  // Crack stage `stage` (0 the lightest, 3 the heaviest) of ore `index`.
  art.crack = function (index, stage) {
    if (!(stage >= 0 && stage < 4)) throw new RangeError('crack stages are 0 to 3, not ' + stage);
    const corners = art.outline(index);
    const ink = art.crackInk(index);
    const parts = [];
    cracks(index, corners).slice(0, stage + 1).forEach(function (crack, c) {
      const width = 1.3 + (stage - c) * 0.55;
      const lines = [crack.points].concat(crack.branches);
      for (const points of lines) {
        parts.push(node('path', { d: line(points.map(function (p) { return [p[0] + 0.8, p[1] + 0.8]; })), stroke: ink.edge, 'stroke-width': num(width * 0.6) }));
        parts.push(node('path', { d: line(points), stroke: ink.line, 'stroke-width': num(width) }));
      }
    });
    // The heaviest stage has lost chips at the ends of its cracks.
    if (stage === 3) {
      for (const crack of cracks(index, corners).slice(0, 3)) {
        const a = corners[crack.corner];
        const b = corners[(crack.corner + 1) % corners.length];
        parts.push(node('path', { d: path([a, lerp(a, b, 0.3), lerp(a, TOP, 0.16)]), fill: CRACK, stroke: 'none' }));
      }
    }
    return node('svg', { viewBox: '0 0 100 100' },
      node('g', { fill: 'none', 'stroke-linecap': 'round', 'stroke-linejoin': 'round' }, ...parts));
  };

  // The glow behind the stone, in the ore's colour, with a few sparks.
  art.backdrop = function (index) {
    const ore = art.ore(index);
    const next = random(index * 13 + 5);
    const parts = [50, 45, 40, 35, 30, 25].map(function (r) { return node('circle', { cx: '50', cy: '54', r: String(r), fill: ore.colour, opacity: '0.05' }); });
    for (let k = 0; k < 8; ++k) {
      const [x, y] = polar(50, 54, 38 + next() * 9, (k + next() * 0.6) * (Math.PI / 4));
      parts.push(node('path', { d: path(art.star(x, y, 1.6 + next() * 1.6, 4, 0.35)), fill: k % 2 ? ore.colour : art.shade(ore.colour, 0.5), opacity: num(0.5 + next() * 0.4) }));
    }
    return node('svg', { viewBox: '0 0 100 100' }, ...parts);
  };

  // The plate under the stone that its name is written on; it stretches to
  // the name's width, its edges stay thin.
  art.plate = function (index) {
    const ore = art.ore(index);
    const thin = { 'vector-effect': 'non-scaling-stroke', fill: 'none' };
    return node('svg', { viewBox: '0 0 100 24', preserveAspectRatio: 'none' },
      node('path', { d: path([[5, 0], [95, 0], [100, 12], [95, 24], [5, 24], [0, 12]]), fill: '#1d1712', opacity: '0.92' }),
      node('path', Object.assign({ d: path([[5, 1], [95, 1], [99, 12], [95, 23], [5, 23], [1, 12]]), stroke: ore.colour, 'stroke-width': '2' }, thin)),
      node('path', Object.assign({ d: path([[7, 4], [93, 4], [96, 12], [93, 20], [7, 20], [4, 12]]), stroke: art.shade(ore.colour, -0.45), 'stroke-width': '1' }, thin)));
  };
})(globalThis.DeepOreArt = globalThis.DeepOreArt || {});
