// Drawing descriptions and the geometry they are made of. A drawing is a
// plain value: [tag, {attribute: text}, ...children], the same in the page
// (dom.js turns it into elements) and in the tests. Coordinates are numbers
// rounded to one decimal, so every attribute reads as plain SVG.
'use strict';

(function (art) {
  art.node = function (tag, attributes, ...children) { return [tag, attributes || {}, ...children]; };

  // A number as attribute text: one decimal, no "-0".
  art.num = function (value) {
    const rounded = Math.round(value * 10) / 10;
    return String(rounded === 0 ? 0 : rounded);
  };

  // A closed outline through [x, y] points, as path data.
  art.path = function (points) {
    return points.map(function (p, i) { return (i ? 'L' : 'M') + art.num(p[0]) + ' ' + art.num(p[1]); }).join('') + 'Z';
  };
  // An open line through points.
  art.line = function (points) { return art.path(points).slice(0, -1); };

  // A repeatable random sequence in [0, 1) for a seed: the same ore always
  // gets the same stone.
  art.random = function (seed) {
    let state = (seed * 2654435761) >>> 0;
    return function () {
      state = (state + 0x6d2b79f5) >>> 0;
      let t = state;
      t = Math.imul(t ^ (t >>> 15), t | 1);
      t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
      return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
  };

  // The point at `angle` (radians, 0 = right, clockwise on screen) and `radius` from a centre.
  art.polar = function (cx, cy, radius, angle) { return [cx + radius * Math.cos(angle), cy + radius * Math.sin(angle)]; };

  // A regular polygon or star: `count` corners, every other one at `inner`
  // times the radius when inner < 1; the first corner points up.
  art.star = function (cx, cy, radius, count, inner) {
    const points = [];
    const corners = inner < 1 ? count * 2 : count;
    for (let k = 0; k < corners; ++k) {
      const r = inner < 1 && k % 2 ? radius * inner : radius;
      points.push(art.polar(cx, cy, r, -Math.PI / 2 + (k * 2 * Math.PI) / corners));
    }
    return points;
  };

  art.lerp = function (a, b, t) { return [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t]; };

  // A drawing's children placed in the square x, y, size of another drawing.
  art.place = function (drawing, x, y, size) {
    const [, attributes, ...children] = drawing;
    return art.node('svg', { x: art.num(x), y: art.num(y), width: art.num(size), height: art.num(size), viewBox: attributes.viewBox }, ...children);
  };
})(globalThis.DeepOreArt = globalThis.DeepOreArt || {});
