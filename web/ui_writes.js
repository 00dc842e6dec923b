// How a UI handle's state shows on the element of its data-ui name: labels,
// bars, colours, flags, and the CSS animations a trigger starts. Labels are
// text: the colour markup <color=red>…</color> and <color=#rrggbb>…</color>
// becomes styled spans, nothing else is interpreted.
'use strict';

(function (page) {
  const NAMED_COLOURS = new Set(['red', 'green', 'blue', 'yellow', 'white', 'black', 'orange', 'purple', 'cyan',
    'magenta', 'grey', 'gray', 'brown', 'lime', 'aqua', 'silver', 'maroon', 'navy', 'olive', 'teal', 'fuchsia']);
  const HEX_COLOUR = /^#(?:[0-9a-f]{3}|[0-9a-f]{6}|[0-9a-f]{8})$/i;
  const TAG = /<color=([^<>]*)>|<\/color>/g;

  function validColour(text) {
    const colour = text.trim().replace(/^"(.*)"$/, '$1');
    return NAMED_COLOURS.has(colour.toLowerCase()) || HEX_COLOUR.test(colour) ? colour : null;
  }

  // The label text as nodes: plain text nodes, and a span with its colour for
  // each well-formed colour tag. A tag that is not one stays as it was written.
  page.labelNodes = function (text) {
    const fragment = document.createDocumentFragment();
    const open = [fragment];
    let at = 0;
    const current = function () { return open[open.length - 1]; };
    const addText = function (t) { if (t) current().appendChild(document.createTextNode(t)); };
    TAG.lastIndex = 0;
    for (let match; (match = TAG.exec(text)) !== null;) {
      const colour = match[1] !== undefined ? validColour(match[1]) : null;
      const closes = match[1] === undefined;
      if (!colour && !(closes && open.length > 1)) continue;  // stays in the text
      addText(text.slice(at, match.index));
      at = TAG.lastIndex;
      if (closes) {
        open.pop();
      } else {
        const span = document.createElement('span');
        span.className = 'tinted';
        span.style.color = colour;
        current().appendChild(span);
        open.push(span);
      }
    }
    addText(text.slice(at));
    return fragment;
  };

  // A state can come back unchanged (hidden and shown again within a frame):
  // what the element already shows is not written again.
  const shown = new WeakMap();  // element -> the text or bar it shows

  function setLabel(element, text) {
    if (shown.get(element) === text) return;
    shown.set(element, text);
    showLabel(element, text);
  }

  // A label whose layout node asks for it ("show") shows its numbers in the
  // player's language (web/number_format.js); the game's text stays as it is.
  function presented(text, show) { return show ? page.presentText(text, show) : text; }

  function showLabel(element, text) {
    const words = presented(text, element.dataset.show);
    if (words.indexOf('<') >= 0) element.replaceChildren(page.labelNodes(words));
    else if (words !== '' && isOneText(element)) element.firstChild.data = words;
    else element.textContent = words;  // an empty label has no text node: it stays :empty
  }

  // A label that holds one text node keeps it and changes its text: the
  // browser then lays out no new node (the health text changes with every tap).
  function isOneText(element) {
    const only = element.firstChild;
    return only !== null && only === element.lastChild && only.nodeType === Node.TEXT_NODE;
  }

  // The text a label's element shows (its textContent) for the game's
  // `text`, with the layout's `show`, without building the element.
  page.labelText = function (text, show) {
    const words = presented(text, show);
    return words.indexOf('<') < 0 ? words : page.labelNodes(words).textContent;
  };

  // Another language groups and writes numbers its own way: every presented
  // label that shows a text is written again.
  page.presentLabelsAgain = function () {
    for (const element of document.querySelectorAll('[data-show]')) {
      if (shown.has(element)) showLabel(element, shown.get(element));
    }
  };

  function setBar(element, value, min, max) {
    const key = value + '/' + min + '/' + max;
    if (shown.get(element) === key) return;
    shown.set(element, key);
    const span = max - min;
    // A bar with no range (the smelter's before any smelt: 0 of 0) is empty.
    const fraction = span > 0 ? (value - min) / span : 0;
    element.style.setProperty('--fill', String(Math.min(1, Math.max(0, fraction))));
    // A tap moves the value only: the role and the bounds are written when they change.
    setChangedAttribute(element, 'role', 'progressbar');
    setChangedAttribute(element, 'aria-valuemin', String(min));
    setChangedAttribute(element, 'aria-valuemax', String(max));
    setChangedAttribute(element, 'aria-valuenow', String(value));
  }

  function setChangedAttribute(element, name, value) {
    if (element.getAttribute(name) !== value) element.setAttribute(name, value);
  }

  function setStyle(element, property, value) {
    if (shown.get(element) === value) return;
    shown.set(element, value);
    element.style.setProperty(property, value);
  }

  // A name from the game made safe as a class name or data attribute.
  function token(name) {
    return String(name).toLowerCase().replace(/[^a-z0-9]+/g, '-');
  }

  // A trigger puts on the class `trigger-<name>`, which starts the CSS
  // animations it names in the element or below it; the element shows the
  // last trigger only. The class comes off when they have ended, so the next
  // trigger starts them just by putting it on; a trigger while they still
  // run (taps come faster than the stone's hit ends) starts them over
  // through the Web Animations API. Neither forces a style or layout pass
  // in the middle of a frame's writes, as taking the class off and on again
  // would (it has to be read back in between to restart).
  const triggered = new WeakMap();  // element -> {name: its trigger class, animations, started}

  function followTriggerAnimations(element) {
    if (triggered.has(element)) return triggered.get(element);
    const state = { name: null, animations: new Set(), started: false };
    triggered.set(element, state);
    element.addEventListener('animationstart', function (event) {
      if (!state.name || !element.classList.contains(state.name)) return;
      for (const animation of event.target.getAnimations()) {
        if (animation.animationName === event.animationName) state.animations.add(animation);
      }
      state.started = true;
    });
    // An animation of an earlier trigger that ends leaves the current one be.
    const ended = function () {
      for (const animation of state.animations) if (animation.playState !== 'running') state.animations.delete(animation);
      if (!state.name || !state.started || state.animations.size > 0) return;
      element.classList.remove(state.name);
      state.name = null;
    };
    element.addEventListener('animationend', ended);
    element.addEventListener('animationcancel', ended);
    return state;
  }

  page.restartTrigger = function (element, name) {
    const state = followTriggerAnimations(element);
    const wanted = 'trigger-' + token(name);
    if (state.name === wanted && element.classList.contains(wanted)) {
      for (const animation of state.animations) animation.currentTime = 0;
      return;
    }
    if (state.name) element.classList.remove(state.name);
    state.name = wanted;
    state.animations = new Set();
    state.started = false;
    element.classList.add(wanted);
  };

  // What lasts of a handle's state on its element: shown or hidden, the
  // text, the bar, the colour, the animation's flags, whether a sound plays.
  // A trigger or a sound's play is an event of the moment, not written here
  // (web/ui_mirror.js counts them).
  page.writeState = function (element, kind, state) {
    if ('active' in state && element.hidden === state.active) element.hidden = !state.active;
    switch (kind) {
      case 'Label': setLabel(element, state.text); break;
      case 'ProgressBar': setBar(element, state.value, state.min, state.max); break;
      case 'FillImage': setStyle(element, '--fill', String(state.fill)); break;
      case 'ColorImage': {
        const [r, g, b, a] = state.color;
        setStyle(element, '--color', 'rgba(' + r + ',' + g + ',' + b + ',' + (a / 255) + ')');
        // Opaque white is the image's own look: only another colour tints it.
        element.classList.toggle('is-tinted', r !== 255 || g !== 255 || b !== 255 || a !== 255);
        break;
      }
      case 'AnimationHandle':
        for (const flag of Object.keys(state.bools)) element.classList.toggle('is-' + token(flag), state.bools[flag]);
        break;
      case 'SoundHandle': element.dataset.playing = String(state.playing); break;
      default: break;
    }
  };

})(self.DeepOrePage = self.DeepOrePage || {});
