// The page's server (scripts/serve.py), which scripts/play and these tests
// use: the build folder holds CMake's files beside the page, and only the
// files the page and its service worker load are served from it, compressed
// when the browser accepts it.
'use strict';

const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const vm = require('vm');
const zlib = require('zlib');
const { spawn } = require('child_process');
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
  { what: "a page file's gzip copy, by its own name", path: '/page.js.gz', file: 'page.js.gz' },
  { what: "the module's brotli copy, by its own name", path: '/deepore.wasm.br', file: 'deepore.wasm.br' },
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

// A request made as written, with the Accept-Encoding given (none when
// undefined, a header line each when a list): its status, headers and body as they came, still compressed.
function rawRequest(url, { acceptEncoding, method = 'GET' } = {}) {
  const headers = acceptEncoding === undefined ? {} : { 'Accept-Encoding': acceptEncoding };
  return new Promise((resolve, reject) => {
    http.request(url, { method, headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject).end();
  });
}

const DECODE = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, none: (body) => body };

// What a response says it is and holds: its coding ('none' without one),
// whether its Content-Length is its body's, and whether the body decodes to
// `expected`.
function sent(response, expected) {
  const coding = response.headers['content-encoding'] || 'none';
  return {
    coding,
    lengthIsBody: Number(response.headers['content-length']) === response.body.length,
    whole: coding in DECODE && Buffer.compare(DECODE[coding](response.body), expected) === 0,
  };
}

// A site of three files, on a server of its own: one with both copies, one
// a rebuild has rewritten after its brotli copy (only the gzip copy is new),
// and the stamp, which has no copies.
async function serveSmallSite() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'deepore-served-'));
  const files = {
    'game.js': Buffer.from('function dig() { return "ore"; }\n'.repeat(40)),
    'rebuilt.js': Buffer.from('function smelt() { return "bar"; }\n'.repeat(40)),
    'build_stamp.js': Buffer.from('self.DEEPORE_BUILD = Object.freeze({\n  served: ["build_stamp.js", "game.js", "rebuilt.js"],\n});\n'),
  };
  for (const [name, bytes] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), bytes);
  for (const name of ['game.js', 'rebuilt.js']) {
    fs.writeFileSync(path.join(dir, name + '.br'), zlib.brotliCompressSync(files[name]));
    fs.writeFileSync(path.join(dir, name + '.gz'), zlib.gzipSync(files[name]));
  }
  const before = new Date(Date.now() - 60_000);
  fs.utimesSync(path.join(dir, 'rebuilt.js.br'), before, before);

  const server = spawn('python3', [path.join(ROOT, 'scripts', 'serve.py'), '--port', '0', dir], { stdio: ['ignore', 'pipe', 'inherit'] });
  const url = await new Promise((resolve, reject) => {
    let out = '';
    server.stdout.on('data', (chunk) => {
      out += chunk;
      const found = out.match(/http:\/\/localhost:(\d+)\//);
      if (found) resolve(`http://127.0.0.1:${found[1]}/`);
    });
    server.on('exit', (code) => reject(new Error(`serve.py stopped (exit ${code}) before it served the small site`)));
  });
  return {
    url,
    files,
    stop() {
      server.kill();
      fs.rmSync(dir, { recursive: true, force: true });
    },
  };
}

// Accept-Encoding as browsers and other clients send it, and the coding the
// server must answer with.
const CODING_CHOICES = [
  { accept: undefined, coding: 'none' },
  { accept: '', coding: 'none' },
  { accept: 'identity', coding: 'none' },
  { accept: 'deflate', coding: 'none' },
  { accept: 'br', coding: 'br' },
  { accept: 'gzip', coding: 'gzip' },
  { accept: 'x-gzip', coding: 'gzip' },
  { accept: 'gzip, deflate, br, zstd', coding: 'br' },
  { accept: 'GZIP, BR', coding: 'br' },
  { accept: 'br;q=0, gzip', coding: 'gzip' },
  { accept: 'br; q=0.0, gzip; q=0.5', coding: 'gzip' },
  { accept: 'br;q=0, gzip;q=0', coding: 'none' },
  { accept: 'gzip;q=1, br;q=0.5', coding: 'gzip' },
  { accept: 'br;q=0.5, gzip;q=0.5', coding: 'br' },
  { accept: 'br;q=2, gzip', coding: 'gzip' },
  { accept: 'br;q=high, gzip', coding: 'gzip' },
  { accept: '*', coding: 'br' },
  { accept: '*;q=0', coding: 'none' },
  { accept: 'br;q=0, *', coding: 'gzip' },
  { accept: ['br;q=0', 'gzip'], coding: 'gzip' },  // on two header lines
];

