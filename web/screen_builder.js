// Builds a screen's markup from its layout file (mining_screen.json): small
// node templates, some repeated ({i} takes the repeat's value), so that the 22
// pick rows or the 93 rank badges are written once. Fixed captions go in as
// text; nothing is ever parsed as HTML.
'use strict';

(function (page) {
  const FIELD = /\{([a-z])(?:\+(\d+))?\}/g;

  function fill(template, values) {
    return String(template).replace(FIELD, function (whole, letter, plus) {
      if (!(letter in values)) throw new Error('layout: {' + letter + '} is used outside its repeat');
      return String(values[letter] + (plus ? Number(plus) : 0));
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
    if (node.press) {
      element.dataset.press = node.press;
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
    for (const child of layout.children || []) build(child, {}, root);
    return root;
  };
})(self.DeepOrePage = self.DeepOrePage || {});
