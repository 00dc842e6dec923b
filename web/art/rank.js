// The 93 rank badges. Ranks come in titles of three (I, II, III: one to
// three chevrons). Titles climb through eight materials, from stone to
// diamond, each with a richer outline; within a material four titles add,
// in turn, studs, laurels and rays. So a badge shows its place at a glance:
// the material and outline say how far, the ornaments and chevrons how far
// within it.
'use strict';

(function (art) {
  const { node, num, path, star } = art;
  art.RANKS = 93;
  const PER_TITLE = 3;
  const TITLES_PER_MATERIAL = 4;
  const DARK = '#1b140d';

  // [metal, emblem colour, outline]: corners and star depth (1 is a polygon;
  // 0 corners a disc).
  const MATERIALS = [
    ['#9a9184', '#e0d8cc', 0, 1],       // stone
    ['#c97a44', '#ffd2a6', 5, 1],       // copper
    ['#c5ced8', '#6fa8ff', 6, 1],       // silver
    ['#f2c447', '#ff5a4a', 8, 1],       // gold
    ['#2fbf71', '#d6ffe6', 6, 0.86],    // emerald
    ['#4a86f0', '#e0ecff', 8, 0.8],     // sapphire
    ['#e8334f', '#ffe0e6', 10, 0.78],   // ruby
    ['#dff3ff', '#39b8ff', 12, 0.74],   // diamond
  ];

  // Level index 0..92 as the badge's parts; the chevrons (`mark`) are dark
  // or white, whichever stands out on the badge's face.
  art.rankParts = function (index) {
    if (!(index >= 0 && index < art.RANKS)) throw new RangeError('ranks are 0 to ' + (art.RANKS - 1) + ', not ' + index);
    const title = Math.floor(index / PER_TITLE);
    const [metal, emblem, corners, depth] = MATERIALS[Math.floor(title / TITLES_PER_MATERIAL)];
    const face = art.shade(metal, 0.22);
    return { title: title, step: index % PER_TITLE, ornament: title % TITLES_PER_MATERIAL, metal: metal, emblem: emblem,
      corners: corners, depth: depth, face: face, mark: art.legible(face, [DARK, '#ffffff']) };
  };

  // The outline at `radius`: a disc, a shield for five corners, else a
  // polygon or a star.
  function outline(corners, depth, radius, attributes) {
    if (corners === 0) return node('circle', Object.assign({ cx: '32', cy: '32', r: num(radius) }, attributes));
    const s = radius / 24;
    const points = corners === 5
      ? [[32, 32 - 25 * s], [32 + 21 * s, 32 - 17 * s], [32 + 19 * s, 32 + 7 * s], [32, 32 + 25 * s], [32 - 19 * s, 32 + 7 * s], [32 - 21 * s, 32 - 17 * s]]
      : star(32, 32, radius, corners, depth);
    return node('path', Object.assign({ d: path(points) }, attributes));
  }

  // Five laurel leaves up each side.
  function laurels(colour) {
    const leaves = [];
    for (const side of [-1, 1]) {
      for (let k = 0; k < 5; ++k) {
        const angle = Math.PI / 2 + side * (0.5 + k * 0.36);
        const [x, y] = art.polar(32, 32, 27, angle);
        const degrees = (angle * 180) / Math.PI + 90 * side;
        leaves.push(node('ellipse', { cx: num(x), cy: num(y), rx: '2.6', ry: '5.5', transform: 'rotate(' + num(degrees) + ' ' + num(x) + ' ' + num(y) + ')' }));
      }
    }
    return node('g', { fill: colour, stroke: DARK, 'stroke-width': '0.8' }, ...leaves);
  }

  art.rank = function (index) {
    const r = art.rankParts(index);
    const parts = [];
    if (r.ornament === 3) parts.push(node('path', { d: path(star(32, 32, 31, 16, 0.7)), fill: art.shade(r.emblem, 0.2), stroke: DARK, 'stroke-width': '0.8' }));
    if (r.ornament >= 2) parts.push(laurels(art.shade(r.metal, -0.1)));
    parts.push(outline(r.corners, r.depth, 24, { fill: r.metal, stroke: DARK, 'stroke-width': '2.4', 'stroke-linejoin': 'round' }));
    parts.push(outline(r.corners, r.depth, 18.5, { fill: r.face }));
    if (r.ornament >= 1) {
      for (let k = 0; k < 6; ++k) {
        const [x, y] = art.polar(32, 32, 21.2, -Math.PI / 2 + (k * Math.PI) / 3);
        parts.push(node('circle', { cx: num(x), cy: num(y), r: '1.5', fill: art.shade(r.metal, 0.6), stroke: DARK, 'stroke-width': '0.6' }));
      }
    }
    // The emblem: a gem that grows with the ornaments.
    const size = 6 + r.ornament * 1.2;
    const gem = [[32, 27 - size], [32 + size * 0.85, 27], [32, 27 + size * 0.8], [32 - size * 0.85, 27]];
    parts.push(node('path', { d: path(gem), fill: r.emblem, stroke: DARK, 'stroke-width': '1.2', 'stroke-linejoin': 'round' }));
    parts.push(node('path', { d: path([gem[0], gem[1], [32, 27], gem[3]]), fill: art.shade(r.emblem, 0.45) }));
    // One to three chevrons: I, II, III of the title.
    for (let c = 0; c <= r.step; ++c) {
      const y = 39 + c * 4.6;
      parts.push(node('path', { d: art.line([[25, y], [32, y + 4], [39, y]]), fill: 'none', stroke: r.mark, 'stroke-width': '2.4', 'stroke-linecap': 'round', 'stroke-linejoin': 'round' }));
    }
    return node('svg', { viewBox: '0 0 64 64' }, ...parts);
  };
})(globalThis.DeepOreArt = globalThis.DeepOreArt || {});
