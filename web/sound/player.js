// Plays the game's sounds with Web Audio: page.js announces every play of a
// sound handle as the document event "deepore:sound"; this file renders the
// handle's recipe once (synth.js, sound_table.js) and plays it, and keeps the
// smelter's loop going while its handle plays and its panel is shown.
//
// Browsers let a page make sound only after the player has touched it, so
// the audio starts with the first gesture; what plays before is skipped, as
// a sound late by seconds is worse than none. Muted, nothing plays or buzzes.
// Making the audio context takes a phone tens of milliseconds, and so does
// rendering a sound: neither is done within a tap. The context is made in the
// first idle moment after the first gesture (once touched, a page may start
// its audio later too), and every sound is rendered ahead in idle moments.
'use strict';

(function (sound) {
  const GESTURES = ['pointerdown', 'pointerup', 'touchend', 'keydown', 'click'];

  let context = null;
  let output = null;
  const buffers = new Map();  // handle name -> AudioBuffer, rendered on first play
  const loops = new Map();    // handle name -> {element, panel, observer, sounding, wasShown, source}
  const unknown = new Set();

  // ---------------------------------------------------------------- audio

  let contextDue = false;  // a gesture came; the context is made when the page is next idle

  // Muted, no context is made: the unmute click makes it.
  function unlock() {
    if (sound.muted()) return;
    if (!context) {
      if (!contextDue) {
        contextDue = true;
        whenIdle(makeContext);
      }
      return;
    }
    if (context.state !== 'running' && document.visibilityState === 'visible') {
      context.resume().catch(function () { /* waits for the next gesture */ });
    }
  }

  function makeContext() {
    contextDue = false;
    if (context || sound.muted()) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    context = new Context({ latencyHint: 'interactive' });
    output = context.createGain();
    output.connect(context.destination);
    context.addEventListener('statechange', syncLoops);
    unlock();
    renderAhead(Object.keys(sound.SOUNDS));
  }

  // Work for a moment when the page has nothing else to do (a gesture often
  // changes the scene, whose screen is built first), within a second at most.
  function whenIdle(work) {
    if (window.requestIdleCallback) window.requestIdleCallback(work, { timeout: 1000 });
    else setTimeout(work, 50);
  }

  // One sound per idle moment, so that rendering never holds up a frame.
  function renderAhead(names) {
    if (names.length === 0) return;
    whenIdle(function () {
      if (context) bufferOf(names[0]);
      renderAhead(names.slice(1));
    });
  }

  function audible() {
    return context !== null && context.state === 'running' && !sound.muted();
  }

  function bufferOf(name) {
    if (!buffers.has(name)) {
      const samples = sound.render(sound.SOUNDS[name], context.sampleRate);
      const buffer = context.createBuffer(1, samples.length, context.sampleRate);
      buffer.copyToChannel(samples, 0);
      buffers.set(name, buffer);
    }
    return buffers.get(name);
  }

  function start(name, loop) {
    const source = context.createBufferSource();
    source.buffer = bufferOf(name);
    source.loop = loop;
    source.connect(output);
    source.start();
    return source;
  }

  function vibrate(ms) {
    // Without a touch first the browser refuses, with a console message.
    const touched = !navigator.userActivation || navigator.userActivation.hasBeenActive;
    if (ms && touched && typeof navigator.vibrate === 'function' && !sound.muted()) navigator.vibrate(ms);
  }

  // ---------------------------------------------------------------- loops
  // A loop follows its handle's play-on-create rule: it starts when played
  // while its panel is shown, stops when the handle stops or the panel goes,
  // and starts again by itself when the panel is shown again only while the
  // handle's play-on-create flag is set.

  function shown(element) {
    return Boolean(element) && element.isConnected && !element.closest('[hidden]');
  }

  function playOnCreate(name) {
    if (!window.deepore) return false;
    const answer = JSON.parse(window.deepore.drive('get ' + name));
    return answer.ok && answer.value.playOnCreate === true;
  }

  function syncLoop(name, loop) {
    const want = loop.sounding && audible();
    if (want && !loop.source) loop.source = start(name, true);
    if (!want && loop.source) {
      loop.source.stop();
      loop.source = null;
    }
  }

  function syncLoops() {
    for (const [name, loop] of loops) syncLoop(name, loop);
  }

  function followLoop(name, loop) {
    const isShown = shown(loop.panel);
    if (!isShown || loop.element.dataset.playing !== 'true') loop.sounding = false;
    else if (!loop.wasShown) loop.sounding = playOnCreate(name);
    loop.wasShown = isShown;
    syncLoop(name, loop);
  }

  // A new screen: find each loop's element and panel on it and watch them.
  function watchLoops() {
    for (const [name, entry] of Object.entries(sound.SOUNDS)) {
      if (!entry.loop) continue;
      const old = loops.get(name);
      if (old) {
        old.observer.disconnect();
        if (old.source) old.source.stop();
        loops.delete(name);
      }
      const element = document.querySelector('[data-ui="' + name + '"]');
      const panel = entry.shownWith ? document.querySelector('[data-ui="' + entry.shownWith + '"]') : element;
      if (!element || !panel) continue;
      const loop = { element: element, panel: panel, sounding: false, wasShown: false, source: null };
      loop.observer = new MutationObserver(function () { followLoop(name, loop); });
      loop.observer.observe(element, { attributes: true, attributeFilter: ['data-playing'] });
      for (let node = panel; node && node !== document.body; node = node.parentElement) {
        loop.observer.observe(node, { attributes: true, attributeFilter: ['hidden'] });
      }
      loops.set(name, loop);
      followLoop(name, loop);
    }
  }

  // ---------------------------------------------------------------- plays

  function played(event) {
    const name = event.detail && event.detail.name;
    const entry = sound.SOUNDS[name];
    if (!entry) {
      if (!unknown.has(name)) console.warn('Deep Ore: no sound is made for the handle ' + name);
      unknown.add(name);
      return;
    }
    if (entry.vibrate) vibrate(entry.vibrate);
    if (entry.loop) {
      const loop = loops.get(name);
      if (loop) {
        loop.sounding = shown(loop.panel);
        loop.wasShown = loop.sounding;
        syncLoop(name, loop);
      }
      return;
    }
    if (audible()) start(name, false);
  }

  for (const gesture of GESTURES) window.addEventListener(gesture, unlock, { capture: true, passive: true });
  document.addEventListener('deepore:sound', played);
  document.addEventListener('visibilitychange', function () {
    if (!context) return;
    if (document.visibilityState === 'hidden') context.suspend().catch(function () {});
    else unlock();
  });
  sound.onMuteChange(function (muted) {
    if (!muted) unlock();
    else if (context) context.suspend().catch(function () {});
    syncLoops();
  });
  new MutationObserver(watchLoops).observe(document.getElementById('game'), { childList: true });
})(self.DeepOreSound = self.DeepOreSound || {});
