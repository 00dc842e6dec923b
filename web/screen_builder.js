// Builds a screen's markup from its layout file (mining_screen.json): small
// node templates, some repeated ({i} takes the repeat's value), so that the 22
// pick rows or the 93 rank badges are written once. {name:i} takes entry i of
// the layout's list `name` (the language file names of the carousel arrows).
// "art" names a drawing of the art library (web/art/) that the element gets
// as its first child. Fixed captions go in as text; nothing is ever parsed
// as HTML.
'use strict';

(function (page) {
  const FIELD = /\{(?:([A-Za-z]\w*):)?([a-z])(?:\+(\d+))?\}/g;
  let lists = {};  // the layout's named lists, while it is built

  // The art library loads beside the page's own scripts; a screen built
  // before it is ready is painted when it arrives (web/art/dom.js).
  const artLoader = document.createElement('script');
  artLoader.src = 'art/index.js';
  document.head.appendChild(artLoader);
  function paintArt(root) {
    if (self.DeepOreArt && self.DeepOreArt.paint) self.DeepOreArt.paint(root);
  }

  function fill(template, values) {
    return String(template).replace(FIELD, function (whole, list, letter, plus) {
      if (!(letter in values)) throw new Error('layout: {' + letter + '} is used outside its repeat');
      const value = values[letter] + (plus ? Number(plus) : 0);
      if (!list) return String(value);
      if (!Array.isArray(lists[list]) || value >= lists[list].length) throw new Error('layout: ' + whole + ' has no entry');
      return String(lists[list][value]);
    });
  }

  // "i<21": the node exists only for the values of i below 21.
  function included(condition, values) {
    if (!condition) return true;
    const match = /^([a-z])<(\d+)$/.exec(condition);
    if (!match) throw new Error('layout: "if" takes the form i<N, got ' + condition);
    return values[match[1]] < Number(match[2]);
  }

  function buildOne(node, values) {
    const element = document.createElement(node.tag || 'div');
    if (node.class) element.className = fill(node.class, values);
    if (node.id) element.id = fill(node.id, values);
    if (node.ui) element.dataset.ui = fill(node.ui, values);
    if (node.tap) element.dataset.tap = node.tap;
    if (node.art) element.dataset.art = fill(node.art, values);
    if (node.press) {
      element.dataset.press = fill(node.press, values);
      if (node.arg !== undefined) element.dataset.arg = fill(node.arg, values);
    }
    if (element.tagName === 'BUTTON') element.type = 'button';
    if (node.vars) {
      for (const name of Object.keys(node.vars)) element.style.setProperty(name, fill(node.vars[name], values));
    }
    if (node.text !== undefined) element.textContent = fill(node.text, values);
    for (const child of node.children || []) build(child, values, element);
    return element;
  }

  // Appends the node (every copy of it, when it repeats) to `parent`.
  function build(node, values, parent) {
    if (!node.repeat) {
      if (included(node.if, values)) parent.appendChild(buildOne(node, values));
      return;
    }
    const [letter, from, count] = node.repeat;
    for (let value = from; value < from + count; ++value) {
      const inner = Object.assign({}, values, { [letter]: value });
      if (included(node.if, inner)) parent.appendChild(buildOne(node, inner));
    }
  }

  // The screen's root element, holding every node of the layout.
  page.buildScreen = function (layout) {
    const root = document.createElement('section');
    root.className = 'scene';
    root.dataset.sceneRoot = layout.scene;
    lists = layout.lists || {};
    for (const child of layout.children || []) build(child, {}, root);
    lists = {};
    paintArt(root);
    return root;
  };
})(self.DeepOrePage = self.DeepOrePage || {});
