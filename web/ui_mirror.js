// The game's UI, mirrored into one screen: one list a frame from the module,
// [name, kind, state] per changed handle, into the element with that data-ui
// name (web/ui_writes.js writes it). The mirror keeps the last state of every
// handle, so that an element built later (a fold unfolded when its panel
// first shows, web/screen_builder.js; a screen whose layout comes after the
// scene) shows exactly what it would have shown had it been there all along:
// it gets the last state when it is built, and the last trigger that fired
// while it was not there, as a hidden element keeps its trigger's class
// until it shows. Sounds play as they come, built or not.
'use strict';

(function (page) {
  let live = null;  // the mirror of the screen shown; its copies follow the language

  function followLanguage() {
    page.onTextLanguage(function () {
      page.presentLabelsAgain();
      if (live && live.copies) live.copies.refresh();
    });
  }
  let followingLanguage = false;  // page_texts.js loads after this file

  // hooks.sound(name, plays): a sound handle played. The layout comes with
  // attach(); until then every state is kept.
  page.createMirror = function (hooks) {
    if (!followingLanguage) followLanguage();
    followingLanguage = true;
    const latest = new Map();          // name -> [kind, state]: the last the game sent
    const elements = new Map();        // name -> its element, once built
    const triggerCounts = new Map();   // name -> {trigger: count seen}
    const soundPlays = new Map();      // name -> plays seen
    const pendingTrigger = new Map();  // name -> the last trigger fired while it had no element
    const unknown = new Set();
    let planned = null;  // the layout's names (page.layoutNames), once attached
    let quiet = new Set();
    let root = null;
    let shown = null;    // called once the screen's first unfold is done
    // 'waiting' for the scene's first batch, which tells what shows; the
    // first unfold 'due' in the next animation frame (the frame that starts
    // a scene is costly enough as it is); then 'shown', and each batch
    // unfolds the folds it shows. 'retired' once another screen replaced it.
    let stage = 'waiting';
    let opened = [];     // folds shown by this batch, unfolded after it
    const mirror = { copies: null };
    live = mirror;

    // `notYetLaidOut`: components whose handles the page does not show yet
    // (their panels come later); any other handle the layout lacks is a fault.
    function known(name) {
      if (!planned || planned.has(name)) return true;
      if (!unknown.has(name) && !quiet.has(name.split('.')[0])) {
        unknown.add(name);
        console.warn('Deep Ore: the page has no element for the UI handle ' + name);
      }
      return false;
    }

    function fire(name, element, trigger) {
      if (element) page.restartTrigger(element, trigger);
      else pendingTrigger.set(name, trigger);
    }

    // Triggers and plays are counts: a rise is the event, once.
    function events(name, kind, state, element) {
      if (kind === 'AnimationHandle') {
        if (!triggerCounts.has(name)) triggerCounts.set(name, {});
        const seen = triggerCounts.get(name);
        for (const trigger of Object.keys(state.triggers)) {
          const count = state.triggers[trigger];
          if (count === seen[trigger]) continue;
          const before = seen[trigger] || 0;
          seen[trigger] = count;
          if (count > before) fire(name, element, trigger);
        }
      } else if (kind === 'SoundHandle') {
        const before = soundPlays.has(name) ? soundPlays.get(name) : state.plays;
        soundPlays.set(name, state.plays);
        if (state.plays <= before) return;
        // A sound's element can show it too (the stone's break burst): trigger-play.
        fire(name, element, 'play');
        if (hooks.sound) hooks.sound(name, state.plays);
      }
    }

    function take(name, kind, state) {
      if (!known(name)) return;
      latest.set(name, [kind, state]);
      const element = elements.get(name);
      if (element) page.writeState(element, kind, state);
      events(name, kind, state, element);
      if (kind === 'Label' && mirror.copies) mirror.copies.changed(name);
      if (element && !element.hidden && page.isFolded(element)) opened.push(element);
    }

    // A built element takes its handle's last state and the trigger it missed.
    function adopt(element) {
      const name = element.dataset.ui;
      elements.set(name, element);
      const last = latest.get(name);
      if (last) page.writeState(element, last[0], last[1]);
      if (pendingTrigger.has(name)) {
        page.restartTrigger(element, pendingTrigger.get(name));
        pendingTrigger.delete(name);
      }
    }

    // A fold that shows gets its children, and those of them that show too.
    // The layout was checked whole before (page.layoutNames); should a
    // build fail all the same, the fold stays empty and the game goes on.
    function unfold(fold, parts) {
      if (fold.hidden) return;
      try {
        if (!page.unfold(fold)) return;
      } catch (error) {
        console.error('Deep Ore: the contents of ' + fold.dataset.ui + ' could not be built: ' + error.message);
        return;
      }
      parts.push(fold);
      const inside = Array.from(fold.querySelectorAll('[data-ui]'));
      inside.forEach(adopt);
      mirror.copies.add(fold);
      for (const element of inside) if (page.isFolded(element)) unfold(element, parts);
    }

    // The folds of `candidates` that show, unfolded; the page's listeners
    // hear of the new parts (event "deepore:built" on the screen, detail.parts)
    // once the frame's writes are done.
    function unfoldShown(candidates) {
      const parts = [];
      for (const element of candidates) if (page.isFolded(element)) unfold(element, parts);
      if (parts.length === 0) return;
      const screen = root;
      queueMicrotask(function () {
        screen.dispatchEvent(new CustomEvent('deepore:built', { bubbles: true, detail: { parts: parts } }));
      });
    }

    function textShown(name) {
      const element = elements.get(name);
      if (element) return element.textContent;
      const last = latest.get(name);
      if (!last || last[0] !== 'Label') return '';
      const plan = planned && planned.get(name);
      return page.labelText(last[1].text, plan && plan.show);
    }

    function firstUnfold() {
      if (stage !== 'due') return;
      stage = 'shown';
      opened = [];
      unfoldShown(Array.from(elements.values()));
      shown();
    }

    // The screen's layout and its root, built with its folds folded
    // (web/screens.js); `whenShown()` once what shows of it is built, to put
    // it on the page.
    mirror.attach = function (layout, screenRoot, whenShown) {
      planned = page.layoutNames(layout);
      quiet = new Set(layout.notYetLaidOut || []);
      root = screenRoot;
      shown = whenShown;
      for (const name of Array.from(latest.keys())) if (!known(name)) latest.delete(name);
      mirror.copies = page.createLabelCopies(textShown);
      root.querySelectorAll('[data-ui]').forEach(adopt);
      mirror.copies.add(root);
      // The layout came after the scene's first batch: what shows is known.
      if (stage === 'due') queueMicrotask(firstUnfold);
    };

    // The "ui" list of a frame's batch: [[name, kind, state], ...].
    mirror.apply = function (changes) {
      for (const [name, kind, state] of changes) take(name, kind, state);
      if (stage === 'shown') {
        const candidates = opened;
        opened = [];
        unfoldShown(candidates);
      } else if (stage === 'waiting') {
        stage = 'due';
        if (root) requestAnimationFrame(firstUnfold);
      }
    };

    // Another screen came before this one was shown: it never will be.
    mirror.retire = function () { stage = 'retired'; };

    // Every data-ui name of the layout, built or not (none before it comes).
    mirror.names = function () { return planned ? Array.from(planned.keys()) : []; };

    // The text the element of a label shows, or would once built.
    mirror.textShown = textShown;
    return mirror;
  };
})(self.DeepOrePage = self.DeepOrePage || {});
