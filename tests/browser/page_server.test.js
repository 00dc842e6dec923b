// The page's server (scripts/serve.py), which scripts/play and these tests
// use: the build folder holds CMake's files beside the page, and only the
// files the page and its service worker load are served from it.
'use strict';

const fs = require('fs');
const http = require('http');
const path = require('path');
const vm = require('vm');
const { test, expect } = require('@playwright/test');
const offline = require('../../web/offline_files.js');

const ROOT = path.join(__dirname, '..', '..');
const SITE = path.resolve(ROOT, process.env.DEEPORE_WEB_DIR || 'build/web');
const ICON = fs.readFileSync(path.join(ROOT, 'web', 'icons', 'icon.svg'));

// A GET of `rawPath` exactly as written: a browser's request would take the
// dots out of a path before sending it. Its status.
function statusOf(baseURL, rawPath) {
  const { hostname, port } = new URL(baseURL);
  return new Promise((resolve, reject) => {
    http.get({ hostname, port, path: rawPath }, (response) => {
      response.resume();
      resolve(response.statusCode);
    }).on('error', reject);
  });
}

// What the build folder holds beside the page, and ways out of it. `file`:
// the file on disk that the request would reach, there to be refused.
const toReadme = path.relative(SITE, path.join(ROOT, 'README.md')).split(path.sep).join('/');
const NOT_SERVED = [
  { what: "CMake's cache", path: '/CMakeCache.txt', file: 'CMakeCache.txt' },
  { what: 'the build rules', path: '/build.ninja', file: 'build.ninja' },
  { what: 'the compile commands', path: '/compile_commands.json', file: 'compile_commands.json' },
  { what: "CMake's folder, listed", path: '/CMakeFiles/', file: 'CMakeFiles' },
  { what: 'a folder of the page, listed', path: '/icons/', file: 'icons' },
  { what: 'a build file through a folder of the page', path: '/icons/../CMakeCache.txt', file: 'CMakeCache.txt' },
  { what: 'the repository above the site', path: `/${toReadme}`, file: toReadme },
  { what: 'the same, its dots escaped', path: `/${toReadme.replaceAll('..', '%2e%2e')}`, file: toReadme },
];

test('the build\'s own files, its folders and the way out of the site answer 404', async ({ baseURL }) => {
  const found = {};
  for (const { what, path: rawPath, file } of NOT_SERVED) {
    expect(fs.existsSync(path.join(SITE, file)), `${what}: ${file} is in the site's folder`).toBe(true);
    found[what] = await statusOf(baseURL, rawPath);
  }
  expect(found).toEqual(Object.fromEntries(NOT_SERVED.map(({ what }) => [what, 404])));
});

test('every file the page and its service worker load is served, the module as WebAssembly', async ({ request }) => {
  const stamp = await request.get('build_stamp.js');
  expect(stamp.status()).toBe(200);
  const sandbox = { self: {} };
  vm.runInNewContext(await stamp.text(), sandbox);
  const cached = offline.filesToCache(sandbox.self.DEEPORE_BUILD.files);
  const files = ['', ...cached, 'service_worker.js'];
  for (const file of ['index.html', 'page.js', 'tab_lock.js', 'deepore.js', 'deepore.wasm', 'icons/icon.svg']) {
    expect(files, `${file} is a file of the page`).toContain(file);
  }
  const statuses = {};
  for (const file of files) statuses[file] = (await request.get(file)).status();
  expect(statuses).toEqual(Object.fromEntries(files.map((file) => [file, 200])));

  const types = {};
  for (const file of ['', 'deepore.wasm', 'deepore.js', 'manifest.webmanifest', 'mining_screen.json']) {
    types[file] = (await request.get(file)).headers()['content-type'];
  }
  expect(types).toEqual({
    '': 'text/html',
    'deepore.wasm': 'application/wasm',
    'deepore.js': 'text/javascript',
    'manifest.webmanifest': 'application/manifest+json',
    'mining_screen.json': 'application/json',
  });
});

test('/favicon.ico answers with the game\'s icon', async ({ request }) => {
  const icon = await request.get('/favicon.ico');
  expect(icon.status()).toBe(200);
  expect(icon.headers()['content-type']).toBe('image/svg+xml');
  expect(Buffer.compare(await icon.body(), ICON)).toBe(0);
});
