// Colours as #rrggbb text: mixing, shading and the contrast ratio that the
// art is checked against (the WCAG formula).
'use strict';

(function (art) {
  function channels(hex) {
    const n = parseInt(hex.slice(1), 16);
    return [(n >> 16) & 255, (n >> 8) & 255, n & 255];
  }
  function hex(rgb) {
    return '#' + rgb.map(function (c) { return Math.round(Math.min(255, Math.max(0, c))).toString(16).padStart(2, '0'); }).join('');
  }

  // t = 0 gives a, 1 gives b.
  art.mix = function (a, b, t) {
    const x = channels(a);
    const y = channels(b);
    return hex(x.map(function (c, i) { return c + (y[i] - c) * t; }));
  };
  // Towards white for amount > 0, towards black for amount < 0.
  art.shade = function (colour, amount) { return amount >= 0 ? art.mix(colour, '#ffffff', amount) : art.mix(colour, '#000000', -amount); };

  art.luminance = function (colour) {
    const [r, g, b] = channels(colour).map(function (c) {
      const s = c / 255;
      return s <= 0.03928 ? s / 12.92 : Math.pow((s + 0.055) / 1.055, 2.4);
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  art.contrast = function (a, b) {
    const [hi, lo] = [art.luminance(a), art.luminance(b)].sort(function (x, y) { return y - x; });
    return (hi + 0.05) / (lo + 0.05);
  };
  // Of the candidates, the one that stands out most on `background`.
  art.legible = function (background, candidates) {
    return candidates.reduce(function (best, c) { return art.contrast(c, background) > art.contrast(best, background) ? c : best; });
  };

  // The page's background, which every drawing's outline must stand out on.
  art.PAGE = '#17130f';
})(globalThis.DeepOreArt = globalThis.DeepOreArt || {});
