// Captions and accessible names copied from the game's labels ("textOf" and
// "labelOf" in a layout, web/screen_builder.js): a copy shows the texts of
// its labels one after the other, as their elements show them. The label may
// sit in a panel not built yet (the nav buttons take their words from the
// inventory's): `textOf(name)` gives what its element shows or would show
// (web/ui_mirror.js). Only a change of a copied label costs anything.
'use strict';

(function (page) {
  page.createLabelCopies = function (textOf) {
    const bySource = new Map();  // label name -> the copies of it
    const all = [];

    function show(copy) {
      const text = copy.sources.map(textOf).join(' ');
      if (copy.text === text) return;
      copy.text = text;
      if (copy.kind === 'text') copy.element.textContent = text;
      else copy.element.setAttribute('aria-label', text);
    }

    function follow(element, kind, names) {
      const copy = { element: element, kind: kind, sources: names.split(' '), text: null };
      all.push(copy);
      for (const name of copy.sources) {
        if (!bySource.has(name)) bySource.set(name, []);
        bySource.get(name).push(copy);
      }
      show(copy);
    }

    return {
      // The copies among the elements just built inside `part`.
      add: function (part) {
        for (const element of part.querySelectorAll('[data-text-of]')) follow(element, 'text', element.dataset.textOf);
        for (const element of part.querySelectorAll('[data-label-of]')) follow(element, 'label', element.dataset.labelOf);
      },
      // The label `name` may show another text.
      changed: function (name) {
        const copies = bySource.get(name);
        if (copies) copies.forEach(show);
      },
      // Every copy again (the language changed how numbers read).
      refresh: function () { all.forEach(show); },
    };
  };
})(self.DeepOrePage = self.DeepOrePage || {});
