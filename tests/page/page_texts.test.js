// The page's own texts (web/page_texts.js, web/texts/): every language of the
// game has them whole, and the page switches to a language only once its
// texts are here, keeps what it speaks when they cannot be had, and asks
// early for the one a player will likely see. Runs in Node against the
// page's script with a fetch the test answers: `node --test tests/page/`.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const ROOT = path.resolve(__dirname, '..', '..');
const WEB = path.join(ROOT, 'web');
const SOURCE = fs.readFileSync(path.join(WEB, 'page_texts.js'), 'utf8');
const KEPT = 'deepore-page:language';

const gameLanguages = fs.readdirSync(path.join(ROOT, 'data', 'Languages'))
  .filter(function (name) { return name.endsWith('.json'); }).map(function (name) { return path.basename(name, '.json'); });
const textsFiles = fs.readdirSync(path.join(WEB, 'texts'));
function textsOf(fileName) { return JSON.parse(fs.readFileSync(path.join(WEB, 'texts', fileName + '.json'), 'utf8')); }

// The page's script in a page of its own: `device` is navigator.language,
// `kept` the language remembered from a visit before, `storage` false for
// a browser that refuses it. Each fetch waits until the test answers it.
function openPage({ device = 'en-US', kept = null, storage = true } = {}) {
  const stored = new Map(kept ? [[KEPT, kept]] : []);
  const refuse = function () { throw new Error('storage refused'); };
  const requests = [];
  const warnings = [];
  const sandbox = {
    self: {},
    navigator: { language: device },
    document: { documentElement: { lang: 'en' } },
    localStorage: storage
      ? { getItem: function (k) { return stored.has(k) ? stored.get(k) : null; }, setItem: function (k, v) { stored.set(k, String(v)); } }
      : { getItem: refuse, setItem: refuse },
    console: {
      warn: function (message) { warnings.push(message); },
      error: function (message) { throw new Error('console.error: ' + message); },
    },
    fetch: function (url) {
      return new Promise(function (resolve, reject) {
        const reply = function (status, body) {
          resolve({ ok: status === 200, status: status, json: async function () { return JSON.parse(body); } });
        };
        requests.push({
          url: url,
          arrive: function () { reply(200, JSON.stringify(textsOf(/texts\/(\w+)\.json$/.exec(url)[1]))); },
          answer: reply,
          fail: function () { reject(new TypeError('Failed to fetch')); },
        });
      });
    },
  };
  vm.runInNewContext(SOURCE, sandbox);
  const page = sandbox.self.DeepOrePage;
  const heard = [];
  page.onTextLanguage(function (fileName) { heard.push(fileName); });
  return {
    page, requests, warnings, heard, stored,
    html: sandbox.document.documentElement,
    asked: function () { return requests.map(function (r) { return r.url; }); },
    request: function (fileName) { return requests.find(function (r) { return r.url === 'texts/' + fileName + '.json'; }); },
  };
}

// Lets every answered fetch reach the page.
function settle() { return new Promise(function (done) { setImmediate(done); }); }

// What the page speaks, as everyone who reads it sees it.
function spoken(p) {
  return { language: p.page.textLanguage(), lang: p.html.lang, locale: p.page.locale(), playHere: p.page.text('playHere') };
}
const ENGLISH = { language: 'en_US', lang: 'en', locale: 'en-US', playHere: 'Play here' };
const GERMAN = { language: 'de_DE', lang: 'de', locale: 'de-DE', playHere: 'Hier spielen' };

// ---------------------------------------------------------------- the files

test('each of the game\'s languages has page texts: English in the script, every other in texts/, fetched by its file name', function () {
  const english = openPage();
  assert.ok(gameLanguages.includes('en_US'));
  assert.deepEqual(Object.keys(english.page.pageTexts), ['en_US']);
  for (const fileName of gameLanguages) english.page.setTextLanguage(fileName);
  const others = gameLanguages.filter(function (f) { return f !== 'en_US'; });
  assert.deepEqual(english.asked().sort(), others.map(function (f) { return 'texts/' + f + '.json'; }).sort());
  assert.deepEqual(textsFiles.sort(), others.map(function (f) { return f + '.json'; }).sort(), 'texts/ holds one file per other language, nothing else');
});

