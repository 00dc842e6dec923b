// The sound of every sound handle of the game, by handle name, as recipes for
// synth.js. A loop sounds while its handle plays and the element it is shown
// with (`shownWith`, a data-ui name) is on screen; `vibrate` adds a buzz of
// that many milliseconds where the device has one. The checks in tests/sound/
// hold this table against the handles the game's scenes create.
'use strict';

(function (sound) {
  // A short blip for the +/- count buttons: up for plus, down for minus.
  function blip(from, to) {
    return { gain: 0.35, parts: [{ wave: 'triangle', from: from, to: to, length: 0.07, lowpass: 3000 }] };
  }

  // A soft sweep for the restore and relax cues.
  function sweep(from, to) {
    return {
      gain: 0.35,
      parts: [
        { wave: 'sine', from: from, to: to, length: 0.32, attack: 0.04 },
        { wave: 'triangle', from: from * 2, to: to * 2, length: 0.24, attack: 0.04, level: 0.25, lowpass: 2500 },
      ],
    };
  }

  // Notes one after another, each ringing a little: coins, chimes.
  function chime(wave, notes, step, ring, gain) {
    return {
      gain: gain,
      parts: notes.map(function (hz, i) {
        return { wave: wave, from: hz, at: i * step, length: ring, lowpass: 5000 };
      }),
    };
  }

  sound.SOUNDS = {
    // A stone breaks: a dull knock, rubble and a crack on top.
    'Game.Sound': {
      gain: 0.7,
      vibrate: 30,
      parts: [
        { wave: 'sine', from: 150, to: 55, length: 0.2, attack: 0.002 },
        { wave: 'noise', length: 0.28, attack: 0.002, lowpass: 1400, level: 0.8 },
        { wave: 'noise', length: 0.05, attack: 0.001, lowpass: 6000, level: 0.5 },
      ],
    },
    // A pick is bought: a bright ring of metal.
    'ShopSounds.Sounds': {
      gain: 0.45,
      parts: [
        { wave: 'sine', from: 1320, length: 0.45, attack: 0.002 },
        { wave: 'sine', from: 1980, length: 0.3, attack: 0.002, level: 0.5 },
        { wave: 'triangle', from: 2640, length: 0.12, attack: 0.002, level: 0.2, lowpass: 6000 },
      ],
    },
    // The furnace while a smelt runs: a low roar that swells, looped.
    'SoundsControler.Source': {
      gain: 0.25,
      loop: true,
      shownWith: 'Transition.MeltDown',
      length: 2,
      parts: [
        { wave: 'noise', length: 2, attack: 0, lowpass: 380, tremolo: { rate: 1.5, depth: 0.45 } },
        { wave: 'sine', from: 52, length: 2, attack: 0, level: 0.35 },
        { wave: 'noise', length: 2, attack: 0, lowpass: 2200, level: 0.08, tremolo: { rate: 3.5, depth: 0.9 } },
      ],
    },
    // The smelter is cleared: steam off the quenched batch.
    'SoundsControler.SourceClear': {
      gain: 0.4,
      parts: [
        { wave: 'noise', length: 0.5, attack: 0.01, lowpass: 4500 },
        { wave: 'sine', from: 420, to: 180, length: 0.25, level: 0.3 },
      ],
    },
    // Sign-in: a rising arpeggio when it worked, a falling low pair when not.
    'GoogleServices.SoundSuccess': chime('triangle', [784, 988, 1175, 1568], 0.07, 0.3, 0.4),
    'GoogleServices.SoundDenie': chime('square', [330, 247], 0.14, 0.22, 0.25),

    'VillageSound.ErrorVillage': {
      gain: 0.3,
      parts: [
        { wave: 'square', from: 140, to: 110, length: 0.12, lowpass: 1200 },
        { wave: 'square', from: 140, to: 110, at: 0.14, length: 0.14, lowpass: 1200 },
      ],
    },
    'VillageSound.BuyVillage': chime('triangle', [988, 1319], 0.08, 0.3, 0.4),
    'VillageSound.ClearMarket': {
      gain: 0.3,
      parts: [{ wave: 'noise', length: 0.3, attack: 0.02, lowpass: 2500 }, { wave: 'sine', from: 600, to: 300, length: 0.3, level: 0.4 }],
    },
    'VillageSound.BuyMarket': chime('sine', [1047, 1319, 1568], 0.06, 0.35, 0.4),
    'VillageSound.PlusCountMarket': blip(660, 880),
    'VillageSound.MinusCountMarket': blip(880, 660),
    'VillageSound.PlusCountForge': blip(440, 587),
    'VillageSound.MinusCountForge': blip(587, 440),
    'VillageSound.PlusCountSend': blip(990, 1320),
    'VillageSound.MinusCountSend': blip(1320, 990),
    'VillageSound.RestoreOne': sweep(330, 660),
    'VillageSound.RelaxOne': sweep(660, 330),
    'VillageSound.RestoreTwo': sweep(440, 880),
    'VillageSound.RelaxTwo': sweep(880, 440),
  };
})(typeof module === 'object' && module.exports ? module.exports : (self.DeepOreSound = self.DeepOreSound || {}));
