// The page's sounds (web/sound/) against the game: a sound for every sound
// handle the scenes create and none for a handle that is gone, loops where
// the game keeps a sound playing, and samples that are fit to play.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const game = require('./game.js');
const { SOUNDS } = require(path.join(game.WEB, 'sound', 'sound_table.js'));
const { render } = require(path.join(game.WEB, 'sound', 'synth.js'));

const SAMPLE_RATES = [44100, 48000];
const ONE_SHOT_LONGEST = 0.6;  // seconds: a cue that rings longer blurs into the next tap

test('every sound handle of the game has a sound, and every sound a handle', function () {
  const handles = game.soundHandles();
  const made = new Set(Object.keys(SOUNDS));
  assert.ok(handles.size > 0, 'the game reported no sound handle');
  assert.deepEqual([...handles].filter(function (name) { return !made.has(name); }), [], 'handles without a sound');
  assert.deepEqual([...made].filter(function (name) { return !handles.has(name); }), [], 'sounds of no handle');
});

test('a sound the game plays on with its object shown again loops with that object', function () {
  // The game's operations that set a handle's play-on-create flag.
  const cases = [{ scene: 'mining', press: 'SoundsControler.PlayMelt' }];
  const onScreen = game.layoutUiNames();
  for (const { scene, press } of cases) {
    const [, , , dump] = game.drive(['scene ' + scene, 'press ' + press, 'frame', 'dump']);
    const looping = Object.entries(dump.value.handles).filter(function ([, state]) { return state.playOnCreate; });
    assert.ok(looping.length > 0, press + ' set no play-on-create flag');
    for (const [name] of looping) {
      assert.equal(SOUNDS[name].loop, true, name + ' must loop');
      assert.ok(onScreen.has(SOUNDS[name].shownWith), name + ' is shown with ' + SOUNDS[name].shownWith + ', which no layout has');
    }
  }
});

test('every sound renders to clean, short samples', async function (t) {
  for (const [name, recipe] of Object.entries(SOUNDS)) {
    for (const rate of SAMPLE_RATES) {
      await t.test(name + ' at ' + rate + ' Hz', function () {
        const samples = render(recipe, rate);
        let peak = 0;
        for (let i = 0; i < samples.length; ++i) {
          assert.ok(Number.isFinite(samples[i]), 'sample ' + i + ' is not a number');
          peak = Math.max(peak, Math.abs(samples[i]));
        }
        assert.ok(peak > 0.1 && peak <= 1, 'peak ' + peak + ' is outside 0.1..1');
        const seconds = samples.length / rate;
        if (recipe.loop) {
          assert.ok(seconds >= 1, 'a loop of ' + seconds + ' s repeats audibly');
        } else {
          assert.ok(seconds <= ONE_SHOT_LONGEST, 'a cue of ' + seconds + ' s');
          assert.ok(Math.abs(samples[0]) < 0.01 && Math.abs(samples[samples.length - 1]) < 0.01, 'a cue starts and ends in silence (no click)');
        }
      });
    }
  }
});

test('a loop wraps without a jump, whatever its parts do', function () {
  // Parts that do not fit the loop's length: a pitch and a swell that end
  // mid-cycle, which only the crossfade at the seam can join.
  const unfitting = {
    loop: true,
    length: 1,
    parts: [
      { wave: 'sine', from: 100.25, length: 1 },
      { wave: 'noise', length: 1, lowpass: 300, tremolo: { rate: 0.7, depth: 0.8 } },
    ],
  };
  const loops = Object.entries(SOUNDS).filter(function ([, recipe]) { return recipe.loop; });
  for (const [name, recipe] of loops.concat([['unfitting parts', unfitting]])) {
    const samples = render(recipe, 48000);
    let steepest = 0;
    for (let i = 1; i < samples.length; ++i) steepest = Math.max(steepest, Math.abs(samples[i] - samples[i - 1]));
    const wrap = Math.abs(samples[0] - samples[samples.length - 1]);
    assert.ok(wrap <= steepest, name + ' jumps by ' + wrap + ' where it wraps (steepest step inside ' + steepest + ')');
  }
});

test('no two handles share one sound', function () {
  const byRecipe = new Map();
  for (const [name, recipe] of Object.entries(SOUNDS)) {
    const key = JSON.stringify(recipe);
    assert.ok(!byRecipe.has(key), name + ' sounds as ' + byRecipe.get(key));
    byRecipe.set(key, name);
  }
});

test('a recipe the synthesiser cannot make is refused with what to fix', function () {
  const cases = [
    { recipe: { parts: [] }, error: /list of parts/ },
    { recipe: { parts: [{ wave: 'organ', from: 440, length: 0.1 }] }, error: /unknown wave "organ"/ },
    { recipe: { parts: [{ wave: 'sine', from: 440, length: 0 }] }, error: /length must be a positive/ },
    { recipe: { parts: [{ wave: 'square', length: 0.1 }] }, error: /from must be a pitch/ },
    { recipe: { loop: true, parts: [{ wave: 'noise', at: 0.5, length: 1 }] }, error: /loop's parts all start at 0/ },
  ];
  for (const { recipe, error } of cases) assert.throws(function () { render(recipe, 48000); }, error);
});
