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
    if (self.DeepOreArt && self.DeepOreArt.follow) self.DeepOreArt.follow(root);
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
    if (node.show) {
      if (!page.presentations.includes(node.show)) throw new Error('layout: "show" takes one of ' + page.presentations.join(', ') + ', got ' + node.show);
      element.dataset.show = node.show;
    }
    if (node.points) element.dataset.points = fill(node.points, values);
    if (node.press) {
      element.dataset.press = fill(node.press, values);
      if (node.arg !== undefined) element.dataset.arg = fill(node.arg, values);
    }
    if (element.tagName === 'BUTTON') element.type = 'button';
    if (node.tap) {
      element.tabIndex = 0;
      element.setAttribute('role', 'button');
    }
    if (node.vars) {
      for (const name of Object.keys(node.vars)) element.style.setProperty(name, fill(node.vars[name], values));
    }
    caption(node, values, element);
    for (const child of node.children || []) build(child, values, element);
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

  // "textOf" and "labelOf": the copy follows the game's labels as the mirror
  // writes them; only a change of one of those labels costs anything.
  function followGameLabels(root) {
    const sourceOf = function (name) {
      const source = root.querySelector('[data-ui="' + name + '"]');
      if (!source) throw new Error('layout: "' + name + '" is followed but has no element');
      return source;
    };
    const copies = [];  // [element, 'text' | 'label', source elements]
    for (const element of root.querySelectorAll('[data-text-of]')) copies.push([element, 'text', element.dataset.textOf.split(' ').map(sourceOf)]);
    for (const element of root.querySelectorAll('[data-label-of]')) copies.push([element, 'label', element.dataset.labelOf.split(' ').map(sourceOf)]);
    const show = function ([element, kind, sources]) {
      const text = sources.map(function (source) { return source.textContent; }).join(' ');
      if (kind === 'text') element.textContent = text;
      else element.setAttribute('aria-label', text);
    };
    const bySource = new Map();
    for (const copy of copies) {
      for (const source of copy[2]) {
        if (!bySource.has(source)) bySource.set(source, []);
        bySource.get(source).push(copy);
      }
    }
    for (const [source, its] of bySource) {
      new MutationObserver(function () { its.forEach(show); }).observe(source, { childList: true, characterData: true, subtree: true });
    }
    copies.forEach(show);
  }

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

  page.buildScreen = function (layout) {
    if (!followingLanguage) page.onTextLanguage(showPageTexts);
    followingLanguage = true;
    const root = document.createElement('section');
    root.className = 'scene';
    root.dataset.sceneRoot = layout.scene;
    lists = layout.lists || {};
    for (const child of layout.children || []) build(child, {}, root);
    lists = {};
    followGameLabels(root);
    followNothingMarks(root);
    paintArt(root);
    return root;
  };
})(self.DeepOrePage = self.DeepOrePage || {});
