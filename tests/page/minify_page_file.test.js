// How the web build makes the page's files smaller (scripts/minify_page_file.js):
// a minified script still runs as its source does, keeps its 'use strict'
// and maps back to its source; JSON keeps every value; a style sheet loses
// only comments and blank space; and the check of a build finds every copy
// that is missing or stale. Needs Debian's node-terser:
// `NODE_PATH=/usr/share/nodejs node --test tests/page/`.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const vm = require('node:vm');

const ROOT = path.resolve(__dirname, '..', '..');
const WEB = path.join(ROOT, 'web');
const SCRIPT = path.join(ROOT, 'scripts', 'minify_page_file.js');
const { minified, minifyStyle, compare } = require(SCRIPT);

// The page files of web/ with extension `ext`, as site paths.
function pageFiles(ext) {
  const files = [];
  (function walk(folder) {
    for (const entry of fs.readdirSync(path.join(WEB, folder), { withFileTypes: true })) {
      const name = folder ? folder + '/' + entry.name : entry.name;
      if (entry.isDirectory()) walk(name);
      else if (entry.name.endsWith(ext)) files.push(name);
    }
  })('');
  return files;
}

async function minifiedText(name) { return (await minified(name, fs.readFileSync(path.join(WEB, name)))).text; }

function tempFolder(t) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'deepore-minify-'));
  t.after(function () { fs.rmSync(folder, { recursive: true, force: true }); });
  return folder;
}

// ---------------------------------------------------------------- scripts

test('every page script keeps its own \'use strict\' and names its map, which holds its source', async function () {
  for (const name of pageFiles('.js')) {
    const source = fs.readFileSync(path.join(WEB, name), 'utf8');
    const made = await minified(name, Buffer.from(source));
    assert.ok(made.text.startsWith('"use strict";'), name + ' starts with its directive');
    assert.ok(made.text.length < source.length, name + ' is smaller');
    const base = path.posix.basename(name);
    assert.ok(made.text.endsWith('\n//# sourceMappingURL=' + base + '.map\n'), name + ' names its map');
    const map = JSON.parse(made.map);
    assert.equal(map.file, base);
    assert.equal(map.sourcesContent.length, 1);
    assert.equal(map.sourcesContent[0], source, name + ': the map holds the source as written');
    // The source is named by its place in the repository, seen from the map.
    assert.equal(path.posix.join(path.posix.dirname('site/' + name), map.sources[0]), 'site/web/' + name);
  }
});

test('the page\'s texts and number formats, minified, answer as their sources do', async function () {
  // Both scripts in one page, as index.html loads them.
  async function loadPage(read, language) {
    const sandbox = {
      self: {}, navigator: { language: 'en-US' }, Intl, console,
      document: { documentElement: {} },
      localStorage: { getItem: function () { return null; }, setItem: function () {} },
      fetch: async function (url) {
        const file = path.join(WEB, url);
        return { ok: true, status: 200, json: async function () { return JSON.parse(fs.readFileSync(file, 'utf8')); } };
      },
    };
    vm.createContext(sandbox);
    for (const name of ['page_texts.js', 'number_format.js']) vm.runInContext(await read(name), sandbox);
    const page = sandbox.self.DeepOrePage;
    page.setTextLanguage(language);
    await new Promise(function (done) { setImmediate(done); });
    return page;
  }
  const asWritten = async function (name) { return fs.readFileSync(path.join(WEB, name), 'utf8'); };
  const numbers = ['1234567', '<color=red>98765432</color> coins', '0:58 and 12345', '1e+21', '-4321.5', 'x'];
  for (const language of ['en_US', 'de_DE', 'hi_IN', 'ja_JP']) {
    const answers = [];
    for (const read of [asWritten, minifiedText]) {
      const page = await loadPage(read, language);
      const said = { language: page.textLanguage(), locale: page.locale(), texts: {}, shown: [] };
      for (const key of Object.keys(page.pageTexts.en_US)) said.texts[key] = page.text(key, { n: 7, ore: 'Gold', total: 9, when: 'now', depth: '3 m' });
      for (const show of page.presentations) for (const text of numbers) said.shown.push(page.presentText(text, show));
      answers.push(JSON.stringify(said));
    }
    assert.equal(answers[1], answers[0], language);
  }
});

test('every drawing of the art library, minified, is the drawing its source makes', async function (t) {
  const site = tempFolder(t);
  fs.mkdirSync(path.join(site, 'art'));
  for (const name of pageFiles('.js').filter(function (n) { return n.startsWith('art/'); })) {
    fs.writeFileSync(path.join(site, name), await minifiedText(name));
  }
  // Each library in a process of its own: the files share one global.
  const drawAll = function (folder) {
    return execFileSync(process.execPath, ['-e', `
      const art = require(${JSON.stringify(path.join(folder, 'art', 'index.js'))});
      const out = {};
      for (const [kind, [counts]] of Object.entries(art.KINDS)) {
        let args = [[]];
        for (const count of counts) args = args.flatMap((a) => Array.from({ length: count }, (_, v) => a.concat(v)));
        for (const a of args) { const name = [kind].concat(a).join(':'); out[name] = art.draw(name); }
      }
      process.stdout.write(JSON.stringify(out));`], { encoding: 'utf8', maxBuffer: 64 << 20 });
  };
  const fromSource = JSON.parse(drawAll(WEB));
  assert.ok(Object.keys(fromSource).length > 100);
  assert.deepEqual(JSON.parse(drawAll(site)), fromSource);
});

