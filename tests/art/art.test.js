// The page's art (web/art/): a drawing for every ore, crack stage, rank and
// icon the screens ask for, each one plain well-formed SVG, and colours that
// stand out where they are drawn. Runs in Node: `node --test tests/art/`.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const ROOT = path.resolve(__dirname, '..', '..');
const art = require(path.join(ROOT, 'web', 'art', 'index.js'));

const key = function (drawing) { return JSON.stringify(drawing); };
const range = function (n) { return Array.from({ length: n }, function (_, i) { return i; }); };

// Every name the catalog can draw: each kind with each argument value.
function everyName() {
  const names = [];
  for (const [kind, [counts]] of Object.entries(art.KINDS)) {
    let args = [[]];
    for (const count of counts) args = args.flatMap(function (a) { return range(count).map(function (v) { return a.concat(v); }); });
    for (const a of args) names.push([kind].concat(a).join(':'));
  }
  return names;
}

// ------------------------------------------------------------------ what is drawn

test('the art knows the game\'s 22 ores, in the game\'s order', function () {
  const header = fs.readFileSync(path.join(ROOT, 'core', 'state', 'ores.h'), 'utf8');
  const list = /#define DEEPORE_ORES\(X\)([\s\S]*?)\n\n/.exec(header);
  assert.ok(list, 'core/state/ores.h has no DEEPORE_ORES list');
  const names = [...list[1].matchAll(/X\((\w+)\)/g)].map(function (m) { return m[1]; });
  assert.equal(names.length, 22);
  assert.deepEqual(art.ORES.map(function (ore) { return ore.name; }), names);
});

test('every ore has its own stone, backdrop and plate, and four crack stages that differ', function () {
  const stones = new Set();
  for (const ore of range(art.ORES.length)) {
    stones.add(key(art.draw('stone:' + ore)));
    assert.ok(art.draw('backdrop:' + ore) && art.draw('plate:' + ore));
    const stages = new Set(range(4).map(function (stage) { return key(art.draw('crack:' + ore + ':' + stage)); }));
    assert.equal(stages.size, 4, 'ore ' + ore + ' has ' + stages.size + ' distinct crack stages');
  }
  assert.equal(stones.size, 22, 'stones that look the same');
});

test('every one of the 93 ranks has a badge of its own', function () {
  assert.equal(art.RANKS, 93);
  const badges = new Set(range(93).map(function (rank) { return key(art.draw('rank:' + rank)); }));
  assert.equal(badges.size, 93);
});

test('the icons of every kind the screens use exist for all their arguments', function () {
  const expected = { ore: 22, smelted: 22, pick: 22, note: 22, 'note-smelted': 22, reward: 22, miner: 8, perk: 3, bonus: 3, coin: 0, burst: 0 };
  for (const [kind, count] of Object.entries(expected)) {
    assert.ok(kind in art.KINDS, 'no kind ' + kind);
    const names = everyName().filter(function (name) { return name.split(':')[0] === kind; });
    assert.equal(names.length, Math.max(count, 1), kind);
    const distinct = new Set(names.map(function (name) { return key(art.draw(name)); }));
    assert.equal(distinct.size, names.length, kind + ' icons that look the same');
  }
});

test('a name that is no drawing is refused, saying what is expected', function () {
  const cases = [
    ['gem:1', /no drawing kind "gem"/],
    ['stone', /stone takes 1 number/],
    ['stone:22', /from 0 to 21/],
    ['stone:-1', /from 0 to 21/],
    ['stone:1.5', /from 0 to 21/],
    ['stone:01x', /from 0 to 21/],
    ['crack:0:4', /argument 2 .* from 0 to 3/],
    ['crack:0', /crack takes 2 number/],
    ['rank:93', /from 0 to 92/],
    ['coin:0', /coin takes 0 number/],
    ['toString', /no drawing kind/],
  ];
  for (const [name, message] of cases) assert.throws(function () { art.draw(name); }, message, name);
});

// ------------------------------------------------------------------ well formed

