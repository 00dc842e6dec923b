// Builds a screen's markup from its layout file (mining_screen.json): small
// node templates, some repeated ({i} takes the repeat's value), so that the 22
// pick rows or the 93 rank badges are written once. {name:i} takes entry i of
// the layout's list `name` (the language file names of the carousel arrows).
// "art" names a drawing of the art library (web/art/) that the element gets
// as its first child. Fixed captions go in as text; nothing is ever parsed
// as HTML.
// Captions and accessible names follow the current language: "pageText" and
// "label" take a page text (web/page_texts.js; "textArg" is its {n}) as the
// text and as the aria-label; "textOf" and "labelOf" take the text that the
// game's label with that data-ui name shows (a list of names: their texts
// one after the other), where the language files hold the words. "icon" is
// a glyph before the caption that screen readers skip; "iconArt" a drawing
// in its place.
// A tap target ("tap") is a control: it takes the focus like a button.
// "show" presents the numbers of a game label in the player's language:
// "number", "compact" where space is short, or "time" (web/number_format.js).
// "points" names, for a tutorial's pointer, the control it points at (a
// selector; web/tutorial_pointer.js places the pointer by it).
// A screen is built as it is seen: a node with a "ui" name and children (a
// panel, a dialog, a stone with its cracks) is built as a fold, its own
// element alone, and its children only when page.unfold is asked for it (the
// mirror asks once the element shows, web/ui_mirror.js). Most of the mining
// screen sits in panels that are closed when it starts.
'use strict';

