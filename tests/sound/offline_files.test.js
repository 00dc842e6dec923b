// Offline play: the files the service worker caches (web/offline_files.js)
// against the files the page loads, which request each cached file answers,
// and the build stamp (web/build_stamp.cmake) that names a build's cache.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const vm = require('node:vm');
const game = require('./game.js');
const offline = require(path.join(game.WEB, 'offline_files.js'));

const read = function (file) { return fs.readFileSync(path.join(game.WEB, file), 'utf8'); };

// The page files as the build copies them: the extensions of the glob in
// web/CMakeLists.txt, in web/ and its folders.
function pageFilesAsBuilt() {
  const glob = /file\(GLOB_RECURSE DEEPORE_PAGE_FILES[^)]*\)/.exec(read('CMakeLists.txt'));
  assert.ok(glob, 'web/CMakeLists.txt has no DEEPORE_PAGE_FILES glob');
  const extensions = [...glob[0].matchAll(/\/\*(\.\w+)/g)].map(function (m) { return m[1]; });
  const files = [];
  (function walk(folder) {
    for (const entry of fs.readdirSync(path.join(game.WEB, folder), { withFileTypes: true })) {
      const file = folder ? folder + '/' + entry.name : entry.name;
      if (entry.isDirectory()) walk(file);
      else if (extensions.includes(path.extname(entry.name))) files.push(file);
    }
  })('');
  return files;
}

// Everything the page asks for: index.html's scripts and styles, the
// manifest's icons, the layouts, the worker's own imports, and the page's
// texts of every language but English (which page_texts.js holds).
function filesThePageLoads() {
  const html = read('index.html');
  const files = [...html.matchAll(/\s(?:src|href)="([^"]+)"/g)].map(function (m) { return m[1]; })
    .filter(function (ref) { return !/^(data:|[a-z]+:\/\/)/.test(ref); });
  const manifest = JSON.parse(read('manifest.webmanifest'));
  for (const icon of manifest.icons) files.push(icon.src);
  for (const scene of game.SCENES) files.push(scene + '_screen.json');
  for (const file of fs.readdirSync(path.join(game.ROOT, 'data', 'Languages'))) {
    if (file.endsWith('.json') && file !== 'en_US.json') files.push('texts/' + file);
  }
  const imports = /importScripts\(([^)]*)\)/.exec(read('service_worker.js'))[1];
  for (const m of imports.matchAll(/'([^']+)'/g)) if (m[1] !== 'build_stamp.js') files.push(m[1]);
  return files;
}

test('the worker caches every file the page loads and the module, not itself, the stamp or a source map', function () {
  // The build puts a source map beside each script, for the devtools only.
  const maps = pageFilesAsBuilt().filter(function (file) { return file.endsWith('.js'); }).map(function (file) { return file + '.map'; });
  const cached = offline.filesToCache(pageFilesAsBuilt().concat(maps));
  const missing = filesThePageLoads().filter(function (file) { return !cached.includes(file); });
  assert.deepEqual(missing, [], 'loaded by the page but not cached');
  for (const file of ['deepore.js', 'deepore.wasm']) assert.ok(cached.includes(file), file + ' is not cached');
  for (const file of ['service_worker.js', 'build_stamp.js', 'page.js.map', 'sound/synth.js.map']) assert.ok(!cached.includes(file), file + ' is cached');
  for (const file of cached) if (!file.startsWith('deepore.')) assert.ok(fs.existsSync(path.join(game.WEB, file)), file + ' is not a page file');
});

