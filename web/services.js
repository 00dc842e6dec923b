// The screens of the local service stand-ins: the game service's sign-in
// prompt, its achievements and leaderboard screens, the rewarded video (a
// full-screen countdown, watched to the end or closed early) and the consent
// dialog. The game tells what waits with each frame ("services"); the player's
// answer goes back through the driver protocol, as a real service's callback
// would arrive. The stand-in's network is local: a video asked for is ready
// before the next frame (the bonus buttons press once more on that frame).
//
// As the real services do, the stand-ins remember the player across visits
// (in localStorage, apart from the game's store): a player who signed in is
// signed in again without a prompt, and the consent answer given once is the
// answer until the browser's storage is cleared.
'use strict';

(function (page) {
  const VIDEO_SECONDS = 5;       // the length of a rewarded video

  const REMEMBERED = 'deepore-page:services';

  function remembered() {
    try {
      return JSON.parse(localStorage.getItem(REMEMBERED)) || {};
    } catch (error) {
      return {};
    }
  }

  function remember(what, value) {
    const all = remembered();
    all[what] = value;
    try {
      localStorage.setItem(REMEMBERED, JSON.stringify(all));
    } catch (error) {
      console.warn('Deep Ore: the services\' answers could not be kept (' + error.name + ')');
    }
  }

  const element = page.element;
  const button = page.button;

  // `drive(line)` answers one driver command (window.deepore.drive).
  page.createServices = function (container, drive) {
    const open = new Map();  // kind -> its screen, while shown
    // A service screen is modal: the game under it is out of the keyboard's
    // and the screen reader's reach, as it is out of the pointer's.
    const game = document.getElementById('game');
    function coverGame() { if (game) game.inert = open.size > 0; }
    // ... and Tab goes round the newest screen's buttons.
    document.addEventListener('keydown', function (event) {
      if (event.key !== 'Tab' || open.size === 0) return;
      const buttons = Array.from(Array.from(open.values()).pop().querySelectorAll('button'));
      if (buttons.length === 0) return;
      const at = buttons.indexOf(document.activeElement);
      const next = at < 0 ? 0 : (at + (event.shiftKey ? buttons.length - 1 : 1)) % buttons.length;
      event.preventDefault();
      buttons[next].focus();
    });
    let seen = { signIn: 0, videoLoad: 0, videoShow: 0, consent: 0, screens: 0, screen: '' };

    function answer(line) {
      const reply = JSON.parse(drive(line));
      // The game moved on (a restart, a scene change): nothing waits any more.
      if (!reply.ok) console.warn('Deep Ore: ' + line + ': ' + reply.error);
    }

    function show(kind, build) {
      close(kind);
      const screen = element('section', 'service-screen service-' + kind);
      screen.dataset.service = kind;
      screen.setAttribute('role', 'dialog');
      screen.setAttribute('aria-modal', 'true');
      build(screen);
      container.appendChild(screen);
      open.set(kind, screen);
      coverGame();
      const first = screen.querySelector('button');
      if (first) first.focus();
      return screen;
    }

    function close(kind) {
      const screen = open.get(kind);
      if (!screen) return;
      if (screen.stop) screen.stop();
      screen.remove();
      open.delete(kind);
      coverGame();
    }

    // A question with two answers, each one driver command; `chosen(yes)`
    // hears which the player gave.
    function ask(kind, title, question, yes, no, chosen) {
      function pick(line, isYes) {
        close(kind);
        chosen(isYes);
        answer(line);
      }
      show(kind, function (screen) {
        screen.append(element('h2', '', page.text(title)), element('p', '', page.text(question)));
        const row = element('div', 'service-answers');
        row.append(
          button(page.text(yes[0]), 'service-yes', function () { pick(yes[1], true); }),
          button(page.text(no[0]), 'service-no', function () { pick(no[1], false); }));
        screen.appendChild(row);
      });
    }

    function askSignIn() {
      if (remembered().signedIn === true) return answer('signin ok');
      ask('signIn', 'service', 'signInAsk', ['signIn', 'signin ok'], ['notNow', 'signin fail'],
        function (yes) { remember('signedIn', yes); });
    }

    function askConsent() {
      const given = remembered().consent;
      if (given === 'give' || given === 'fail') return answer('consent ' + given);
      ask('consent', 'consent', 'consentAsk', ['agree', 'consent give'], ['disagree', 'consent fail'],
        function (yes) { remember('consent', yes ? 'give' : 'fail'); });
    }

    function showVideo() {
      show('video', function (screen) {
        const left = element('p', 'video-left');
        const bar = element('div', 'video-bar');
        screen.append(element('h2', '', page.text('video')), bar, left,
          button(page.text('close'), 'service-no', function () { close('video'); answer('video close'); }));
        const started = performance.now();
        const tick = function () {
          const elapsed = (performance.now() - started) / 1000;
          if (elapsed >= VIDEO_SECONDS) {
            close('video');
            answer('video finish');
            return;
          }
          left.textContent = page.text('videoLeft', Math.ceil(VIDEO_SECONDS - elapsed));
          bar.style.setProperty('--fill', String(elapsed / VIDEO_SECONDS));
        };
        tick();
        const timer = setInterval(tick, 100);
        screen.stop = function () { clearInterval(timer); };
      });
    }

    // What the service has recorded: the achievements' best progress and the
    // best score on each leaderboard.
    function showRecords(kind) {
      const reply = JSON.parse(drive('services'));
      if (!reply.ok) return console.warn('Deep Ore: services: ' + reply.error);
      const rows = [];
      if (kind === 'achievements') {
        const best = new Map();
        for (const report of reply.value.achievements) best.set(report.id, Math.max(best.get(report.id) || 0, report.percent));
        for (const [id, percent] of best) rows.push([id, percent >= 100 ? page.text('unlocked') : Math.floor(percent) + ' %']);
      } else {
        const boards = reply.value.gameService.best;
        for (const id of Object.keys(boards)) rows.push([id, page.text('best') + ': ' + boards[id] + ' m']);
      }
      show('records', function (screen) {
        screen.appendChild(element('h2', '', page.text(kind === 'achievements' ? 'achievements' : 'leaderboards')));
        const list = element('ul', 'service-records');
        for (const [id, value] of rows) {
          const item = element('li');
          item.append(element('span', 'record-id', id), element('span', 'record-value', value));
          list.appendChild(item);
        }
        if (rows.length === 0) list.appendChild(element('li', '', page.text('nothingYet')));
        screen.append(list, button(page.text('close'), 'service-yes', function () { close('records'); }));
      });
    }

    // Shows the screen of each new wait, and takes away the screen of a wait
    // that ended without the player (the game answered or left).
    function follow(waits, key, kind, start) {
      if (waits[key] && waits[key] !== seen[key]) start();
      if (!waits[key]) close(kind);
    }

    return {
      // The "services" part of a frame's batch: what waits now.
      update: function (waits) {
        follow(waits, 'signIn', 'signIn', askSignIn);
        follow(waits, 'consent', 'consent', askConsent);
        follow(waits, 'videoShow', 'video', showVideo);
        if (waits.videoLoad && waits.videoLoad !== seen.videoLoad) answer('video ready');
        if (waits.screens > seen.screens && waits.screen) showRecords(waits.screen);
        seen = waits;
      },
      // The screens shown now, by kind (for the checks).
      shown: function () { return Array.from(open.keys()); },
    };
  };
})(self.DeepOrePage = self.DeepOrePage || {});
