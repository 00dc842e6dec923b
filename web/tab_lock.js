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
//
// A tab has at most one request for the lock out at a time, so that a
// take-over never waits behind the lock the same tab holds or is asking for
// (that request would run out of time and read as the tab's own game being
// taken from it).
'use strict';

(function (page) {
  const LOCK = 'deepore-game';
  const CHANNEL = 'deepore-tabs';
  const ANSWER_SECONDS = 3;
  const HANDED_OVER = 'deepore-page:handed-over';  // the take-over the last holder answered

  // hooks: start() runs the game here; elsewhere() shows that another tab has
  // it; takenOver(saved) stops the game here (saved: it could quit cleanly).
  // Returns { takeOver() }, which may be called at any time: while this tab
  // has the game or is already taking it over, it does nothing.
  page.holdTheGame = function (hooks) {
    if (!('locks' in navigator)) {
      // No locks (an old browser): the game runs, two tabs cannot be told apart.
      console.warn('Deep Ore: this browser cannot keep the game to one tab');
      hooks.start();
      return { takeOver: function () {} };
    }
    const channel = 'BroadcastChannel' in self ? new BroadcastChannel(CHANNEL) : null;

    // Where this tab stands:
    //   asking   its first request, for the lock only if it is free, is out;
    //   taking   a take-over's request is out;
    //   holding  it has the lock and waits for the last holder's hand-over mark;
    //   playing  it has the lock and its game runs;
    //   away     another tab has the game.
    let state = 'asking';
    let takeOverAsked = false;  // takeOver() while asking: done if the lock is not free
    let letGo = null;           // ends the held lock's callback, which lets go of the lock

    if (channel) channel.onmessage = answerTakeOver;

    // Asks for the lock; `granted(lock)` is the lock's callback (lock null:
    // not free, with ifAvailable). A held lock that another tab steals ends in
    // stolen(); any other failure rejects the promise returned.
    function request(options, granted) {
      let held = false;
      return navigator.locks.request(LOCK, options, function (lock) {
        held = lock !== null;
        return granted(lock);
      }).catch(function (error) {
        if (held && error && error.name === 'AbortError') return stolen();
        throw error;
      });
    }

    // The lock is this tab's until letGo(): the game starts once the hand-over
    // mark of `wanted` is seen (wanted: the take-over this tab asked for, or
    // null when it took a free lock).
    function hold(wanted) {
      state = 'holding';
      const held = new Promise(function (resolve) { letGo = resolve; });
      afterHandOver(wanted, function () {
        if (state !== 'holding') return;  // stolen meanwhile
        state = 'playing';
        hooks.start();
      });
      return held;
    }

    function answerTakeOver(event) {
      if (!event.data || event.data.type !== 'take-over' || state !== 'playing') return;
      state = 'away';
      hooks.takenOver(true);
      markHandOver(event.data.id);
      letGo();
    }

    function stolen() {
      if (state !== 'holding' && state !== 'playing') return;
      state = 'away';
      hooks.takenOver(false);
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

    // Runs `then` once the holder's hand-over mark for the take-over `wanted`
    // is seen, or once the answer time since it was asked has passed (a holder
    // that never answered, whose lock was stolen).
    function afterHandOver(wanted, then) {
      if (wanted === null || handedOver(wanted.id)) return then();
      function check() {
        if (handedOver(wanted.id) || performance.now() - wanted.askedAt > ANSWER_SECONDS * 1000) {
          window.removeEventListener('storage', check);
          clearInterval(timer);
          then();
        }
      }
      const timer = setInterval(check, 50);
      window.addEventListener('storage', check);
    }

    function takeOver() {
      if (state === 'asking') {
        takeOverAsked = true;
        return;
      }
      if (state !== 'away') return;
      state = 'taking';
      const wanted = { id: String(Date.now()) + '-' + Math.random().toString(36).slice(2), askedAt: performance.now() };
      if (channel) channel.postMessage({ type: 'take-over', id: wanted.id });
      const controller = new AbortController();
      const timer = setTimeout(function () { controller.abort(); }, ANSWER_SECONDS * 1000);
      request({ signal: controller.signal }, function () {
        clearTimeout(timer);
        return hold(wanted);
      }).catch(function (error) {
        if (!error || error.name !== 'AbortError') return failed(error);
        // The holder did not answer in time: its lock is taken from it.
        request({ steal: true }, function () { return hold(wanted); }).catch(failed);
      });
    }

    // The browser refused a request (it should not): the game waits for the
    // player to try again, as when another tab has it.
    function failed(error) {
      console.warn('Deep Ore: the tab lock failed: ' + (error && error.message));
      state = 'away';
      hooks.elsewhere();
    }

    request({ ifAvailable: true }, function (lock) {
      if (lock) return hold(null);
      state = 'away';
      if (takeOverAsked) takeOver();
      else hooks.elsewhere();
    }).catch(failed);

    return { takeOver: takeOver };
  };
})(self.DeepOrePage = self.DeepOrePage || {});