test.describe('compressed files', () => {
  let site;
  test.beforeAll(async () => { site = await serveSmallSite(); });
  test.afterAll(() => site.stop());

  test('a file goes out in the coding the request accepts most, whole, with its length and type', async () => {
    const found = {};
    for (const { accept } of CODING_CHOICES) {
      const response = await rawRequest(site.url + 'game.js', { acceptEncoding: accept });
      found[String(accept)] = { status: response.status, type: response.headers['content-type'], vary: response.headers.vary,
        ...sent(response, site.files['game.js']) };
    }
    expect(found).toEqual(Object.fromEntries(CODING_CHOICES.map(({ accept, coding }) => [String(accept),
      { status: 200, type: 'text/javascript', vary: 'Accept-Encoding', coding, lengthIsBody: true, whole: true }])));
  });

  test('a HEAD request answers the headers a GET would, without the body', async () => {
    const get = await rawRequest(site.url + 'game.js', { acceptEncoding: 'br' });
    const head = await rawRequest(site.url + 'game.js', { acceptEncoding: 'br', method: 'HEAD' });
    const pick = ({ status, headers }) => ({ status, ...Object.fromEntries(['content-type', 'content-encoding', 'content-length', 'vary'].map((h) => [h, headers[h]])) });
    expect(pick(head)).toEqual(pick(get));
    expect(head.headers['content-encoding']).toBe('br');
    expect(head.body.length).toBe(0);
  });

  test('a copy older than its file, a file without copies and a copy by its own name', async () => {
    const found = {};
    for (const [what, file, accept] of [
      ['brotli copy older than its file', 'rebuilt.js', 'br, gzip'],
      ['only that copy accepted', 'rebuilt.js', 'br'],
      ['no copies', 'build_stamp.js', 'br, gzip'],
    ]) {
      const response = await rawRequest(site.url + file, { acceptEncoding: accept });
      found[what] = { status: response.status, ...sent(response, site.files[file]) };
    }
    found['copy by its own name'] = (await rawRequest(site.url + 'game.js.br', { acceptEncoding: 'br' })).status;
    expect(found).toEqual({
      'brotli copy older than its file': { status: 200, coding: 'gzip', lengthIsBody: true, whole: true },
      'only that copy accepted': { status: 200, coding: 'none', lengthIsBody: true, whole: true },
      'no copies': { status: 200, coding: 'none', lengthIsBody: true, whole: true },
      'copy by its own name': 404,
    });
  });
});

test('the build compresses every file of the page and the module, both ways, and not the stamp', async ({ baseURL }) => {
  const sandbox = { self: {} };
  vm.runInNewContext(fs.readFileSync(path.join(SITE, 'build_stamp.js'), 'utf8'), sandbox);
  const served = sandbox.self.DEEPORE_BUILD.served;
  expect(served).toContain('deepore.wasm');
  const found = {};
  const expected = {};
  for (const file of served) {
    const bytes = fs.readFileSync(path.join(SITE, file));
    const codings = file === 'build_stamp.js' ? ['none'] : ['br', 'gzip'];
    for (const coding of codings) {
      const response = await rawRequest(new URL(file, baseURL), { acceptEncoding: coding === 'none' ? 'br, gzip' : coding });
      found[`${file} ${coding}`] = sent(response, bytes);
      expected[`${file} ${coding}`] = { coding, lengthIsBody: true, whole: true };
    }
  }
  expect(found).toEqual(expected);
  const wasm = await rawRequest(new URL('deepore.wasm', baseURL), { acceptEncoding: 'br' });
  expect(wasm.headers['content-type']).toBe('application/wasm');
});
