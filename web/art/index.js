// The art library: SVG drawings made from code. Each file adds its part to
// globalThis.DeepOreArt; they load in this order (later ones call earlier
// ones). In the page this file loads the others; in Node (the art tests) it
// requires them and returns the library.
'use strict';

(function () {
  const FILES = ['shapes.js', 'colour.js', 'ores.js', 'stone.js', 'rank.js', 'items.js', 'badges.js', 'catalog.js', 'dom.js'];
  if (typeof document === 'undefined') {
    for (const file of FILES) require('./' + file);
    module.exports = globalThis.DeepOreArt;
    return;
  }
  const base = document.currentScript.src;
  for (const file of FILES) {
    const script = document.createElement('script');
    script.src = new URL(file, base).href;
    script.async = false;  // in order, each after the one before
    document.head.appendChild(script);
  }
})();
