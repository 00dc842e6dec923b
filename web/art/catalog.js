// Every drawing by name, as the screen layouts ask for it: "stone:3",
// "crack:3:0", "rank:92", "coin". A name is a kind and its whole-number
// arguments, each below its kind's count.
'use strict';

(function (art) {
  const ores = art.ORES.length;
  // kind: [the count of each argument, the drawing]
  art.KINDS = {
    stone: [[ores], function (i) { return art.stone(i, false); }],
    crack: [[ores, 4], art.crack],
    backdrop: [[ores], art.backdrop],
    plate: [[ores], art.plate],
    ore: [[ores], function (i) { return art.stone(i, true); }],
    smelted: [[ores], art.smelted],
    pick: [[ores], art.pick],
    note: [[ores], art.note],
    'note-smelted': [[ores], art.noteSmelted],
    reward: [[ores], art.reward],
    rank: [[art.RANKS], art.rank],
    miner: [[art.MINERS], art.miner],
    perk: [[art.PERKS], art.perk],
    bonus: [[art.BONUSES], art.bonus],
    coin: [[], art.coin],
    burst: [[], art.burst],
  };

  // The drawing a name stands for; a name that is none throws, saying why.
  art.draw = function (name) {
    const [kind, ...args] = String(name).split(':');
    const entry = Object.prototype.hasOwnProperty.call(art.KINDS, kind) ? art.KINDS[kind] : null;
    if (!entry) throw new Error('no drawing kind "' + kind + '" (of ' + name + '); kinds: ' + Object.keys(art.KINDS).join(', '));
    const [counts, drawing] = entry;
    if (args.length !== counts.length) throw new Error(name + ': ' + kind + ' takes ' + counts.length + ' number(s), like ' + [kind].concat(counts.map(function () { return '0'; })).join(':'));
    const numbers = args.map(function (text, k) {
      const n = /^\d+$/.test(text) ? Number(text) : NaN;
      if (!(n < counts[k])) throw new Error(name + ': argument ' + (k + 1) + ' must be a whole number from 0 to ' + (counts[k] - 1));
      return n;
    });
    return drawing.apply(null, numbers);
  };
})(globalThis.DeepOreArt = globalThis.DeepOreArt || {});