(function (page) {
  const FIELD = /\{(?:([A-Za-z]\w*):)?([a-z])(?:\+(\d+))?\}/g;
  let lists = {};  // the layout's named lists, while it is built

  // The art library loads beside the page's own scripts; a screen built
  // before it is ready is painted when it arrives (web/art/dom.js).
  const artLoader = document.createElement('script');
  artLoader.src = 'art/index.js';
  document.head.appendChild(artLoader);
  // A screen's root is followed once it is on the page; an unfolded part
  // (`part`) is painted as it shows once the frame that built it is over.
  function paintArt(element, part) {
    if (!self.DeepOreArt || !self.DeepOreArt.follow) return;
    if (part) self.DeepOreArt.paintSoon(element);
    else self.DeepOreArt.follow(element);
  }
  page.followArt = function (root) { paintArt(root, false); };

  function fill(template, values) {
    if (typeof template === 'string' && template.indexOf('{') < 0) return template;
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

  // A fold's children, to be built when it is unfolded: fold element ->
  // {children, values, lists}.
  const folded = new WeakMap();

  function cancelTouch(event) { event.preventDefault(); }

  function buildOne(node, values) {
    const element = document.createElement(node.tag || 'div');
    if (node.class) element.className = fill(node.class, values);
    if (node.id) element.id = fill(node.id, values);
    // setAttribute, not dataset: the mining screen's first frame writes hundreds.
    if (node.ui) element.setAttribute('data-ui', fill(node.ui, values));
    if (node.tap) element.setAttribute('data-tap', node.tap);
    if (node.art) element.setAttribute('data-art', fill(node.art, values));
    if (node.show) element.setAttribute('data-show', node.show);  // checked by page.layoutNames
    if (node.points) element.setAttribute('data-points', fill(node.points, values));
    if (node.press) {
      element.setAttribute('data-press', fill(node.press, values));
      if (node.arg !== undefined) element.setAttribute('data-arg', fill(node.arg, values));
    }
    if (element.tagName === 'BUTTON') element.type = 'button';
    if (node.tap) {
      element.tabIndex = 0;
      element.setAttribute('role', 'button');
      // The tap is the pointer going down (web/page.js) and nothing else of
      // a touch counts: cancelling the touch spares the browser the mouse
      // events and the click it would make of it, a task every tap. The
      // target takes no scrolling (touch-action: none), so holding its
      // touches back costs nothing.
      element.addEventListener('touchstart', cancelTouch, { passive: false });
    }
    if (node.vars) {
      for (const name of Object.keys(node.vars)) element.style.setProperty(name, fill(node.vars[name], values));
    }
    caption(node, values, element);
    const children = node.children || [];
    if (node.ui && children.length > 0) folded.set(element, { children: children, values: values, lists: lists });
    else for (const child of children) build(child, values, element);
    return element;
  }

  // The element's caption and accessible name (see the top of this file).
  function caption(node, values, element) {
    const arg = node.textArg !== undefined ? fill(node.textArg, values) : undefined;
    if (arg !== undefined) element.dataset.pageArg = arg;
    if (node.label) {
      element.dataset.pageLabel = node.label;
      element.setAttribute('aria-label', page.text(node.label, arg));
    }
    if (node.labelOf) element.dataset.labelOf = names(node.labelOf, values);
    let target = element;
    if (node.icon || node.iconArt) {
      const glyph = document.createElement('span');
      glyph.className = node.iconArt ? 'glyph glyph-art' : 'glyph';
      glyph.setAttribute('aria-hidden', 'true');
      if (node.iconArt) glyph.dataset.art = fill(node.iconArt, values);
      else glyph.textContent = node.icon + ' ';  // the space lets a long caption wrap after the glyph
      target = document.createElement('span');
      element.append(glyph, target);
    }
    if (node.text !== undefined) target.textContent = fill(node.text, values);
    if (node.pageText) {
      target.dataset.pageText = node.pageText;
      if (arg !== undefined) target.dataset.pageArg = arg;
      target.textContent = page.text(node.pageText, arg);
    }
    if (node.textOf) target.dataset.textOf = names(node.textOf, values);
  }

  // "textOf" and "labelOf" hold a data-ui name or a list of them; the element
  // keeps them space-separated (no name has a space).
  function names(field, values) {
    return [].concat(field).map(function (name) { return fill(name, values); }).join(' ');
  }

  // Every page caption and name of the document in the current language
  // (the mute button's too, web/sound/mute.js).
  function showPageTexts() {
    for (const element of document.querySelectorAll('[data-page-text]')) {
      element.textContent = page.text(element.dataset.pageText, element.dataset.pageArg);
    }
    for (const element of document.querySelectorAll('[data-page-label]')) {
      element.setAttribute('aria-label', page.text(element.dataset.pageLabel, element.dataset.pageArg));
    }
  }
  let followingLanguage = false;  // page_texts.js loads after this file

  // Counts that show nothing: an element of class "marks-nothing" has the
  // class is-nothing while the game's label in it reads zero ("0", "0.0",
  // "+0") or is not written yet, so that the styles can dim an ore of which
  // nothing is held or leave out a count of no purchases. Only a change of
  // its text costs anything.
  const NOTHING = /^[\s+0.,\u00a0\u202f]*$/;

  function followNothingMarks(root) {
    for (const element of root.querySelectorAll('.marks-nothing')) {
      const mark = function () { element.classList.toggle('is-nothing', NOTHING.test(element.textContent)); };
      new MutationObserver(mark).observe(element, { childList: true, characterData: true, subtree: true });
      mark();
    }
  }

  // Calls `each(values)` for every copy of the node: once, or once a value
  // of its repeat; a copy whose "if" fails is none.
  function eachRepeat(node, values, each) {
    if (!node.repeat) {
      if (included(node.if, values)) each(values);
      return;
    }
    const [letter, from, count] = node.repeat;
    for (let value = from; value < from + count; ++value) {
      const inner = Object.assign({}, values, { [letter]: value });
      if (included(node.if, inner)) each(inner);
    }
  }

  // Appends the node (every copy of it, when it repeats) to `parent`.
  function build(node, values, parent) {
    eachRepeat(node, values, function (inner) { parent.appendChild(buildOne(node, inner)); });
  }

  // Every member a layout node may have.
  const MEMBERS = ['tag', 'class', 'id', 'ui', 'tap', 'art', 'press', 'arg', 'vars', 'text', 'pageText', 'label',
    'textArg', 'textOf', 'labelOf', 'icon', 'iconArt', 'repeat', 'if', 'children', 'points', 'show'];
  // The members that take a value of the copy ({i}), as buildOne fills them.
  const FILLED = ['class', 'id', 'ui', 'art', 'points', 'press', 'arg', 'textArg', 'text', 'iconArt'];

  // The copies of `nodes` as they are built, every repeat and "if" applied:
  // one plain object a copy, with the node's members filled in for it
  // ("textOf" and "labelOf" as lists of names) and the copies of its
  // children. Wiring that is wrong (a member no node has, a field that
  // cannot be filled in, a "show" no presentation has) throws here.
  function copies(nodes, values) {
    const out = [];
    for (const node of nodes || []) eachRepeat(node, values, function (inner) { out.push(copyOf(node, inner)); });
    return out;
  }

  function copyOf(node, values) {
    const copy = {};
    for (const member of Object.keys(node)) {
      if (!MEMBERS.includes(member)) throw new Error('layout: a node has no member "' + member + '"');
      const value = node[member];
      if (FILLED.includes(member)) copy[member] = fill(value, values);
      else if (member === 'textOf' || member === 'labelOf') copy[member] = names(value, values).split(' ');
      else if (member === 'vars') copy.vars = Object.fromEntries(Object.keys(value).map(function (name) { return [name, fill(value[name], values)]; }));
      else if (member !== 'repeat' && member !== 'if' && member !== 'children') copy[member] = value;
    }
    if (node.show && !page.presentations.includes(node.show)) throw new Error('layout: "show" takes one of ' + page.presentations.join(', ') + ', got ' + node.show);
    copy.children = copies(node.children, values);
    return copy;
  }

  // Every copy of the layout's nodes, built or not (see copies): what the
  // plan reads, and what the checks of the layouts against the game read.
  page.layoutCopies = function (layout) {
    lists = layout.lists || {};
    try {
      return copies(layout.children, {});
    } finally {
      lists = {};
    }
  };

  // A layout read whole, built or not, once: {names: every data-ui name ->
  // {show}, in the document's order, art: every drawing it names}. Wiring
  // that is wrong anywhere in it (see copies, and a copied label with no
  // element) is said when its screen is first built, not when a panel opens.
  const plans = new WeakMap();

  function plan(layout) {
    if (plans.has(layout)) return plans.get(layout);
    const found = new Map();
    const art = new Set();
    const copied = [];
    const walk = function (copy) {
      if (copy.ui) found.set(copy.ui, { show: copy.show || null });
      for (const field of [copy.art, copy.iconArt]) if (field) art.add(field);
      for (const field of [copy.textOf, copy.labelOf]) if (field) copied.push(...field);
      copy.children.forEach(walk);
    };
    page.layoutCopies(layout).forEach(walk);
    for (const name of copied) if (!found.has(name)) throw new Error('layout: "' + name + '" is followed but has no element');
    plans.set(layout, { names: found, art: Array.from(art) });
    return plans.get(layout);
  }

  page.layoutNames = function (layout) { return plan(layout).names; };
  page.layoutArt = function (layout) { return plan(layout).art; };

  // The page's own small elements (the service screens, the save dialogs):
  // their text goes in as text, never as markup.
  page.element = function (tag, className, text) {
    const e = document.createElement(tag);
    if (className) e.className = className;
    if (text !== undefined) e.textContent = text;
    return e;
  };

  page.button = function (text, className, onPress) {
    const b = page.element('button', className, text);
    b.type = 'button';
    b.addEventListener('click', onPress);
    return b;
  };

  // The screen's root element with the layout's top nodes in it, folds
  // folded.
  page.buildScreen = function (layout) {
    if (!followingLanguage) page.onTextLanguage(showPageTexts);
    followingLanguage = true;
    page.layoutNames(layout);
    const root = document.createElement('section');
    root.className = 'scene';
    root.dataset.sceneRoot = layout.scene;
    lists = layout.lists || {};
    try {
      for (const child of layout.children || []) build(child, {}, root);
    } finally {
      lists = {};
    }
    followNothingMarks(root);
    return root;
  };

  page.isFolded = function (element) { return folded.has(element); };

  // Builds a fold's children into it, once; false when `element` is no
  // fold. Their drawings go in after the frame, once the states the mirror
  // gives them are in (web/art/dom.js paints only what shows).
  page.unfold = function (element) {
    const fold = folded.get(element);
    if (!fold) return false;
    folded.delete(element);
    lists = fold.lists;
    try {
      for (const child of fold.children) build(child, fold.values, element);
    } finally {
      lists = {};
    }
    followNothingMarks(element);
    paintArt(element, true);
    return true;
  };
})(self.DeepOrePage = self.DeepOrePage || {});
