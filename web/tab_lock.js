// One game tab at a time, with the Web Locks API: the tab that holds the lock
// runs the game. Another tab says the game is open elsewhere and offers to take
// over: it asks the holder (over a BroadcastChannel) to quit, which saves, and
// gets the lock when the holder lets go; a holder that does not answer within
// a few seconds has the lock stolen from it.
//
// Each tab reads localStorage through a copy of its own that the browser
// brings up to date a little later, so the lock can reach the new tab before
// the old tab's last save does. The old tab writes a hand-over mark after its
// save, and the new tab starts once it sees the mark: the browser delivers a
// tab's writes in order, so the save is there too.
'use strict';

(function (page) {
  const LOCK = 'deepore-game';
  const CHANNEL = 'deepore-tabs';
  const ANSWER_SECONDS = 3;
  const HANDED_OVER = 'deepore-page:handed-over';  // the take-over the last holder answered

  // hooks: start() runs the game here; elsewhere() shows that another tab has
  // it; takenOver(saved) stops the game here (saved: it could quit cleanly).
  page.holdTheGame = function (hooks) {
    if (!('locks' in navigator)) {
      // No locks (an old browser): the game runs, two tabs cannot be told apart.
      console.warn('Deep Ore: this browser cannot keep the game to one tab');
      hooks.start();
      return { takeOver: function () {} };
    }
    const channel = 'BroadcastChannel' in self ? new BroadcastChannel(CHANNEL) : null;
    let release = null;

    // wanted: the take-over this tab asked for, whose hand-over mark it
    // waits for before it starts; null when it holds the lock unasked.
    function hold(lock, wanted) {
      if (!lock) return hooks.elsewhere();
      const held = new Promise(function (resolve) { release = resolve; });
      afterHandOver(wanted, function () {
        hooks.start();
        if (channel) channel.onmessage = answerTakeOver;
      });
      return held;
    }

    function answerTakeOver(event) {
      if (!event.data || event.data.type !== 'take-over' || !release) return;
      hooks.takenOver(true);
      markHandOver(event.data.id);
      const done = release;
      release = null;
      done();
    }

    function markHandOver(id) {
      try {
        localStorage.setItem(HANDED_OVER, id);
      } catch (error) {
        console.warn('Deep Ore: the hand-over mark could not be written: ' + error.message);
      }
    }

    function handedOver(id) {
      try {
        return localStorage.getItem(HANDED_OVER) === id;
      } catch (error) {
        return true;  // no storage to wait for
      }
    }

    // Runs `then` once the holder's hand-over mark for `id` is seen, or after
    // the answer time when it never comes (a holder that quit without it).
    function afterHandOver(id, then) {
      if (id === null || handedOver(id)) return then();
      const started = performance.now();
      function check() {
        if (handedOver(id) || performance.now() - started > ANSWER_SECONDS * 1000) {
          window.removeEventListener('storage', check);
          clearInterval(timer);
          then();
        }
      }
      const timer = setInterval(check, 50);
      window.addEventListener('storage', check);
    }

    function lost(error) {
      // The lock was stolen: another tab runs the game now.
      if (error && error.name === 'AbortError' && release) {
        release = null;
        hooks.takenOver(false);
        return;
      }
      if (error && error.name !== 'AbortError') console.warn('Deep Ore: the tab lock failed: ' + error.message);
    }

    navigator.locks.request(LOCK, { ifAvailable: true }, function (lock) { return hold(lock, null); }).catch(lost);

    return {
      takeOver: function () {
        const id = String(Date.now()) + '-' + Math.random().toString(36).slice(2);
        if (channel) channel.postMessage({ type: 'take-over', id: id });
        const controller = new AbortController();
        const timer = setTimeout(function () { controller.abort(); }, ANSWER_SECONDS * 1000);
        navigator.locks.request(LOCK, { signal: controller.signal }, function (lock) {
          clearTimeout(timer);
          return hold(lock, id);
        }).catch(function (error) {
          if (error && error.name === 'AbortError' && !release) {
            // The holder did not answer: no save to wait for.
            navigator.locks.request(LOCK, { steal: true }, function (lock) { return hold(lock, null); }).catch(lost);
            return;
          }
          lost(error);
        });
      },
    };
  };
})(self.DeepOrePage = self.DeepOrePage || {});
