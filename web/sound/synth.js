// Renders a sound of the game from its recipe (sound_table.js) into samples,
// in plain code, so that the page ships no sound files and the same samples
// come out in the browser and in the checks (Node loads this file too).
//
// A recipe: {gain, length?, loop?, parts: [part, ...]}. A part is one voice:
//   wave     'sine' | 'triangle' | 'square' | 'saw' | 'noise'
//   from, to pitch in Hz at the part's start and end (an even glide); noise has none
//   at       start in seconds (default 0); length in seconds
//   level    loudness against the other parts (default 1)
//   attack   seconds of fade-in (default 5 ms); a one-shot part then fades to
//            silence by its end, a loop's part holds its level throughout
//   lowpass  Hz: a one-pole filter that softens bright waves and colours noise
//   tremolo  {rate: Hz, depth: 0..1}: a slow swell, for the furnace
// The mix is scaled so that its loudest sample is `gain`.
'use strict';

(function (sound) {
  const WAVES = {
    sine: function (phase) { return Math.sin(2 * Math.PI * phase); },
    triangle: function (phase) { return 1 - 4 * Math.abs(phase - 0.5); },
    square: function (phase) { return phase < 0.5 ? 1 : -1; },
    saw: function (phase) { return 2 * phase - 1; },
  };

  // Seconds crossfaded from a loop's end into its start, so that it wraps
  // without a click whatever its parts do.
  const LOOP_SEAM = 0.25;

  // A small fixed generator: noise comes out the same on every run.
  function noiseSource(seed) {
    let state = seed >>> 0 || 1;
    return function () {
      state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
      return state / 2147483648 - 1;
    };
  }

  function check(recipe, part, index) {
    const where = 'sound recipe part ' + index;
    if (part.wave !== 'noise' && !WAVES[part.wave]) {
      throw new Error(where + ': unknown wave "' + part.wave + '"; use sine, triangle, square, saw or noise');
    }
    if (!(part.length > 0)) throw new Error(where + ': length must be a positive number of seconds');
    if (part.wave !== 'noise' && !(part.from > 0)) throw new Error(where + ': from must be a pitch in Hz');
    if (recipe.loop && (part.at || 0) !== 0) throw new Error(where + ': a loop\'s parts all start at 0');
  }

  // The recipe's length in seconds: its own, else where its last part ends.
  function lengthOf(recipe) {
    if (recipe.length) return recipe.length;
    return recipe.parts.reduce(function (end, part) { return Math.max(end, (part.at || 0) + part.length); }, 0);
  }

  function addPart(out, part, sampleRate, loop, random) {
    const start = Math.round((part.at || 0) * sampleRate);
    const count = Math.min(Math.round(part.length * sampleRate), out.length - start);
    const attack = Math.max(1, Math.round((part.attack === undefined ? 0.005 : part.attack) * sampleRate));
    const level = part.level === undefined ? 1 : part.level;
    const wave = WAVES[part.wave];
    const from = part.from;
    const to = part.to === undefined ? part.from : part.to;
    const smoothing = part.lowpass ? 1 - Math.exp(-2 * Math.PI * part.lowpass / sampleRate) : 1;
    // The glide is even in octaves: the pitch grows by the same factor every
    // sample (kept as a running product, as a phone renders a whole sound
    // within a frame's idle time and a power a sample costs ten times more).
    const glide = wave ? Math.pow(to / from, 1 / count) : 1;
    let step = wave ? from / sampleRate : 0;  // cycles a sample
    let phase = 0;
    let filtered = 0;
    for (let i = 0; i < count; ++i) {
      let value;
      if (wave) {
        value = wave(phase);
        phase += step;
        phase -= Math.floor(phase);
        step *= glide;
      } else {
        value = random();
      }
      filtered += smoothing * (value - filtered);
      // Fades in, then (one-shots) down to silence at the very end: no click.
      let envelope = Math.min(1, i / attack);
      if (!loop) {
        const rest = 1 - i / count;
        envelope *= rest * rest * rest;
      }
      if (part.tremolo) envelope *= 1 - part.tremolo.depth * (0.5 - 0.5 * Math.cos(2 * Math.PI * part.tremolo.rate * (i / sampleRate)));
      out[start + i] += level * envelope * filtered;
    }
  }

  // Joins a loop's end to its start: the extra seam at the end fades out
  // over the first samples while they fade in.
  function closeLoop(samples, seam) {
    const length = samples.length - seam;
    const out = new Float32Array(length);
    out.set(samples.subarray(0, length));
    for (let i = 0; i < seam; ++i) {
      const fade = i / seam;
      out[i] = samples[i] * fade + samples[length + i] * (1 - fade);
    }
    return out;
  }

  // The recipe's samples (mono, -1..1) at `sampleRate`.
  sound.render = function (recipe, sampleRate, seed) {
    if (!recipe || !Array.isArray(recipe.parts) || recipe.parts.length === 0) {
      throw new Error('sound recipe: give it a list of parts');
    }
    recipe.parts.forEach(function (part, i) { check(recipe, part, i); });
    const seam = recipe.loop ? Math.round(LOOP_SEAM * sampleRate) : 0;
    const samples = new Float32Array(Math.round(lengthOf(recipe) * sampleRate) + seam);
    const random = noiseSource(seed === undefined ? 1 : seed);
    for (const part of recipe.parts) {
      const stretched = recipe.loop ? Object.assign({}, part, { length: part.length + seam / sampleRate }) : part;
      addPart(samples, stretched, sampleRate, recipe.loop, random);
    }
    const out = recipe.loop ? closeLoop(samples, seam) : samples;
    let peak = 0;
    for (const value of out) peak = Math.max(peak, Math.abs(value));
    if (peak > 0) {
      const scale = (recipe.gain === undefined ? 0.5 : recipe.gain) / peak;
      for (let i = 0; i < out.length; ++i) out[i] *= scale;
    }
    return out;
  };
})(typeof module === 'object' && module.exports ? module.exports : (self.DeepOreSound = self.DeepOreSound || {}));