const NUMBER = '-?\\d+(?:\\.\\d+)?';
const NUMBERS = new RegExp('^' + NUMBER + '(?: ' + NUMBER + ')*$');
const PATH = new RegExp('^(?:[MLQ]' + NUMBER + ' ' + NUMBER + '(?: ' + NUMBER + ' ' + NUMBER + ')?|C' + NUMBER + ' ' + NUMBER + ' ' + NUMBER + ' ' + NUMBER + ' ' + NUMBER + ' ' + NUMBER + ')+Z?$');
const COLOUR = /^(?:#[0-9a-f]{6}|none)$/;
// What each attribute may hold.
const ATTRIBUTES = {
  viewBox: function (v) { return NUMBERS.test(v) && v.split(' ').length === 4; },
  d: function (v) { return PATH.test(v); },
  fill: function (v) { return COLOUR.test(v); },
  stroke: function (v) { return COLOUR.test(v); },
  opacity: function (v) { return NUMBERS.test(v) && Number(v) >= 0 && Number(v) <= 1; },
  transform: function (v) { return new RegExp('^rotate\\(' + NUMBER + ' ' + NUMBER + ' ' + NUMBER + '\\)$').test(v); },
  preserveAspectRatio: function (v) { return v === 'none'; },
  'vector-effect': function (v) { return v === 'non-scaling-stroke'; },
  'stroke-linejoin': function (v) { return v === 'round'; },
  'stroke-linecap': function (v) { return v === 'round'; },
};
for (const name of ['x', 'y', 'width', 'height', 'cx', 'cy', 'r', 'rx', 'ry', 'stroke-width']) {
  ATTRIBUTES[name] = function (v) { return NUMBERS.test(v) && v.indexOf(' ') < 0; };
}
const TAGS = new Set(['svg', 'g', 'path', 'circle', 'ellipse', 'rect']);

// The faults of a drawing: every node and attribute that is not plain SVG.
function faults(drawing, where, out) {
  if (!Array.isArray(drawing) || typeof drawing[0] !== 'string' || typeof drawing[1] !== 'object') {
    out.push(where + ': not a [tag, attributes, ...children] node');
    return out;
  }
  const [tag, attributes, ...children] = drawing;
  if (!TAGS.has(tag)) out.push(where + ': tag <' + tag + '>');
  for (const [name, value] of Object.entries(attributes)) {
    const check = ATTRIBUTES[name];
    if (!check) out.push(where + ': attribute ' + name);
    else if (typeof value !== 'string' || !check(value)) out.push(where + ': ' + name + '="' + value + '"');
  }
  children.forEach(function (child, i) { faults(child, where + ' > ' + tag + '[' + i + ']', out); });
  return out;
}

test('every drawing is a square svg of well-formed nodes and attributes', function () {
  const names = everyName();
  assert.ok(names.length > 22 * 4 + 93, 'the catalog lists ' + names.length + ' drawings');
  for (const name of names) {
    const drawing = art.draw(name);
    assert.equal(drawing[0], 'svg', name);
    const [, , width, height] = drawing[1].viewBox.split(' ').map(Number);
    assert.ok(width > 0 && (width === height || drawing[1].preserveAspectRatio === 'none'), name + ' viewBox ' + drawing[1].viewBox);
    assert.deepEqual(faults(drawing, name, []), [], name);
  }
});

// The attribute check itself, on drawings with the faults it must catch.
test('the well-formed check catches broken drawings', function () {
  const cases = [
    [['svg', { viewBox: '0 0 100' }], /viewBox/],
    [['svg', { viewBox: '0 0 1 1' }, ['path', { d: 'M10 NaNZ' }]], /d="M10 NaNZ"/],
    [['svg', {}, ['circle', { r: 'undefined' }]], /r="undefined"/],
    [['svg', {}, ['circle', { fill: 'red' }]], /fill="red"/],
    [['svg', {}, ['script', {}]], /tag <script>/],
    [['svg', {}, ['g', { onclick: 'x' }]], /attribute onclick/],
    [['svg', {}, ['g', { style: 'fill:red' }]], /attribute style/],
    [['svg', {}, 'text'], /not a \[tag/],
  ];
  for (const [drawing, fault] of cases) assert.match(faults(drawing, 'x', []).join('\n'), fault);
});

// ------------------------------------------------------------------ contrast

// Graphics must stand out at 3:1 at least (WCAG's non-text contrast).
const ENOUGH = 3;

test('every stone\'s outline stands out on the page', function () {
  for (const ore of art.ORES) {
    const rim = art.stoneRim(ore.index);
    assert.ok(art.contrast(rim, art.PAGE) >= ENOUGH, ore.name + ': rim ' + rim + ' on ' + art.PAGE + ' is ' + art.contrast(rim, art.PAGE).toFixed(2));
  }
});

test('every rank badge\'s chevrons stand out on its face', function () {
  for (const rank of range(93)) {
    const { face, mark } = art.rankParts(rank);
    assert.ok(art.contrast(mark, face) >= ENOUGH, 'rank ' + rank + ': ' + mark + ' on ' + face);
  }
});

test('the contrast ratio matches the known values', function () {
  assert.equal(art.contrast('#000000', '#ffffff'), 21);
  assert.equal(art.contrast('#777777', '#777777'), 1);
  assert.ok(Math.abs(art.contrast('#767676', '#ffffff') - 4.54) < 0.01);
});

test('every crack stands out on its stone: its dark line or its lit edge', function () {
  for (const ore of art.ORES) {
    const { face, line, edge } = art.crackInk(ore.index);
    const best = Math.max(art.contrast(line, face), art.contrast(edge, face));
    assert.ok(best >= ENOUGH, ore.name + ': crack ' + line + ' / edge ' + edge + ' on ' + face + ' is ' + best.toFixed(2));
  }
});
