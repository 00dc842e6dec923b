// One game tab at a time, with the Web Locks API: the tab that holds the lock
// runs the game. Another tab says the game is open elsewhere and offers to take
// over: it asks the holder (over a BroadcastChannel) to quit, which saves, and
// gets the lock when the holder lets go; a holder that does not answer within
// a few seconds has the lock stolen from it.
'use strict';

(function (page) {
  const LOCK = 'deepore-game';
  const CHANNEL = 'deepore-tabs';
  const ANSWER_SECONDS = 3;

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

    function hold(lock) {
      if (!lock) return hooks.elsewhere();
      hooks.start();
      if (channel) {
        channel.onmessage = function (event) {
          if (!event.data || event.data.type !== 'take-over' || !release) return;
          hooks.takenOver(true);
          const done = release;
          release = null;
          done();
        };
      }
      return new Promise(function (resolve) { release = resolve; });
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

    navigator.locks.request(LOCK, { ifAvailable: true }, hold).catch(lost);

    return {
      takeOver: function () {
        if (channel) channel.postMessage({ type: 'take-over' });
        const controller = new AbortController();
        const timer = setTimeout(function () { controller.abort(); }, ANSWER_SECONDS * 1000);
        navigator.locks.request(LOCK, { signal: controller.signal }, function (lock) {
          clearTimeout(timer);
          return hold(lock);
        }).catch(function (error) {
          if (error && error.name === 'AbortError' && !release) {
            navigator.locks.request(LOCK, { steal: true }, hold).catch(lost);
            return;
          }
          lost(error);
        });
      },
    };
  };
})(self.DeepOrePage = self.DeepOrePage || {});
