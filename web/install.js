// Makes the page an installable game that plays offline: registers the
// service worker (service_worker.js), hands over to a new build while the
// page is hidden, and asks the browser to keep the game's storage (the save
// in localStorage, the cached build) instead of clearing it when space runs low.
//
// A new build is installed by the browser in the background and waits. Its
// turn comes when the player leaves the page: the game has saved on the
// suspension notice by then, so the page reloads into the new build with
// nothing lost and no file of the old build mixed in.
'use strict';

(function () {
  if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
  const workers = navigator.serviceWorker;
  const controlled = workers.controller !== null;  // an update, not a first visit, can take over
  let reloadWhenHidden = false;

  function whenHidden(action) {
    if (document.visibilityState === 'hidden') action();
    else document.addEventListener('visibilitychange', function wait() {
      if (document.visibilityState !== 'hidden') return;
      document.removeEventListener('visibilitychange', wait);
      action();
    });
  }

  // A worker of a newer build is installed and waits for this page.
  function handOver(worker) {
    if (controlled) whenHidden(function () { worker.postMessage('take-over'); });
  }

  function watch(registration) {
    if (registration.waiting) handOver(registration.waiting);
    registration.addEventListener('updatefound', function () {
      const worker = registration.installing;
      worker.addEventListener('statechange', function () {
        if (worker.state === 'installed' && registration.waiting === worker) handOver(worker);
      });
    });
    // A phone keeps the game open for days: look for a new build on return.
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'visible') registration.update().catch(function () { /* offline */ });
    });
  }

  workers.addEventListener('controllerchange', function () {
    if (!controlled || reloadWhenHidden) return;
    reloadWhenHidden = true;
    whenHidden(function () { location.reload(); });
  });

  function keepStorage() {
    if (!navigator.storage || !navigator.storage.persist) return;
    navigator.storage.persisted().then(function (kept) {
      return kept || navigator.storage.persist();
    }).catch(function () { /* the browser decides; the game plays either way */ });
  }

  workers.register('service_worker.js', { updateViaCache: 'none' }).then(function (registration) {
    watch(registration);
    return workers.ready.then(keepStorage);
  }, function (error) {
    console.warn('Deep Ore: offline play is off; the service worker did not install (' + error.message + ')');
  });
})();
