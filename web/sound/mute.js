// The mute control of the settings panel (the button #sound-mute of
// mining_screen.json) and the choice behind it, kept in localStorage across
// reloads. The key is the page's own: the game's store owns every key that
// starts with "deepore:" and would take this one for a broken save value.
'use strict';

(function (sound) {
  const KEY = 'deepore-page:muted';
  const BUTTON_ID = 'sound-mute';

  const listeners = [];
  let muted = readChoice();

  function readChoice() {
    try {
      return window.localStorage.getItem(KEY) === 'yes';
    } catch (error) {
      return false;  // storage refused (private mode): sound on, as on a first visit
    }
  }

  function keepChoice(value) {
    try {
      window.localStorage.setItem(KEY, value ? 'yes' : 'no');
    } catch (error) {
      console.warn('Deep Ore: the mute choice holds for this visit only; the browser refused to keep it (' + error.message + ')');
    }
  }

  // The button's caption: the page text that also names it (its "label" in
  // mining_screen.json), in the current language.
  function muteText() { return self.DeepOrePage.text('mute'); }

  // A speaker, with sound waves or a cross by the button's state (sound.css).
  function icon() {
    const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    svg.setAttribute('viewBox', '0 0 24 24');
    svg.setAttribute('aria-hidden', 'true');
    svg.classList.add('sound-mute-icon');
    const paths = [
      ['M3 9h4l5-4v14l-5-4H3z', 'speaker'],
      ['M15.5 8.5a5 5 0 0 1 0 7M18 6a8.5 8.5 0 0 1 0 12', 'waves'],
      ['M15 9l6 6M21 9l-6 6', 'cross'],
    ];
    for (const [d, part] of paths) {
      const path = document.createElementNS('http://www.w3.org/2000/svg', 'path');
      path.setAttribute('d', d);
      path.classList.add('sound-mute-' + part);
      svg.appendChild(path);
    }
    return svg;
  }

  // Brings the button (built afresh with every mining screen) up to date.
  function showOn(button) {
    if (!button.querySelector('.sound-mute-icon')) {
      const label = document.createElement('span');
      label.className = 'sound-mute-label';
      button.replaceChildren(icon(), label);
    }
    button.querySelector('.sound-mute-label').textContent = muteText();
    button.setAttribute('aria-pressed', String(muted));
  }

  function showEverywhere() {
    const button = document.getElementById(BUTTON_ID);
    if (button) showOn(button);
  }

  sound.muted = function () { return muted; };

  function changed() {
    showEverywhere();
    for (const listener of listeners) listener(muted);
  }

  sound.setMuted = function (value) {
    muted = Boolean(value);
    keepChoice(muted);
    changed();
  };

  // `listener(muted)` after every change.
  sound.onMuteChange = function (listener) { listeners.push(listener); };

  document.addEventListener('click', function (event) {
    if (event.target.closest('#' + BUTTON_ID)) sound.setMuted(!muted);
  });
  // The screen is built by the scene, the settings panel once it first
  // shows ("deepore:built", web/ui_mirror.js); the language changes <html lang>.
  new MutationObserver(showEverywhere).observe(document.getElementById('game'), { childList: true });
  document.getElementById('game').addEventListener('deepore:built', showEverywhere);
  new MutationObserver(showEverywhere).observe(document.documentElement, { attributes: true, attributeFilter: ['lang'] });
  // Another tab changed the choice.
  window.addEventListener('storage', function (event) {
    if (event.key !== KEY) return;
    muted = readChoice();
    changed();
  });
})(self.DeepOreSound = self.DeepOreSound || {});
