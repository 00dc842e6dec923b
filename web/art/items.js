// Things the player owns: smelted ore (a block of stone, ingots of the
// metals, cut gems), the 22 picks and the 8 auto-miners.
'use strict';

(function (art) {
  const { node, num, path, star, lerp } = art;
  const DARK = '#1b140d';
  const LIGHT_ANGLE = (-2.2 * Math.PI) / 3;  // light from the top left

  // A box seen from above and in front: top, front and side faces.
  function block(colour, top, front, side) {
    const edge = { stroke: art.shade(colour, -0.6), 'stroke-width': '2', 'stroke-linejoin': 'round' };
    return [
      node('path', Object.assign({ d: path(top), fill: art.shade(colour, 0.3) }, edge)),
      node('path', Object.assign({ d: path(front), fill: colour }, edge)),
      node('path', Object.assign({ d: path(side), fill: art.shade(colour, -0.3) }, edge)),
    ];
  }

  // The gem cuts, seen from above: round, emerald, oval, trillion.
  function cut(kind) {
    switch (kind) {
      case 0: return star(50, 50, 38, 8, 1);
      case 1: return [[32, 16], [68, 16], [82, 30], [82, 70], [68, 84], [32, 84], [18, 70], [18, 30]];
      case 2: return Array.from({ length: 10 }, function (_, k) {
        const angle = (k * Math.PI) / 5 - Math.PI / 2;
        return [50 + 30 * Math.cos(angle), 50 + 38 * Math.sin(angle)];
      });
      default: return star(50, 56, 42, 3, 1);
    }
  }

  function gem(ore) {
    const outline = cut(ore.index % 4);
    const centre = ore.index % 4 === 3 ? [50, 56] : [50, 50];
    const table = outline.map(function (p) { return lerp(centre, p, 0.5); });
    const n = outline.length;
    const parts = [];
    for (let k = 0; k < n; ++k) {
      const a = outline[k];
      const b = outline[(k + 1) % n];
      const facing = Math.atan2((a[1] + b[1]) / 2 - centre[1], (a[0] + b[0]) / 2 - centre[0]);
      parts.push(node('path', { d: path([a, b, table[(k + 1) % n], table[k]]), fill: art.shade(ore.colour, 0.38 * Math.cos(facing - LIGHT_ANGLE) - 0.08) }));
    }
    parts.push(node('path', { d: path(table), fill: art.shade(ore.colour, 0.22) }));
    parts.push(node('path', { d: path(outline), fill: 'none', stroke: art.shade(ore.colour, -0.6), 'stroke-width': '2.5', 'stroke-linejoin': 'round' }));
    parts.push(node('path', { d: path(star(centre[0] - 12, centre[1] - 12, 8, 4, 0.25)), fill: '#ffffff', opacity: '0.9' }));
    return parts;
  }

  art.smelted = function (index) {
    const ore = art.ore(index);
    let parts;
    if (index === 0) {
      parts = block(ore.colour, [[18, 38], [58, 26], [84, 38], [44, 50]], [[18, 38], [44, 50], [44, 80], [18, 68]], [[44, 50], [84, 38], [84, 68], [44, 80]]);
      parts.push(node('path', { d: art.line([[18, 53], [44, 65], [84, 53]]), fill: 'none', stroke: art.shade(ore.colour, -0.5), 'stroke-width': '1.5' }));
    } else if (index < 3) {
      parts = block(ore.colour, [[30, 34], [70, 34], [78, 46], [22, 46]], [[22, 46], [78, 46], [86, 70], [14, 70]], [[78, 46], [86, 70], [86, 64], [78, 42]]);
      parts.push(node('path', { d: art.line([[28, 40], [68, 40]]), fill: 'none', stroke: art.shade(ore.colour, 0.7), 'stroke-width': '2', 'stroke-linecap': 'round' }));
    } else {
      parts = gem(ore);
    }
    return node('svg', { viewBox: '0 0 100 100' }, ...parts);
  };

  // A pickaxe with its head in the ore's colour.
  art.pick = function (index) {
    const ore = art.ore(index);
    return node('svg', { viewBox: '0 0 100 100' },
      node('path', { d: art.line([[30, 88], [60, 34]]), stroke: DARK, 'stroke-width': '11', 'stroke-linecap': 'round' }),
      node('path', { d: art.line([[30, 88], [60, 34]]), stroke: '#a8703f', 'stroke-width': '6', 'stroke-linecap': 'round' }),
      node('path', { d: 'M10 50Q46 4 90 30L86 38Q50 20 16 56Z', fill: ore.colour, stroke: art.shade(ore.colour, -0.65), 'stroke-width': '3', 'stroke-linejoin': 'round' }),
      node('path', { d: 'M20 44Q48 16 78 28', fill: 'none', stroke: art.shade(ore.colour, 0.6), 'stroke-width': '2.5', 'stroke-linecap': 'round' }),
      node('circle', { cx: '57', cy: '33', r: '6', fill: art.shade(ore.colour, -0.3), stroke: DARK, 'stroke-width': '2' }));
  };

  // The auto-miners, from the rusty drill to the abyss titan:
  // [body, glow, chimney, a gem on the body, a glowing core].
  const MINERS = [
    ['#a0623a', '#e0a872', 0, 0, 0],
    ['#b08d3c', '#f0d488', 1, 0, 0],
    ['#7d8893', '#cdd6df', 0, 0, 0],
    ['#4f6e8f', '#a6cdf0', 0, 0, 1],
    ['#7b4fa0', '#e0a8ff', 0, 1, 0],
    ['#b2352a', '#ffb04a', 1, 0, 1],
    ['#d0701c', '#ffe08a', 0, 1, 1],
    ['#2c3a6e', '#4de0ff', 1, 1, 1],
  ];
  art.MINERS = MINERS.length;

  art.miner = function (index) {
    const kind = MINERS[index];
    if (!kind) throw new RangeError('auto-miners are 0 to ' + (MINERS.length - 1) + ', not ' + index);
    const [body, glow, chimney, jewel, core] = kind;
    const edge = { stroke: DARK, 'stroke-width': '2', 'stroke-linejoin': 'round' };
    const drill = 14 + index * 2;
    const parts = [];
    if (chimney) {
      parts.push(node('rect', Object.assign({ x: '26', y: '24', width: '7', height: '18', fill: art.shade(body, -0.3) }, edge)));
      parts.push(node('circle', { cx: '30', cy: '16', r: '5', fill: '#c9bfb2', opacity: '0.7' }));
    }
    parts.push(node('path', Object.assign({ d: path([[62, 44], [62 + drill, 55], [62, 66]]), fill: art.shade(glow, -0.25) }, edge)));
    for (let k = 1; k < 3; ++k) {
      const x = 62 + (drill * k) / 3;
      const h = 11 * (1 - k / 3);
      parts.push(node('path', { d: art.line([[x - 3, 55 - h], [x + 1, 55 + h]]), stroke: DARK, 'stroke-width': '1.5' }));
    }
    parts.push(node('rect', Object.assign({ x: '16', y: '38', width: '48', height: '30', rx: '5', fill: body }, edge)));
    parts.push(node('rect', Object.assign({ x: '22', y: '44', width: '15', height: '11', rx: '2', fill: glow }, edge)));
    if (jewel) parts.push(node('path', Object.assign({ d: path([[50, 43], [56, 49], [50, 55], [44, 49]]), fill: glow }, edge)));
    if (core) parts.push(node('circle', Object.assign({ cx: '50', cy: '60', r: '4', fill: art.shade(glow, 0.4) }, edge)));
    parts.push(node('rect', Object.assign({ x: '10', y: '68', width: '60', height: '16', rx: '8', fill: '#2a2420' }, edge)));
    for (let k = 0; k < 4; ++k) parts.push(node('circle', { cx: num(19 + k * 14), cy: '76', r: '4.5', fill: '#8a8178', stroke: DARK, 'stroke-width': '1.2' }));
    return node('svg', { viewBox: '8 10 86 86' }, ...parts);
  };
})(globalThis.DeepOreArt = globalThis.DeepOreArt || {});
