// Keeps the game playable without a network: on install it caches every file
// of this build (the page, its layouts, scripts and styles, the module, the
// settings and every language file) under the build's own cache, and then
// answers the page from that cache only. The server may send the files
// compressed; the cache holds them as the browser decoded them.
//
// Updates: a new build has a new stamp (build_stamp.js), so the browser sees
// a changed worker, which caches the new build beside the old one and waits.
// The page lets it take over while it is hidden (install.js); it then deletes
// the old build's cache and the page reloads into the new build.
'use strict';

importScripts('offline_files.js', 'build_stamp.js');

const offline = self.DeepOreOffline;
const build = self.DEEPORE_BUILD;
const CACHE = offline.cacheName(build.stamp);
const SCOPE = new URL(self.registration.scope);

// Every file fresh from the server, never from the browser's HTTP cache, and
// all of one build: the stamp is read again once they are in, and a site that
// changed meanwhile fails this install (the next visit tries again).
async function cacheBuild() {
  const cache = await caches.open(CACHE);
  const files = offline.filesToCache(build.files);
  await cache.addAll(files.map(function (file) { return new Request(file, { cache: 'reload' }); }));
  const now = await fetch('build_stamp.js', { cache: 'reload' }).then(function (response) { return response.text(); });
  if (!now.includes('"' + build.stamp + '"')) {
    await caches.delete(CACHE);
    throw new Error('the site changed while build ' + build.stamp + ' was being cached');
  }
}

async function dropOtherBuilds() {
  const names = await caches.keys();
  await Promise.all(names.filter(function (name) { return offline.isOtherBuild(name, build.stamp); })
    .map(function (name) { return caches.delete(name); }));
}

async function answer(request, file) {
  const cache = await caches.open(CACHE);
  const cached = await cache.match(file);
  return cached || fetch(request);
}

self.addEventListener('install', function (event) {
  event.waitUntil(cacheBuild());
});

self.addEventListener('activate', function (event) {
  event.waitUntil(dropOtherBuilds());
});

self.addEventListener('message', function (event) {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', function (event) {
  const request = event.request;
  if (request.method !== 'GET') return;
  const file = offline.fileFor(new URL(request.url), request.mode, SCOPE);
  if (file !== null) event.respondWith(answer(request, file));
});
