// The 22 ores as the art draws them, in the game's ore order
// (core/state/ores.h): the colour of the ore itself, a second colour for the
// ores that change colour or flash, and how the ore sits in its stone. The
// host rock darkens and cools with depth, so deeper stones look deeper.
'use strict';

(function (art) {
  // [name, colour, second colour or '', look]
  // Looks: plain rock, spots of ore, nuggets, crystal points, a cluster of
  // small crystals, a polished window with bands (agate-like) or with
  // flashes of colour (opal).
  const ORES = [
    ['Stone', '#b3aa9e', '', 'plain'],
    ['Iron', '#c8733f', '#7a3b22', 'spots'],
    ['Gold', '#f5c84a', '#b8861b', 'nuggets'],
    ['Eremeevit', '#8fd6f0', '', 'crystals'],
    ['Pomegrant', '#d6324a', '', 'cluster'],
    ['BlackOpal', '#3fd3c4', '#b35cff', 'flashes'],
    ['Demantoid', '#5ccc3d', '', 'crystals'],
    ['Taffeite', '#c48ad6', '', 'cluster'],
    ['Pudretite', '#f7a3c6', '', 'crystals'],
    ['Musgravit', '#9aa6d6', '', 'cluster'],
    ['Benetoite', '#6a63f0', '', 'crystals'],
    ['Sapfire', '#2f7bf2', '', 'cluster'],
    ['Emeralde', '#22c275', '', 'crystals'],
    ['Bixbit', '#e0457a', '', 'cluster'],
    ['Alexandrit', '#2fb3a0', '#b05cc4', 'crystals'],
    ['Paraiba', '#2df0e2', '', 'cluster'],
    ['Rubin', '#f0244e', '', 'crystals'],
    ['Diamond', '#eaf6ff', '#9fd8ff', 'cluster'],
    ['Jade', '#4fb874', '#2f7f4f', 'bands'],
    ['Padparadshca', '#ff9470', '', 'crystals'],
    ['Granddyerides', '#45c7b5', '', 'cluster'],
    ['RDiamond', '#ff3d61', '#ffb3c2', 'crystals'],
  ];

  // The host rock: warm grey near the surface, blue-black in the deep.
  function rock(index) {
    return art.mix('#7d736a', '#3b3a4f', index / (ORES.length - 1));
  }

  art.ORES = ORES.map(function ([name, colour, second, look], index) {
    return { index: index, name: name, colour: colour, second: second || art.shade(colour, -0.35), look: look, rock: rock(index) };
  });
  art.ore = function (index) {
    const ore = art.ORES[index];
    if (!ore) throw new RangeError('no ore ' + index + '; ores are 0 to ' + (art.ORES.length - 1));
    return ore;
  };
})(globalThis.DeepOreArt = globalThis.DeepOreArt || {});