// ---------------------------------------------------------------- JSON and style sheets

test('every page JSON file keeps every value, without its blank space', async function () {
  for (const name of pageFiles('.json')) {
    const source = fs.readFileSync(path.join(WEB, name), 'utf8');
    const text = await minifiedText(name);
    assert.deepEqual(JSON.parse(text), JSON.parse(source), name);
    assert.ok(!/\n/.test(text) && text.length < source.length, name);
  }
});

test('a style sheet loses its comments and runs of blank space, never a string, a url or a separation', function () {
  const cases = [
    { css: 'a {\n  color: red; /* why */\n}\n', out: 'a {\ncolor: red;\n}\n' },
    { css: '/* the stone\'s ring */\n.ring { }\n', out: '.ring { }\n' },
    { css: '.x::before { content: "/* kept */  two"; }', out: '.x::before { content: "/* kept */  two"; }\n' },
    { css: '.x::before { content: \'it\\\'s  /*\'; }', out: '.x::before { content: \'it\\\'s  /*\'; }\n' },
    { css: '.x { background: url(a/*.png); } /* note */', out: '.x { background: url(a/*.png); }\n' },
    { css: 'a/**/b { }', out: 'a/**/b { }\n' },
    { css: 'a  >\t b, .c :hover { }', out: 'a > b, .c :hover { }\n' },
    { css: '.a { margin: 0 /* top */ 4px; }', out: '.a { margin: 0 4px; }\n' },
  ];
  for (const { css, out } of cases) assert.equal(minifyStyle('case.css', css).text, out, css);
  for (const broken of ['a { } /* open', '.x { content: "open; }\n']) {
    assert.throws(function () { minifyStyle('broken.css', broken); }, /broken\.css: a (comment|string) is not closed/, broken);
  }
});

test('every page style sheet, minified, keeps each rule\'s text', async function () {
  // The rules as a browser's parser sees them: comments out, blank space one.
  const rules = function (css) { return css.replace(/\/\*[\s\S]*?\*\//g, ' ').replace(/\s+/g, ' ').trim(); };
  for (const name of pageFiles('.css')) {
    const source = fs.readFileSync(path.join(WEB, name), 'utf8');
    const text = await minifiedText(name);
    assert.equal(rules(text), rules(source), name);
    assert.ok(!text.includes('/*'), name + ' has no comment left');
  }
});

// ---------------------------------------------------------------- the build's check

test('the check of a build finds every copy that is missing or not what its source makes', async function (t) {
  const web = tempFolder(t);
  const site = tempFolder(t);
  const sources = { 'a.js': '\'use strict\';\nfunction twice(n) { return n * 2; }\nself.twice = twice;\n', 'b.css': 'a { color: red; }\n',
    'c.json': '{ "x": [1, 2] }\n', 'icons/d.svg': '<svg/>' };
  for (const [name, text] of Object.entries(sources)) {
    fs.mkdirSync(path.dirname(path.join(web, name)), { recursive: true });
    fs.writeFileSync(path.join(web, name), text);
    execFileSync(process.execPath, [SCRIPT, web, site, name], { env: process.env });
  }
  const names = Object.keys(sources);
  assert.deepEqual(await compare(web, site, names), []);
  assert.equal(fs.readFileSync(path.join(site, 'icons/d.svg'), 'utf8'), '<svg/>', 'copied as it is');

  fs.appendFileSync(path.join(web, 'a.js'), 'self.three = 3;\n');  // a source changed since the build
  fs.rmSync(path.join(site, 'c.json'));
  fs.writeFileSync(path.join(site, 'icons/d.svg'), '<svg></svg>');
  const problems = await compare(web, site, names);
  assert.equal(problems.length, 4, problems.join('\n'));
  for (const [file, what] of [['a.js', 'is not what'], ['a.js.map', 'is not what'], ['c.json', 'is missing'], ['icons/d.svg', 'is not what']]) {
    assert.ok(problems.some(function (p) { return p.startsWith(path.join(site, file) + ' ' + what); }), file + ' ' + what);
  }
  // The command line says so too, and fails.
  assert.throws(function () {
    execFileSync(process.execPath, [SCRIPT, '--compare', web, site, ...names], { env: process.env, stdio: 'pipe' });
  }, function (error) { return error.status === 1 && /c\.json is missing/.test(String(error.stderr)); });
});