test('each request is answered by its cached file, or by the network', function () {
  const scope = new URL('https://example.org/game/');
  const cases = [
    { url: 'https://example.org/game/', mode: 'navigate', file: 'index.html' },
    { url: 'https://example.org/game/index.html?from=home', mode: 'navigate', file: 'index.html' },
    { url: 'https://example.org/game/deepore.wasm', mode: 'cors', file: 'deepore.wasm' },
    { url: 'https://example.org/game/sound/synth.js', mode: 'no-cors', file: 'sound/synth.js' },
    { url: 'https://example.org/game/icons/icon%20big.svg', mode: 'no-cors', file: 'icons/icon big.svg' },
    { url: 'https://example.org/game/build_stamp.js', mode: 'cors', file: null },
    { url: 'https://example.org/game/service_worker.js', mode: 'same-origin', file: null },
    { url: 'https://example.org/game/sound/synth.js.map', mode: 'cors', file: null },
    { url: 'https://example.org/game/elsewhere.html', mode: 'navigate', file: null },
    { url: 'https://example.org/other/page.js', mode: 'no-cors', file: null },
    { url: 'https://cdn.example.net/game/page.js', mode: 'no-cors', file: null },
    { url: 'https://example.org/game/%E0%A4%A.js', mode: 'no-cors', file: null },
  ];
  for (const { url, mode, file } of cases) assert.equal(offline.fileFor(new URL(url), mode, scope), file, mode + ' ' + url);
});

test('a cache is named by its build, and only other builds of the game are dropped', function () {
  const stamp = '0123456789abcdef';
  assert.equal(offline.cacheName(stamp), 'deepore-build-' + stamp);
  for (const bad of ['', 'latest', undefined]) assert.throws(function () { offline.cacheName(bad); }, /not a hash/);
  const cases = [
    { name: 'deepore-build-' + stamp, other: false },
    { name: 'deepore-build-fedcba9876543210', other: true },
    { name: 'someone-elses-cache', other: false },
  ];
  for (const { name, other } of cases) assert.equal(offline.isOtherBuild(name, stamp), other, name);
});

// ---------------------------------------------------------------- build stamp

function makeSite(files) {
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'deepore-stamp-'));
  for (const [name, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(site, name)), { recursive: true });
    fs.writeFileSync(path.join(site, name), text);
  }
  return site;
}

// Runs web/build_stamp.cmake on `site`; returns DEEPORE_BUILD as the worker sees it.
function stamp(site, pageFiles) {
  const out = path.join(site, 'build_stamp.js');
  execFileSync(process.env.CMAKE || 'cmake', ['-DSITE=' + site, '-DFILES=' + pageFiles.join(';'), '-DOUT=' + out,
    '-P', path.join(game.WEB, 'build_stamp.cmake')], { stdio: 'pipe' });
  const sandbox = { self: {} };
  vm.runInNewContext(fs.readFileSync(out, 'utf8'), sandbox);
  return sandbox.self.DEEPORE_BUILD;
}

test('the build stamp covers every file of the site and lists the page files', function (t) {
  const pageFiles = ['index.html', 'sound/synth.js'];
  const site = makeSite({ 'index.html': '<!doctype html>', 'sound/synth.js': '1', 'deepore.js': 'js', 'deepore.wasm': 'wasm' });
  t.after(function () { fs.rmSync(site, { recursive: true, force: true }); });
  const first = stamp(site, pageFiles);
  assert.match(first.stamp, /^[0-9a-f]{16}$/);
  assert.deepEqual(Array.from(first.files), pageFiles);
  assert.equal(offline.cacheName(first.stamp), 'deepore-build-' + first.stamp);

  const written = fs.statSync(path.join(site, 'build_stamp.js')).mtimeMs;
  assert.equal(stamp(site, pageFiles).stamp, first.stamp, 'the same files give the same stamp');
  assert.equal(fs.statSync(path.join(site, 'build_stamp.js')).mtimeMs, written, 'an unchanged stamp file is left as it was');

  const seen = new Set([first.stamp]);
  for (const file of ['deepore.wasm', 'deepore.js', 'sound/synth.js']) {
    fs.appendFileSync(path.join(site, file), ' changed');
    const next = stamp(site, pageFiles).stamp;
    assert.ok(!seen.has(next), 'a change to ' + file + ' must give a new stamp');
    seen.add(next);
  }
});

test('the build stamp refuses a site without its module', function (t) {
  const site = makeSite({ 'index.html': '<!doctype html>', 'deepore.js': 'js' });
  t.after(function () { fs.rmSync(site, { recursive: true, force: true }); });
  assert.throws(function () { stamp(site, ['index.html']); }, function (error) {
    return /deepore\.wasm is missing/.test(String(error.stderr));
  });
});