test('every language\'s page texts have English\'s keys, each a text with the same {fields}', function () {
  const english = openPage().page.pageTexts.en_US;
  const fields = function (text) { return (text.match(/\{\w+\}/g) || []).sort(); };
  for (const file of textsFiles) {
    const texts = JSON.parse(fs.readFileSync(path.join(WEB, 'texts', file), 'utf8'));
    assert.deepEqual(Object.keys(texts), Object.keys(english), file + ': the keys, in English\'s order');
    for (const [key, text] of Object.entries(texts)) {
      assert.equal(typeof text, 'string', file + ' ' + key);
      assert.notEqual(text.trim(), '', file + ' ' + key + ' is empty');
      assert.deepEqual(fields(text), fields(english[key]), file + ' ' + key + ': {fields}');
    }
  }
});

// ---------------------------------------------------------------- switching

test('a language is spoken only once its texts are here, then whole and at once', async function () {
  const p = openPage();
  p.page.setTextLanguage('de_DE');
  assert.deepEqual(p.asked(), ['texts/de_DE.json']);
  assert.deepEqual(spoken(p), ENGLISH, 'before the texts arrive');
  assert.deepEqual(p.heard, []);
  p.request('de_DE').arrive();
  await settle();
  assert.deepEqual(spoken(p), GERMAN);
  assert.deepEqual(p.heard, ['de_DE']);
  assert.equal(p.stored.get(KEPT), 'de_DE', 'remembered for the next visit');
  // Texts here already: the switch is at once, without asking again.
  p.page.setTextLanguage('en_US');
  assert.deepEqual(spoken(p), ENGLISH);
  p.page.setTextLanguage('de_DE');
  assert.deepEqual(spoken(p), GERMAN);
  assert.deepEqual(p.heard, ['de_DE', 'en_US', 'de_DE']);
  assert.equal(p.requests.length, 1);
  assert.deepEqual(p.warnings, []);
});

test('of languages asked for in turn, the page ends in the last one, whatever order their texts arrive in', async function () {
  const cases = [
    { asks: ['de_DE', 'ja_JP'], arrive: ['ja_JP', 'de_DE'], speaks: 'ja_JP', heard: ['ja_JP'] },
    { asks: ['de_DE', 'ja_JP'], arrive: ['de_DE', 'ja_JP'], speaks: 'ja_JP', heard: ['ja_JP'] },
    { asks: ['de_DE', 'en_US'], arrive: ['de_DE'], speaks: 'en_US', heard: [] },
    { asks: ['de_DE', 'ja_JP', 'de_DE'], arrive: ['ja_JP', 'de_DE'], speaks: 'de_DE', heard: ['de_DE'] },
  ];
  for (const { asks, arrive, speaks, heard } of cases) {
    const p = openPage();
    for (const fileName of asks) p.page.setTextLanguage(fileName);
    for (const fileName of arrive) {
      p.request(fileName).arrive();
      await settle();
    }
    const what = asks.join(' then ') + ', arriving ' + arrive.join(' then ');
    assert.equal(p.page.textLanguage(), speaks, what);
    assert.deepEqual(p.heard, heard, what);
    assert.equal(p.requests.length, new Set(asks.filter(function (f) { return f !== 'en_US'; })).size, what + ': one fetch a language');
  }
});

