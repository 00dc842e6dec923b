#!/usr/bin/env node
// Writes the build's copy of a page file, as small as it can be made without
// changing what the browser does with it; the sources in web/ stay as they
// are written. Scripts are minified by terser (compressed and mangled, each
// file's own 'use strict' kept) with a source map beside them (NAME.js.map,
// the source inside it), so that the browser's devtools show the source;
// JSON loses its blank space; a style sheet loses its comments, and each run
// of blank space becomes one. Any other file is copied as it is.
//
//   node scripts/minify_page_file.js WEB SITE NAME
//       writes SITE/NAME from WEB/NAME: NAME is the page file's path in the
//       site ("sound/synth.js"); the web build runs this for each page file
//   node scripts/minify_page_file.js --compare WEB SITE NAME...
//       makes each page file NAME again from WEB/NAME and compares it, and
//       a script's map, with SITE/NAME: exits 1 naming each one that is
//       missing or stale (scripts/test)
//
// Terser is Debian's node-terser (scripts/setup): NODE_PATH=/usr/share/nodejs.
'use strict';

const fs = require('fs');
const path = require('path');

// ---------------------------------------------------------------- scripts

function terser() {
  try {
    return require('terser');
  } catch (error) {
    throw new Error('terser is not found: install Debian\'s node-terser (scripts/setup) and run with NODE_PATH=/usr/share/nodejs');
  }
}

// `name`: the file's path in the site ("sound/synth.js"). The map names the
// source by its path in the repository (web/sound/synth.js), relative to the
// map, so the devtools list it under web/ apart from the minified file.
async function minifyScript(name, text) {
  const base = path.posix.basename(name);
  const source = '../'.repeat(name.split('/').length - 1) + 'web/' + name;
  const result = await terser().minify({ [source]: text }, {
    compress: true,
    mangle: true,
    format: { comments: false },
    sourceMap: { filename: base, url: base + '.map', includeSources: true },
  });
  return { text: result.code + '\n', map: result.map + '\n' };
}

// ---------------------------------------------------------------- JSON

function minifyJson(name, text) {
  return { text: JSON.stringify(JSON.parse(text)) };
}

// ---------------------------------------------------------------- style sheets

// Strings and unquoted url() stay as written. A comment goes, with the blank
// space around it one separator; a comment that touches text on both sides
// stays, since dropping it could join two words into one. A run of blank
// space becomes a line break if it held one, else a space: whitespace counts
// in CSS only as being there or not.
const UNQUOTED_URL = /^url\(\s*[^\s"')]/i;

function minifyStyle(name, text) {
  let out = '';
  let blank = '';  // the separator owed before the next text: '', ' ' or '\n'
  const put = function (piece) {
    if (blank && out) out += blank;
    blank = '';
    out += piece;
  };
  const isBlank = function (c) { return c === ' ' || c === '\t' || c === '\n' || c === '\r' || c === '\f'; };
  let at = 0;
  while (at < text.length) {
    const c = text[at];
    if (isBlank(c)) {
      if (c === '\n' || blank === '\n') blank = '\n';
      else blank = ' ';
      ++at;
    } else if (c === '/' && text[at + 1] === '*') {
      const end = text.indexOf('*/', at + 2);
      if (end < 0) throw new Error(name + ': a comment is not closed');
      const touches = at > 0 && !isBlank(text[at - 1]) && end + 2 < text.length && !isBlank(text[end + 2]);
      if (touches) put(text.slice(at, end + 2));
      at = end + 2;
    } else if (c === '"' || c === '\'') {
      let end = at + 1;
      while (end < text.length && text[end] !== c && text[end] !== '\n') end += text[end] === '\\' ? 2 : 1;
      if (text[end] !== c) throw new Error(name + ': a string is not closed on its line');
      put(text.slice(at, end + 1));
      at = end + 1;
    } else if (UNQUOTED_URL.test(text.slice(at, at + 64)) && !/[\w-]/.test(text[at - 1] || '')) {
      const end = text.indexOf(')', at);
      if (end < 0) throw new Error(name + ': a url( is not closed');
      put(text.slice(at, end + 1));
      at = end + 1;
    } else {
      put(c);
      ++at;
    }
  }
  return { text: out + '\n' };
}

// ---------------------------------------------------------------- every page file

// By extension, how a page file is made smaller; any other is copied.
const MINIFIERS = { '.js': minifyScript, '.json': minifyJson, '.css': minifyStyle };

// The build's copy of page file `name` whose source holds `bytes`: its
// {text, map?}, or {bytes} for a file copied as it is.
async function minified(name, bytes) {
  const minifier = MINIFIERS[path.extname(name)];
  if (!minifier) return { bytes: bytes };
  return minifier(name, bytes.toString('utf8'));
}

// The files that `made` writes at `output`, by path: the copy, and a
// script's map beside it.
function outputs(output, made) {
  const files = { [output]: made.bytes || Buffer.from(made.text, 'utf8') };
  if (made.map) files[output + '.map'] = Buffer.from(made.map, 'utf8');
  return files;
}

async function write(web, site, name) {
  const made = await minified(name, fs.readFileSync(path.join(web, name)));
  const output = path.join(site, name);
  fs.mkdirSync(path.dirname(output), { recursive: true });
  for (const [file, bytes] of Object.entries(outputs(output, made))) fs.writeFileSync(file, bytes);
}

// The problems found: one line per copy in `site` that is missing or is
// not what its source in `web` makes.
async function compare(web, site, names) {
  const problems = [];
  for (const name of names) {
    const made = await minified(name, fs.readFileSync(path.join(web, name)));
    for (const [file, bytes] of Object.entries(outputs(path.join(site, name), made))) {
      if (!fs.existsSync(file)) problems.push(file + ' is missing; build the web preset');
      else if (!fs.readFileSync(file).equals(bytes)) problems.push(file + ' is not what ' + path.join(web, name) + ' makes; build the web preset');
    }
  }
  return problems;
}

module.exports = { minified, minifyStyle, compare };

async function main(argv) {
  if (argv[0] === '--compare' && argv.length >= 3) {
    const problems = await compare(argv[1], argv[2], argv.slice(3));
    for (const problem of problems) console.error(problem);
    return problems.length === 0 ? 0 : 1;
  }
  if (argv.length === 3 && !argv[0].startsWith('-')) {
    await write(argv[0], argv[1], argv[2]);
    return 0;
  }
  console.error('usage: minify_page_file.js WEB SITE NAME | --compare WEB SITE NAME...');
  return 2;
}

if (require.main === module) {
  main(process.argv.slice(2)).then(function (status) { process.exitCode = status; }, function (error) {
    console.error('minify_page_file: ' + error.message);
    process.exitCode = 1;
  });
}
