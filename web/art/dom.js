// Puts the drawings into the page: every element with a data-art name gets
// that drawing as its first child, an <svg class="art"> made with
// createElementNS (never from markup). Each name is drawn once and copied
// for every further element that asks for it.
'use strict';

(function (art) {
  const SVG = 'http://www.w3.org/2000/svg';
  const TAGS = new Set(['svg', 'g', 'path', 'circle', 'ellipse', 'rect']);
  const built = new Map();     // name -> the svg element, to copy
  const painted = new WeakSet();

  art.element = function (drawing) {
    const [tag, attributes, ...children] = drawing;
    if (!TAGS.has(tag)) throw new Error('drawings hold no <' + tag + '>');
    const element = document.createElementNS(SVG, tag);
    for (const name of Object.keys(attributes)) element.setAttribute(name, attributes[name]);
    for (const child of children) element.appendChild(art.element(child));
    return element;
  };

  function svgFor(name) {
    if (!built.has(name)) {
      const svg = art.element(art.draw(name));
      svg.setAttribute('class', 'art');
      svg.setAttribute('aria-hidden', 'true');
      svg.setAttribute('focusable', 'false');
      built.set(name, svg);
    }
    return built.get(name).cloneNode(true);
  }

  // Paints every element under `root` that asks for a drawing and has none.
  art.paint = function (root) {
    for (const host of root.querySelectorAll('[data-art]')) {
      if (painted.has(host)) continue;
      painted.add(host);
      try {
        host.insertBefore(svgFor(host.dataset.art), host.firstChild);
      } catch (error) {
        console.error('Deep Ore: the art for ' + host.dataset.art + ' failed: ' + error.message);
      }
    }
  };

  // A screen built before the art arrived is painted now.
  if (typeof document !== 'undefined') art.paint(document);
})(globalThis.DeepOreArt = globalThis.DeepOreArt || {});
