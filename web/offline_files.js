// What the service worker keeps for play without a network, and which cached
// file answers a request. One build is one cache, named by the build's stamp
// (build_stamp.js, written by the build), so that an update never mixes files
// of two builds. The service worker and tests/sound/ both load this file.
'use strict';

(function (offline) {
  const CACHE_PREFIX = 'deepore-build-';

  // Files of the site that are not the page's: the worker itself, which the
  // browser keeps, and the stamp, which must always come fresh; and the
  // scripts' source maps, which only the devtools ask for.
  const NOT_CACHED = new Set(['service_worker.js', 'build_stamp.js']);
  function isCached(file) { return !NOT_CACHED.has(file) && !file.endsWith('.map'); }

  // The module next to the page files.
  const MODULE_FILES = ['deepore.js', 'deepore.wasm'];

  offline.cacheName = function (stamp) {
    if (!/^[0-9a-f]{8,}$/.test(String(stamp))) throw new Error('build stamp "' + stamp + '" is not a hash; rebuild the web preset');
    return CACHE_PREFIX + stamp;
  };

  // A cache of an older (or newer) build of the game, to be deleted.
  offline.isOtherBuild = function (name, stamp) {
    return name.startsWith(CACHE_PREFIX) && name !== offline.cacheName(stamp);
  };

  // `pageFiles`: the files the build made in the site (paths relative to
  // it): the page's, the page's texts of every language among them (texts/),
  // and the game's shipped files under data/ (the settings and all the
  // language files, so that any language plays offline).
  offline.filesToCache = function (pageFiles) {
    const files = new Set(MODULE_FILES);
    for (const file of pageFiles) if (isCached(file)) files.add(file);
    return Array.from(files).sort();
  };

  // The site-relative file that answers a GET of `url` (a URL object) made in
  // `mode`, or null when the network should: other origins, places outside
  // the site (`scope`, the URL of the site's folder), and a navigation
  // anywhere but the start page.
  offline.fileFor = function (url, mode, scope) {
    if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
    let path;
    try {
      path = decodeURIComponent(url.pathname.slice(scope.pathname.length));
    } catch (error) {
      return null;  // a malformed address: the network answers it as it does
    }
    if (mode === 'navigate') return path === '' || path === 'index.html' ? 'index.html' : null;
    return path === '' || !isCached(path) ? null : path;
  };
})(typeof module === 'object' && module.exports ? module.exports : (self.DeepOreOffline = self.DeepOreOffline || {}));
