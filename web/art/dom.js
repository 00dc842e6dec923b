// Puts the drawings into the page: every element with a data-art name gets
// that drawing as its first child once it is shown, an <svg class="art"> made with
// createElementNS (never from markup). Each name is drawn once a screen, into
// the screen's hidden sprite of drawings, and every element that shows it
// holds a <use> of it: the 22 pick rows' pictures cost two elements each, and
// the corner's rank and the rank-up panel's share one drawing. A screen's
// sprite goes with the screen; the drawings' descriptions are kept.
'use strict';

(function (art) {
  const SVG = 'http://www.w3.org/2000/svg';
  const TAGS = new Set(['svg', 'g', 'path', 'circle', 'ellipse', 'rect']);
  const described = new Map();   // name -> art.draw(name), made once a page
  const sprites = new WeakMap(); // screen root -> {defs, ids: name -> its group's id}
  const painted = new WeakSet();
  let groups = 0;                // ids of the groups drawn, unique across screens

  art.element = function (drawing) {
    const [tag, attributes, ...children] = drawing;
    if (!TAGS.has(tag)) throw new Error('drawings hold no <' + tag + '>');
    const element = document.createElementNS(SVG, tag);
    for (const name of Object.keys(attributes)) element.setAttribute(name, attributes[name]);
    for (const child of children) element.appendChild(art.element(child));
    return element;
  };

  // A drawing is an <svg> of shapes: its shapes go into the sprite as a
  // group, its own attributes (the view box) onto every svg that uses it.
  function description(name) {
    if (!described.has(name)) {
      const drawing = art.draw(name);
      if (drawing[0] !== 'svg') throw new Error('a drawing is an <svg>, not a <' + drawing[0] + '>');
      described.set(name, drawing);
    }
    return described.get(name);
  }

  // Describes the drawings of `names` at quiet moments, a few at a time, so
  // that a panel that opens has only to put them in (web/screens.js asks,
  // for the drawings of a screen that has shown). `later(work)` runs work
  // at the next quiet moment, handing it whether time is left.
  art.describeAhead = function (names, later) {
    const left = names.filter(function (name) { return !described.has(name); });
    const step = function (timeLeft) {
      do {
        const name = left.shift();
        if (name === undefined) return;
        try {
          description(name);
        } catch (error) {
          // said where it is painted, as for any drawing
        }
      } while (timeLeft());
      later(step);
    };
    later(step);
  };

  function spriteOf(host) {
    const screen = host.closest('[data-scene-root]') || document.body;
    if (!sprites.has(screen)) {
      const holder = document.createElementNS(SVG, 'svg');
      holder.setAttribute('class', 'art-sprite');
      holder.setAttribute('aria-hidden', 'true');
      holder.setAttribute('focusable', 'false');
      const defs = holder.appendChild(document.createElementNS(SVG, 'defs'));
      screen.appendChild(holder);
      sprites.set(screen, { defs: defs, ids: new Map() });
    }
    return sprites.get(screen);
  }

  function svgFor(host) {
    const name = host.dataset.art;
    const [, frame, ...shapes] = description(name);
    const sprite = spriteOf(host);
    if (!sprite.ids.has(name)) {
      const group = document.createElementNS(SVG, 'g');
      group.id = 'art-' + groups++;
      for (const shape of shapes) group.appendChild(art.element(shape));
      sprite.defs.appendChild(group);
      sprite.ids.set(name, group.id);
    }
    const svg = document.createElementNS(SVG, 'svg');
    for (const attribute of Object.keys(frame)) svg.setAttribute(attribute, frame[attribute]);
    svg.setAttribute('class', 'art');
    svg.setAttribute('aria-hidden', 'true');
    svg.setAttribute('focusable', 'false');
    svg.appendChild(document.createElementNS(SVG, 'use')).setAttribute('href', '#' + sprite.ids.get(name));
    return svg;
  }

  function paintHost(host) {
    if (painted.has(host) || host.closest('[hidden]')) return;
    painted.add(host);
    try {
      host.insertBefore(svgFor(host), host.firstChild);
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

  // What was just built is painted in the next animation frame: the frame
  // that builds a screen or opens a panel is costly enough as it is (a new
  // screen comes under its scene's fade, a panel slides in).
  const soon = new Set();
  art.paintSoon = function (element) {
    if (soon.size === 0) {
      requestAnimationFrame(function () {
        for (const part of soon) if (part.isConnected) art.paint(part);
        soon.clear();
      });
    }
    soon.add(element);
  };

  function waitsForSoon(element) {
    for (const part of soon) if (part.contains(element) || element.contains(part)) return true;
    return false;
  }

  // Keeps a screen painted: what it shows once built (paintSoon), and from
  // then on what comes out of hiding, as it comes out (a stone the game
  // shows next), or with what was just built in it.
  art.follow = function (root) {
    new MutationObserver(function (changes) {
      for (const change of changes) {
        if (change.target.hidden) continue;
        if (waitsForSoon(change.target)) art.paintSoon(change.target);
        else art.paint(change.target);
      }
    }).observe(root, { subtree: true, attributes: true, attributeFilter: ['hidden'] });
    art.paintSoon(root);
  };

  // Screens built before the art arrived are followed now.
  if (typeof document !== 'undefined') {
    for (const root of document.querySelectorAll('[data-scene-root]')) art.follow(root);
  }
})(globalThis.DeepOreArt = globalThis.DeepOreArt || {});
