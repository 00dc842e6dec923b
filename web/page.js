// Starts the page: loads the game module and the first screen's layout, runs the
// game in this tab when it holds the game (tab_lock.js), and connects the
// browser to it: the frame loop, taps and presses, and the app's notices.
// Offers window.deepore = { version, running(), drive(line) }: drive runs one
// line of the driver protocol against the game this page runs.
'use strict';

(function (page) {
  // The longest frame the game is given, in seconds. After a stall (a busy
  // phone, a debugger, a throttled tab) one long frame would run a burst of
  // physics steps and jump every frame-timed wait at once; time spent away is
  // the wall clock's business (the suspension notice and the auto-miner
  // timers), so past this cap the game slows down instead of jumping.
  // 0.25 s keeps a game at 4 frames per second still moving in real time.
  const FRAME_CAP_SECONDS = 0.25;

  const status = document.getElementById('status');
  const notice = document.getElementById('tab-notice');
  let game = null;      // the module's entry points, once loaded
  let running = false;  // this tab runs the game
  let lastFrame = null; // when the previous frame started (performance.now())
  let quitHere = false; // this tab's game quit when another tab took over
  let services = null;  // the service stand-ins' screens
  let noticeText = null; // the page text the tab notice shows
  const visited = [];   // the scenes shown, in order

  function failed(why) {
    document.body.dataset.state = 'failed';
    status.textContent = 'The game could not load: ' + why;
    console.error('Deep Ore: ' + why);
  }

  // The browser's language by the English name the game knows (as the
  // driver's --device-language); the game starts in it on a first visit.
  const LANGUAGE_NAMES = {
    ru: 'Russian', uk: 'Ukrainian', be: 'Belarusian', en: 'English', de: 'German', es: 'Spanish',
    it: 'Italian', ko: 'Korean', pl: 'Polish', fi: 'Finnish', fil: 'Filipino', tl: 'Tagalog',
    fr: 'French', hi: 'Hindi', sv: 'Swedish', ja: 'Japanese', pt: 'Portuguese',
  };
  function deviceLanguage() {
    const parts = String(navigator.language || '').toLowerCase().split(/[-_]/);
    if (!parts[0]) return 'Unknown';
    if (parts[0] === 'zh') {
      const has = function (subtags) { return subtags.some(function (t) { return parts.includes(t); }); };
      if (has(['hant', 'tw', 'hk', 'mo'])) return 'ChineseTraditional';
      if (has(['hans', 'cn', 'sg'])) return 'ChineseSimplified';
      return 'Chinese';
    }
    return LANGUAGE_NAMES[parts[0]] || 'Other';
  }

  // The local wall clock as the game reads it: MM/DD/YYYY HH:MM:SS.
  function nowText() {
    const d = new Date();
    const two = function (n) { return String(n).padStart(2, '0'); };
    return two(d.getMonth() + 1) + '/' + two(d.getDate()) + '/' + d.getFullYear() + ' ' +
      two(d.getHours()) + ':' + two(d.getMinutes()) + ':' + two(d.getSeconds());
  }

  // The tab notice, in the current language: `key` is its page text.
  function showNotice(key) {
    noticeText = key;
    notice.querySelector('p').textContent = page.text(key);
    notice.querySelector('button').textContent = page.text('playHere');
    notice.hidden = false;
  }

  // The page's texts of a language may arrive after the game installed it,
  // or (a tab that does not run the game) without the game at all.
  page.onTextLanguage(function () {
    if (!notice.hidden && noticeText) showNotice(noticeText);
  });

  // ---------------------------------------------------------------- frames

  // What the last frames cost the main thread, [game.frame ms, parse and DOM
  // apply ms, characters the game sent, 1 for a frame of an awake game and 0
  // for a resting one (frame_pacing.js)] each, and when the first one ended
  // (ms since the page opened):
  // window.deepore.frameTimes(), read by scripts/browser_perf. A ring of the
  // latest frames, so that a game nobody measures spends two stores a frame.
  const FRAME_TIMES_KEPT = 1024;
  const logicTimes = new Float64Array(FRAME_TIMES_KEPT);
  const applyTimes = new Float64Array(FRAME_TIMES_KEPT);
  const sentSizes = new Uint32Array(FRAME_TIMES_KEPT);
  const awakeFrames = new Uint8Array(FRAME_TIMES_KEPT);
  let framesTimed = 0;  // since the last frameTimes() call; the ring keeps the last FRAME_TIMES_KEPT
  let firstFrameAt = null;

  // The frames timed since the last call, oldest first; the ring starts afresh.
  function takeFrameTimes() {
    const kept = Math.min(framesTimed, FRAME_TIMES_KEPT);
    const frames = [];
    for (let i = framesTimed - kept; i < framesTimed; ++i) {
      const at = i % FRAME_TIMES_KEPT;
      frames.push([logicTimes[at], applyTimes[at], sentSizes[at], awakeFrames[at]]);
    }
    framesTimed = 0;
    return frames;
  }

  // One frame of the game (web/frame_pacing.js runs them, `awake` or
  // resting): answers whether the game sent the screen anything.
  function frame(awake) {
    if (!running) return false;
    const started = performance.now();
    let dt = lastFrame === null ? 1 / 60 : (started - lastFrame) / 1000;
    lastFrame = started;
    dt = Math.min(Math.max(dt, 0.001), FRAME_CAP_SECONDS);
    const text = game.frame(dt);
    const ran = performance.now();
    if (text) {
      // {"scene":NAME?,"language":FILE?,"services":{...}?,"ui":[[name,kind,state],...]}:
      // a new scene gets its screen first.
      const batch = JSON.parse(text);
      if ('language' in batch) page.setTextLanguage(batch.language);
      if ('scene' in batch) {
        visited.push(batch.scene);
        game.screens.show(batch.scene);
        logReadsDue = 2;
      }
      game.screens.apply(batch.ui);
      if ('services' in batch) services.update(batch.services);
      if ('saveRefused' in batch) showSavesRefused(batch.saveRefused);
    }
    const ended = performance.now();
    if (firstFrameAt === null) firstFrameAt = ended;
    const at = framesTimed++ % FRAME_TIMES_KEPT;
    logicTimes[at] = ran - started;
    applyTimes[at] = ended - ran;
    sentSizes[at] = text ? text.length : 0;
    awakeFrames[at] = awake ? 1 : 0;
    if (logReadsDue > 0) {
      --logReadsDue;
      page.readGameLog();
    }
    return Boolean(text);
  }

  const pacer = page.createFramePacer(frame);
  // The game's files come in from outside its frames too (game_files.js).
  page.wakeFrames = pacer.wake;

  // ---------------------------------------------------------------- the game's log and scene reloads

  // The game loaded scene `name` again in place of the one shown (an
  // imported save, save_panel.js): the frames do not tell a scene that did
  // not change, so the screen is built afresh here, as for a new scene, and
  // the new game's first frame fills it.
  page.sceneReloaded = function (name) {
    if (!running) return;
    visited.push(name);
    game.screens.show(name);
    logReadsDue = 2;
  };

  // The driver's `log` hands each line once, so the page reads it in this one
  // place: with a new screen and on the frame after it (records are read as a
  // scene is created and as it begins), and when page.readGameLog() asks.
  // Listeners (page.onGameLog) hear every line read; window.deepore.gameLog()
  // gives the last LOG_KEPT of them to anyone who needs them afterwards.
  const LOG_KEPT = 200;
  const logListeners = [];
  const logRead = [];
  let logReadsDue = 0;  // frames left that read the log

  page.onGameLog = function (listener) { logListeners.push(listener); };

  page.readGameLog = function () {
    if (!running) return;
    const reply = JSON.parse(window.deepore.drive('log'));
    if (!reply.ok || reply.value.length === 0) return;
    logRead.push(...reply.value);
    logRead.splice(0, Math.max(0, logRead.length - LOG_KEPT));
    for (const listener of logListeners) {
      try {
        listener(reply.value);
      } catch (error) {
        console.warn('Deep Ore: a reader of the game\'s log failed: ' + error.message);
      }
    }
  };

  // ---------------------------------------------------------------- input

  function tap(target) {
    const error = game.tap(target.dataset.tap);
    if (error) console.warn('Deep Ore: tap refused: ' + error);
  }

  // Space or Enter on the focused stone is a tap. A held key is one tap, as
  // a finger held down is: its repeats only keep the page from scrolling.
  function isTapKey(event) { return event.key === ' ' || event.key === 'Enter'; }

  // A panel covers the whole screen and a mask all of it that is not above
  // the mask. While one is shown, what it covers (what comes before it in the
  // screen and is not stacked higher) is inert: out of the Tab order and out
  // of the screen reader's reach, as it is out of the pointer's. The game
  // hides the main panel under some panels only (not under the auto-miners'
  // nor the settings), and never under a dialog's mask.
  function stackedAbove(element, level) {
    const above = function (e) { return (parseInt(getComputedStyle(e).zIndex, 10) || 0) > level; };
    return above(element) || Array.from(element.querySelectorAll('.panel, .dialog')).some(above);
  }

  // A keyboard player who opened a panel or a dialog goes on in it: the
  // focus, on a control now covered, moves to the first control of the last
  // panel or dialog shown.
  function focusWhatCovers(container) {
    const overlays = Array.from(container.querySelectorAll('.panel, .dialog')).reverse();
    for (const overlay of overlays) {
      if (overlay.closest('[hidden], [inert]')) continue;
      const first = Array.from(overlay.querySelectorAll('button, [role="button"]'))
        .find(function (control) { return control.checkVisibility() && !control.closest('[inert]'); });
      if (first) return first.focus();
    }
  }

  function keepCoveredOutOfReach(container) {
    let covered = new Set();
    const update = function () {
      const focused = document.activeElement;
      const under = new Set();
      for (const overlay of container.querySelectorAll('.panel, .mask')) {
        if (overlay.closest('[hidden]')) continue;
        const level = parseInt(getComputedStyle(overlay).zIndex, 10) || 0;
        for (let at = overlay; at && at !== container; at = at.parentElement) {
          for (let before = at.previousElementSibling; before; before = before.previousElementSibling) {
            if (!stackedAbove(before, level)) under.add(before);
          }
        }
      }
      for (const element of covered) if (!under.has(element)) element.inert = false;
      for (const element of under) element.inert = true;
      covered = under;
      if (focused && focused.closest('[inert]')) focusWhatCovers(container);
    };
    // What covers what changes as overlays show and hide, with a new screen,
    // and as a screen builds a panel it opens (web/ui_mirror.js); never with
    // a label's text or a drawing, which is most of what a frame writes.
    new MutationObserver(update).observe(container, { subtree: true, attributes: true, attributeFilter: ['hidden'] });
    new MutationObserver(update).observe(container, { childList: true });
    container.addEventListener('deepore:built', update);
  }

  function listen() {
    keepCoveredOutOfReach(document.getElementById('game'));
    // The stone: every pointer that goes down is one tap, at once.
    document.addEventListener('pointerdown', function (event) {
      const target = running && event.target.closest('[data-tap]');
      if (!target) return;
      event.preventDefault();
      tap(target);
    });
    document.addEventListener('keydown', function (event) {
      const target = running && isTapKey(event) && event.target.closest && event.target.closest('[data-tap]');
      if (!target) return;
      event.preventDefault();
      if (!event.repeat) tap(target);
    });
    setInterval(announce, ANNOUNCE_SECONDS * 1000);
    document.addEventListener('click', function (event) {
      const control = running && event.target.closest('[data-press]');
      if (!control) return;
      const [component, operation] = control.dataset.press.split('.');
      const error = game.press(component, operation, control.dataset.arg || '');
      if (error) console.warn('Deep Ore: press refused: ' + error);
    });
    document.addEventListener('visibilitychange', function () {
      if (!running) return;
      if (document.visibilityState === 'hidden') {
        game.suspend();
      } else {
        game.resume(nowText());
        lastFrame = null;  // the hidden time is not a frame
        pacer.wake();
      }
    });
    window.addEventListener('pagehide', function () {
      if (running) game.quit();
    });
    // A page kept by the browser and shown again has quit: start it afresh.
    window.addEventListener('pageshow', function (event) {
      if (event.persisted) location.reload();
    });
  }

  // ---------------------------------------------------------------- announcements

  // Screen readers hear the depth and the raw ore stock when they change,
  // politely and at most once every ANNOUNCE_SECONDS: the page reads what the
  // mining screen shows on a timer of its own, so the game's labels, written
  // every frame, are never live regions themselves.
  const ANNOUNCE_SECONDS = 3;
  const ORE_COUNT = 22;
  const announcer = document.getElementById('announcer');
  let heard = null;  // {screen, depth, stock} as read at the last check

  // The stock sits in the inventory, built once it is opened: the screen
  // tells what its labels show, built or not.
  function shownText(name) { return game.screens.textShown(name); }

  function announce() {
    const screen = running && document.visibilityState === 'visible' && document.querySelector('[data-scene-root="mining"]');
    if (!screen) return;
    const now = { screen: screen, depth: shownText('Game.MetroText'), stock: [] };
    for (let ore = 0; ore < ORE_COUNT; ++ore) now.stock.push(shownText('Game.ResourceShop[' + ore + ']'));
    // A new screen shows what was there before: nothing to announce.
    const before = heard && heard.screen === screen ? heard : null;
    heard = now;
    if (!before) return;
    const news = [];
    if (now.depth !== before.depth) news.push(page.text('announceDepth', now.depth));
    now.stock.forEach(function (count, ore) {
      if (count === before.stock[ore]) return;
      news.push(page.text('announceStock', { ore: shownText('MeltDown.ChoicedOre[' + ore + ']'), n: count }));
    });
    if (news.length > 0) announcer.textContent = news.join('. ');
  }

  // ---------------------------------------------------------------- saves refused

  // While the browser refuses the game's writes (storage full, or not
  // allowed), a banner at the bottom tells the player, in the current
  // language, that progress is not being saved and what to do about it; the
  // game goes on, and the banner goes once a save lands (the frame batch's
  // saveRefused). The screens keep the banner's height free below them
  // (--save-refused-room, style.css), so that it covers no stone and no control.
  const savesRefused = document.getElementById('save-refused');
  new ResizeObserver(function () {
    document.documentElement.style.setProperty('--save-refused-room', savesRefused.offsetHeight + 'px');
  }).observe(savesRefused);

  function sayWhySavesRefused(say) {
    savesRefused.querySelector('.save-refused-what').textContent = say ? page.text('savesRefused') : '';
    savesRefused.querySelector('.save-refused-way').textContent = say ? page.text('savesRefusedWayOut') : '';
  }

  function showSavesRefused(refused) {
    savesRefused.hidden = !refused;
    document.documentElement.classList.toggle('saves-refused', refused);
    // An alert is heard as its text arrives: the text comes once it shows.
    sayWhySavesRefused(refused);
  }

  page.onTextLanguage(function () {
    if (!savesRefused.hidden) sayWhySavesRefused(true);
  });

  // Asks the browser to keep the game's storage even when it runs short of
  // space; a refusal changes nothing, and the start never waits for it.
  function keepStoragePersistent() {
    if (!navigator.storage || !navigator.storage.persist) return;
    navigator.storage.persist().then(null, function (error) {
      console.warn('Deep Ore: the browser does not keep the storage persistent (' + (error && error.name) + ')');
    });
  }

  // ---------------------------------------------------------------- start

  function startHere() {
    game.setDeviceLanguage(deviceLanguage());
    const error = game.start(nowText());
    if (error) return failed(error);
    running = true;
    notice.hidden = true;
    document.body.dataset.state = 'playing';
    keepStoragePersistent();
    pacer.start();
  }

  function stopHere(saved) {
    if (saved) game.quit();
    running = false;
    pacer.stop();
    quitHere = true;
    document.body.dataset.state = 'elsewhere';
    showNotice('takenOver');
  }

  function connect(module, screens) {
    // A call into the game from outside its frames may change what the next
    // frame shows: the frames run with the animation frames again.
    const call = function (name, returns, takes) {
      const entry = module.cwrap(name, returns, takes);
      return function () {
        const answer = entry.apply(null, arguments);
        pacer.wake();
        return answer;
      };
    };
    game = {
      setDeviceLanguage: call('deepore_set_device_language', null, ['string']),
      start: call('deepore_start', 'string', ['string']),
      frame: module.cwrap('deepore_frame', 'string', ['number']),
      tap: call('deepore_tap', 'string', ['string']),
      press: call('deepore_press', 'string', ['string', 'string', 'string']),
      suspend: call('deepore_suspend', null, []),
      resume: call('deepore_resume', null, ['string']),
      quit: call('deepore_quit', null, []),
      screens: screens,
    };
    const driveLine = call('deepore_drive', 'string', ['string']);
    window.deepore = Object.freeze({
      version: module.ccall('deepore_version', 'string', [], []),
      running: function () { return running; },
      drive: function (line) { return driveLine(String(line)); },
      // The data-ui names the current screen holds or will build as its
      // panels open (the browser checks compare them with the game's handles).
      elementNames: function () { return game.screens.names(); },
      // The scenes this page has shown, in order.
      visitedScenes: function () { return visited.slice(); },
      // The service stand-ins' screens shown now ("signIn", "video", ...).
      serviceScreens: function () { return services.shown(); },
      // The frame costs since the last call (see frame()), and the first frame's end.
      frameTimes: function () { return { firstFrameAt: firstFrameAt, frames: takeFrameTimes() }; },
      // The game's log lines the page has read (see readGameLog), oldest first.
      gameLog: function () { return logRead.slice(); },
    });
    services = page.createServices(document.getElementById('services'), window.deepore.drive);
    status.textContent = 'version ' + window.deepore.version;
    listen();
    // Export, import and backups of the save (save_panel.js), after listen():
    // its notice of a hidden page comes once the game has saved.
    page.startSaveTransfer(window.deepore);
    const lock = page.holdTheGame({
      start: startHere,
      elsewhere: function () {
        document.body.dataset.state = 'elsewhere';
        showNotice('elsewhere');
      },
      takenOver: stopHere,
    });
    notice.querySelector('button').addEventListener('click', function () {
      notice.hidden = true;
      if (game && !running && document.body.dataset.state === 'elsewhere') {
        // This tab's own game has quit; a fresh page takes over.
        if (quitHere) {
          sessionStorage.setItem('deepore:take-over', 'yes');
          location.reload();
          return;
        }
        lock.takeOver();
      }
    });
    if (sessionStorage.getItem('deepore:take-over') === 'yes') {
      sessionStorage.removeItem('deepore:take-over');
      lock.takeOver();
    }
  }

  if (typeof createDeepOre !== 'function') {
    failed('deepore.js is missing; build the web preset');
    return;
  }
  const screens = page.loadScreens(document.getElementById('game'), {
    // Sounds come later; the hook tells who listens which one played.
    sound: function (name, plays) {
      document.dispatchEvent(new CustomEvent('deepore:sound', { detail: { name: name, plays: plays } }));
    },
    // A later scene's layout that could not be loaded: the game goes on
    // (and saves as it does), the player is told why nothing shows.
    failed: failed,
  });
  Promise.all([createDeepOre(page.gameFiles.moduleOptions), screens]).then(function ([module, loaded]) {
    // The game reads its settings as it starts: they go in first.
    page.gameFiles.connect(module).then(function () { connect(module, loaded); });
  }, function (error) {
    failed(error && error.message ? error.message : String(error));
  });
})(self.DeepOrePage = self.DeepOrePage || {});
