// Round badges: the three perks, the three rewards a video gives, the coin,
// the notification badges of new ore, the reward badges of the auto-miners'
// finds, and the shards that fly when a stone breaks.
'use strict';

(function (art) {
  const { node, num, path, star } = art;
  const DARK = '#1b140d';
  const VIEW = { viewBox: '0 0 100 100' };

  function disc(fill, ring) {
    return node('circle', { cx: '50', cy: '50', r: '45', fill: fill, stroke: ring, 'stroke-width': '6' });
  }
  const edged = { stroke: DARK, 'stroke-width': '3', 'stroke-linejoin': 'round' };

  // The glyphs, each centred in the 100 square.
  const GLYPHS = {
    bolt: function () { return node('path', Object.assign({ d: path([[56, 12], [28, 56], [48, 56], [40, 88], [72, 42], [52, 42]]), fill: '#ffd24a' }, edged)); },
    flame: function () {
      return node('g', {},
        node('path', Object.assign({ d: 'M50 12C64 30 78 44 76 62C74 78 62 88 50 88C38 88 26 78 24 62C23 50 32 42 38 32C42 44 46 46 50 40C54 32 52 22 50 12Z', fill: '#ff7a2f' }, edged)),
        node('path', { d: 'M50 50C58 60 64 66 62 74C60 82 40 82 38 74C37 68 44 62 50 50Z', fill: '#ffd36b' }));
    },
    star: function () { return node('path', Object.assign({ d: path(star(50, 52, 38, 5, 0.46)), fill: '#7fc3ff' }, edged)); },
    coin: function () {
      return node('g', {},
        node('circle', Object.assign({ cx: '50', cy: '50', r: '34', fill: '#f2c447' }, edged)),
        node('circle', { cx: '50', cy: '50', r: '25', fill: 'none', stroke: '#9a6b12', 'stroke-width': '3' }),
        node('path', { d: path([[50, 34], [62, 50], [50, 66], [38, 50]]), fill: '#fff1b8', stroke: '#9a6b12', 'stroke-width': '2.5', 'stroke-linejoin': 'round' }));
    },
  };

  // [glyph, background, ring]
  const PERKS = [['bolt', '#3a1f14', '#ff8a3d'], ['flame', '#3a1a10', '#ff5a2f'], ['star', '#142436', '#7fc3ff']];
  art.PERKS = PERKS.length;
  // Power for a while, coins, a faster smelt: what a watched video gives.
  const BONUSES = [['bolt', '#2a1c12', '#ffd24a'], ['coin', '#2a2210', '#f2c447'], ['flame', '#2a1610', '#ff7a2f']];
  art.BONUSES = BONUSES.length;

  function roundBadge(table, what, index) {
    const entry = table[index];
    if (!entry) throw new RangeError(what + ' are 0 to ' + (table.length - 1) + ', not ' + index);
    return [disc(entry[1], entry[2]), art.place(node('svg', VIEW, GLYPHS[entry[0]]()), 18, 18, 64)];
  }

  art.perk = function (index) { return node('svg', VIEW, ...roundBadge(PERKS, 'perks', index)); };

  // A bonus carries the play mark of the video that gives it.
  art.bonus = function (index) {
    return node('svg', VIEW, ...roundBadge(BONUSES, 'bonuses', index),
      node('circle', { cx: '80', cy: '80', r: '17', fill: '#f3ece3', stroke: DARK, 'stroke-width': '3' }),
      node('path', { d: path([[74, 70], [90, 80], [74, 90]]), fill: '#c8102e' }));
  };

  art.coin = function () { return node('svg', VIEW, GLYPHS.coin()); };

  // A new-ore badge: the ore (raw or smelted) with a bright dot.
  function note(picture) {
    return node('svg', VIEW, art.place(picture, 4, 10, 84),
      node('circle', { cx: '80', cy: '20', r: '14', fill: '#ff5a3d', stroke: art.PAGE, 'stroke-width': '4' }));
  }
  art.note = function (index) { return note(art.stone(index, true)); };
  art.noteSmelted = function (index) { return note(art.smelted(index)); };

  // What the auto-miners found: the ore on a medallion ringed in its colour.
  art.reward = function (index) {
    const ore = art.ore(index);
    return node('svg', VIEW, disc('#241d16', ore.colour), art.place(art.stone(index, true), 14, 12, 72));
  };

  // Shards around the centre; the page scales them out as the stone breaks.
  art.burst = function () {
    const next = art.random(99);
    const colours = ['#d9cfc2', '#f2c447', '#8a7f74'];
    const parts = [];
    for (let k = 0; k < 14; ++k) {
      const angle = (k + next() * 0.5) * ((2 * Math.PI) / 14);
      const [x, y] = art.polar(50, 50, 26 + next() * 16, angle);
      const size = 2.5 + next() * 3.5;
      const tip = art.polar(x, y, size * 1.8, angle);
      const left = art.polar(x, y, size, angle + 2.2);
      const right = art.polar(x, y, size, angle - 2.2);
      parts.push(node('path', { d: path([tip, left, right]), fill: colours[k % colours.length] }));
    }
    for (let k = 0; k < 8; ++k) {
      const [x, y] = art.polar(50, 50, 18 + next() * 26, next() * 2 * Math.PI);
      parts.push(node('circle', { cx: num(x), cy: num(y), r: num(0.8 + next()), fill: '#c9bfb2' }));
    }
    return node('svg', VIEW, ...parts);
  };
})(globalThis.DeepOreArt = globalThis.DeepOreArt || {});
