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
// answer until the browser's storage is cleared. The board and the unlocked
// achievements are the game service's own records, kept by the module.
//
// Sections: the answers remembered; what the game service knows; the screens;
// the questions, one at a time; the records screens; the video.
'use strict';

(function (page) {
  const VIDEO_SECONDS = 5;       // the length of a rewarded video

  // ---------------------------------------------------------------- the answers remembered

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

  // ---------------------------------------------------------------- what the game service knows

  // The service's register of the game's leaderboard and achievements, as a
  // real service's console holds it beside the identifiers it issued (the
  // game has them in data/settings.json). The board's name is a page text.
  // Each achievement is 100 stones of an ore broken ("mine") or 100 units of
  // it smelted ("smelt"), named after its ore as the game's language file
  // names it (the ore's place in SampleText), so in the player's language.
  const LEADERBOARD = { id: 'deepore.leaderboard.depth', name: 'leaderboards' };
  const ACHIEVEMENTS = [
    ['deepore.achievement.stone_lover', 'mine', 0],
    ['deepore.achievement.gold_lover', 'mine', 2],
    ['deepore.achievement.eremeevit_lover', 'mine', 3],
    ['deepore.achievement.taffeite_lover', 'mine', 7],
    ['deepore.achievement.emerald_lover', 'mine', 12],
    ['deepore.achievement.paraiba_lover', 'mine', 15],
    ['deepore.achievement.rdiamond_lover', 'mine', 21],
    ['deepore.achievement.melt_stone', 'smelt', 0],
    ['deepore.achievement.melt_gold', 'smelt', 2],
    ['deepore.achievement.melt_eremeevit', 'smelt', 3],
    ['deepore.achievement.melt_taffeite', 'smelt', 7],
    ['deepore.achievement.melt_emerald', 'smelt', 12],
    ['deepore.achievement.melt_paraiba', 'smelt', 15],
    ['deepore.achievement.melt_rdiamond', 'smelt', 21],
  ];
  const ACHIEVEMENT_TEXTS = {
    mine: ['achievementMine', 'achievementMineAbout'],
    smelt: ['achievementSmelt', 'achievementSmeltAbout'],
  };

  const element = page.element;
  const button = page.button;

  function number(n) {
    return Number(n).toLocaleString(page.locale());
  }

  // `drive(line)` answers one driver command (window.deepore.drive).
  page.createServices = function (container, drive) {
    // ---------------------------------------------------------------- the screens

    const open = new Map();  // kind -> its screen, while shown
    // A service screen is modal: the game under it is out of the keyboard's
    // and the screen reader's reach, as it is out of the pointer's.
    const game = document.getElementById('game');
    function coverGame() { if (game) game.inert = open.size > 0; }
    // ... Tab goes round the newest screen's buttons, and Escape closes a
    // records screen (a question waits for its answer).
    document.addEventListener('keydown', function (event) {
      if (open.size === 0) return;
      const newest = Array.from(open.values()).pop();
      if (event.key === 'Escape' && newest.dataset.service === 'records') return close('records');
      if (event.key !== 'Tab') return;
      const buttons = Array.from(newest.querySelectorAll('button, [tabindex="0"]'));
      if (buttons.length === 0) return;
      const at = buttons.indexOf(document.activeElement);
      const next = at < 0 ? 0 : (at + (event.shiftKey ? buttons.length - 1 : 1)) % buttons.length;
      event.preventDefault();
      buttons[next].focus();
    });
    let seen = { signIn: 0, videoLoad: 0, videoShow: 0, consent: 0, screens: 0, screen: '' };
    let titles = 0;  // for the screens' title ids

    function answer(line) {
      const reply = JSON.parse(drive(line));
      // The game moved on (a restart, a scene change): nothing waits any more.
      if (!reply.ok) console.warn('Deep Ore: ' + line + ': ' + reply.error);
    }

    // A screen of `kind`: a scrim over the game holding one opaque card,
    // which `build(card, screen)` fills; its first heading names it.
    function show(kind, build) {
      remove(kind);
      const screen = element('section', 'service-screen service-' + kind);
      screen.dataset.service = kind;
      screen.setAttribute('role', 'dialog');
      screen.setAttribute('aria-modal', 'true');
      const card = element('div', 'service-card');
      screen.appendChild(card);
      build(card, screen);
      const title = card.querySelector('h2');
      if (title) {
        title.id = 'service-title-' + (++titles);
        screen.setAttribute('aria-labelledby', title.id);
      }
      container.appendChild(screen);
      open.set(kind, screen);
      coverGame();
      const first = card.querySelector('button');
      if (first) first.focus();
      return screen;
    }

    function remove(kind) {
      const screen = open.get(kind);
      if (!screen) return false;
      if (screen.stop) screen.stop();
      screen.remove();
      open.delete(kind);
      coverGame();
      return true;
    }

    // The screen goes, and so does its question if it still waits its turn.
    function close(kind) {
      waiting.delete(kind);
      if (remove(kind)) askNext();
    }

    // ---------------------------------------------------------------- the questions, one at a time

    // The services' questions come one at a time, each once the screen is
    // calm: no other service screen is open, and the start screen does not
    // show the sign-in's result (the game's own panel, for two seconds). So
    // the consent dialog follows the sign-in prompt only after its result has
    // gone, and never shows over it. The game already ran its consent pass
    // when the sign-in answered; the answer only comes later, as it would.
    const RESULT_PANEL = '[data-ui="GoogleServices.Checker"]:not([hidden])';
    const waiting = new Map();  // kind -> shows its question
    const calm = new MutationObserver(askNext);

    function askWhenCalm(kind, showQuestion) {
      waiting.set(kind, showQuestion);
      askNext();
    }

    function askNext() {
      for (const [kind, showQuestion] of waiting) {
        if (open.size > 0 || document.querySelector(RESULT_PANEL)) break;
        waiting.delete(kind);
        showQuestion();
      }
      calm.disconnect();
      if (waiting.size > 0 && game) calm.observe(game, { subtree: true, attributes: true, attributeFilter: ['hidden'] });
    }

    // A question with two answers, each one driver command; `chosen(yes)`
    // hears which the player gave.
    function ask(kind, title, question, yes, no, chosen) {
      function pick(line, isYes) {
        close(kind);
        chosen(isYes);
        answer(line);
      }
      show(kind, function (card) {
        card.append(element('h2', '', page.text(title)), element('p', '', page.text(question)));
        const row = element('div', 'service-answers');
        row.append(
          button(page.text(yes[0]), 'service-yes', function () { pick(yes[1], true); }),
          button(page.text(no[0]), 'service-no', function () { pick(no[1], false); }));
        card.appendChild(row);
      });
    }

    // "Not now" is the player's choice, not a failure: while it stands the
    // start screen's result panel says so in neutral words (services.css).
    function askSignIn() {
      if (remembered().signedIn === true) return answer('signin ok');
      askWhenCalm('signIn', function () {
        ask('signIn', 'service', 'signInAsk', ['signIn', 'signin ok'], ['notNow', 'signin fail'], function (yes) {
          remember('signedIn', yes);
          if (yes) delete document.body.dataset.signIn;
          else document.body.dataset.signIn = 'declined';
        });
      });
    }

    function askConsent() {
      const given = remembered().consent;
      if (given === 'give' || given === 'fail') return answer('consent ' + given);
      askWhenCalm('consent', function () {
        ask('consent', 'consent', 'consentAsk', ['agree', 'consent give'], ['disagree', 'consent fail'],
          function (yes) { remember('consent', yes ? 'give' : 'fail'); });
      });
    }

    // ---------------------------------------------------------------- the records screens

    // A records screen's top: its title and the one button, which closes it.
    function header(title) {
      const top = element('header', 'service-header');
      const closer = button('✕', 'service-close', function () { close('records'); });
      closer.setAttribute('aria-label', page.text('close'));
      top.append(element('h2', '', title), closer);
      return top;
    }

    // The depth board. The stand-in has one player, so the board holds the
    // player's own entry, marked as theirs: rank, player, best depth.
    function board(best) {
      if (best === undefined) return element('p', 'records-empty', page.text('nothingYet'));
      const table = element('table', 'board');
      const head = element('tr');
      for (const key of ['rank', 'player', 'depth']) {
        const cell = element('th', '', page.text(key));
        cell.scope = 'col';
        head.appendChild(cell);
      }
      table.createTHead().appendChild(head);
      const row = element('tr', 'is-you');
      row.setAttribute('aria-current', 'true');
      row.append(element('td', 'board-rank', number(1)), element('td', 'board-player', page.text('you')),
        element('td', 'board-depth', page.text('metres', number(best))));
      table.createTBody().appendChild(row);
      return table;
    }

    // Every achievement of the register, unlocked or locked, in its order.
    function achievements(unlocked) {
      const reply = JSON.parse(drive('get Russian.Lang.SampleText'));
      const oreNames = reply.ok && Array.isArray(reply.value) ? reply.value : [];
      const got = new Set(unlocked);
      const count = ACHIEVEMENTS.filter(function ([id]) { return got.has(id); }).length;
      const part = recordsBody();
      part.appendChild(element('p', 'records-summary', page.text('unlockedCount', { n: number(count), total: number(ACHIEVEMENTS.length) })));
      const list = element('ul', 'achievement-list');
      for (const [id, kind, ore] of ACHIEVEMENTS) {
        const done = got.has(id);
        const [name, about] = ACHIEVEMENT_TEXTS[kind];
        const names = { ore: oreNames[ore] || '' };
        const item = element('li', 'achievement ' + (done ? 'is-unlocked' : 'is-locked'));
        const mark = element('span', 'achievement-mark', done ? '✓' : '');
        mark.setAttribute('aria-hidden', 'true');
        const told = element('div', 'achievement-told');
        told.append(element('strong', 'achievement-name', page.text(name, names)),
          element('span', 'achievement-about', page.text(about, names)));
        item.append(mark, told, element('span', 'achievement-state', page.text(done ? 'unlocked' : 'locked')));
        list.appendChild(item);
      }
      part.appendChild(list);
      return part;
    }

    // The list part of a records screen, which scrolls on a small phone: it
    // takes the focus, so that a keyboard scrolls it too.
    function recordsBody() {
      const body = element('div', 'records-body');
      body.tabIndex = 0;
      return body;
    }

    // What the service has recorded: the best depth, the achievements unlocked.
    function showRecords(kind) {
      const reply = JSON.parse(drive('services'));
      if (!reply.ok) return console.warn('Deep Ore: services: ' + reply.error);
      const records = reply.value.gameService;
      show('records', function (card, screen) {
        screen.classList.add('records-' + kind);
        if (kind === 'achievements') {
          card.append(header(page.text('achievements')), achievements(records.unlocked));
        } else {
          const body = recordsBody();
          body.appendChild(board(records.best[LEADERBOARD.id]));
          card.append(header(page.text(LEADERBOARD.name)), body);
        }
      });
    }

    // ---------------------------------------------------------------- the video

    function showVideo() {
      show('video', function (card, screen) {
        const left = element('p', 'video-left');
        const bar = element('div', 'video-bar');
        card.append(element('h2', '', page.text('video')), bar, left,
          button(page.text('close'), 'service-no', function () {
            close('video');
            answer('video close');
            showVideoClosedEarly();
          }));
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

    // A video closed before its end earns nothing: the player is told so,
    // rather than left to wonder where the reward went.
    function showVideoClosedEarly() {
      show('videoClosed', function (card) {
        card.append(element('h2', '', page.text('videoClosedTitle')), element('p', '', page.text('videoClosedWhy')),
          button(page.text('close'), 'service-yes', function () { close('videoClosed'); }));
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