test('texts that cannot be had leave the page speaking what it spoke, with a warning, and are asked for again next time', async function () {
  const cases = [
    { why: 'offline and not cached', fail: function (r) { r.fail(); } },
    { why: 'not found', fail: function (r) { r.answer(404, 'missing'); } },
    { why: 'not JSON', fail: function (r) { r.answer(200, '<html>a proxy\'s page</html>'); } },
    { why: 'not an object', fail: function (r) { r.answer(200, '["Hier spielen"]'); } },
    { why: 'null', fail: function (r) { r.answer(200, 'null'); } },
    { why: 'a text that is not one', fail: function (r) { r.answer(200, '{"playHere": 5}'); } },
  ];
  for (const { why, fail } of cases) {
    const p = openPage();
    p.page.setTextLanguage('de_DE');
    fail(p.request('de_DE'));
    await settle();
    assert.deepEqual(spoken(p), ENGLISH, why);
    assert.deepEqual(p.heard, [], why);
    assert.equal(p.warnings.length, 1, why);
    assert.match(p.warnings[0], /de_DE/, why);
    assert.equal(p.stored.get(KEPT), undefined, why + ': nothing remembered');
    p.page.setTextLanguage('de_DE');
    assert.equal(p.requests.length, 2, why + ': asked again');
    p.requests[1].arrive();
    await settle();
    assert.deepEqual(spoken(p), GERMAN, why + ': then spoken');
  }
});

test('a name that is no language of the page\'s asks for nothing and changes nothing', function () {
  const p = openPage();
  for (const name of ['', 'xx_XX', 'de', 'en_us', '../index', 'texts/de_DE']) p.page.setTextLanguage(name);
  assert.deepEqual(p.requests, []);
  assert.deepEqual(spoken(p), ENGLISH);
  assert.deepEqual(p.heard, []);
});

test('a browser that refuses storage still switches, and says the language is not remembered', async function () {
  const p = openPage({ storage: false });
  p.page.setTextLanguage('de_DE');
  p.request('de_DE').arrive();
  await settle();
  assert.deepEqual(spoken(p), GERMAN);
  assert.equal(p.warnings.length, 1);
  assert.match(p.warnings[0], /not remembered/);
});

// ---------------------------------------------------------------- at the start

test('at the start the page asks at once for the language spoken last, else for the device\'s, and speaks only the one spoken last', async function () {
  const cases = [
    { kept: 'ja_JP', device: 'de-DE', asks: ['ja_JP'], speaks: 'ja_JP' },
    { kept: null, device: 'de-AT', asks: ['de_DE'], speaks: 'en_US' },
    { kept: null, device: 'fil-PH', asks: ['fil'], speaks: 'en_US' },
    { kept: null, device: 'zh-Hant-TW', asks: ['zh_CN'], speaks: 'en_US' },
    { kept: 'en_US', device: 'de-DE', asks: [], speaks: 'en_US' },
    { kept: 'xx_XX', device: 'pt-BR', asks: [], speaks: 'en_US' },
    { kept: null, device: '', asks: [], speaks: 'en_US' },
    { kept: null, device: 'en-GB', asks: [], speaks: 'en_US' },
    { storage: false, device: 'sv-SE', asks: ['sv_SE'], speaks: 'en_US' },
  ];
  for (const { kept, device, storage, asks, speaks } of cases) {
    const p = openPage({ kept, device, storage });
    const what = 'kept ' + kept + ', device ' + device;
    assert.deepEqual(p.asked(), asks.map(function (f) { return 'texts/' + f + '.json'; }), what);
    for (const r of p.requests) r.arrive();
    await settle();
    assert.equal(p.page.textLanguage(), speaks, what);
  }
});

test('the device\'s texts asked for at the start are spoken at once when the game starts in that language', async function () {
  const p = openPage({ device: 'de-DE' });
  p.request('de_DE').arrive();
  await settle();
  assert.deepEqual(spoken(p), ENGLISH, 'a guess is not spoken');
  p.page.setTextLanguage('de_DE');
  assert.deepEqual(spoken(p), GERMAN, 'at once, within the game\'s frame');
  assert.equal(p.requests.length, 1);
});
