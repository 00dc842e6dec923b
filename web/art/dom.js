// Puts the drawings into the page: every element with a data-art name gets
// that drawing as its first child once it is shown, an <svg class="art"> made with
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

  function paintHost(host) {
    if (painted.has(host) || host.closest('[hidden]')) return;
    painted.add(host);
    try {
      host.insertBefore(svgFor(host.dataset.art), host.firstChild);
    } catch (error) {
      console.error('Deep Ore: the art for ' + host.dataset.art + ' failed: ' + error.message);
    }
  }

  // Paints every element in `root` (and `root` itself) that asks for a
  // drawing, has none and is shown. A hidden one waits until it shows: the
  // mining screen holds hundreds of drawings (93 rank badges, a stone of each
  // ore, every panel's pictures) of which a few are shown at a time.
  art.paint = function (root) {
    if (root.matches && root.matches('[data-art]')) paintHost(root);
    for (const host of root.querySelectorAll('[data-art]')) paintHost(host);
  };

  // Keeps a screen painted: what it shows now, once the frame that fills it
  // has run, and from then on what comes out of hiding.
  art.follow = function (root) {
    new MutationObserver(function (changes) {
      for (const change of changes) if (!change.target.hidden) art.paint(change.target);
    }).observe(root, { subtree: true, attributes: true, attributeFilter: ['hidden'] });
    queueMicrotask(function () { art.paint(root); });
  };

  // Screens built before the art arrived are followed now.
  if (typeof document !== 'undefined') {
    for (const root of document.querySelectorAll('[data-scene-root]')) art.follow(root);
  }
})(globalThis.DeepOreArt = globalThis.DeepOreArt || {});
