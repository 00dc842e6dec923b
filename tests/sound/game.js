// What the checks of tests/sound/ read from the game and the source tree:
// the `deepore` binary's answers (DEEPORE names it; CTest passes it) and the
// page files under web/.
'use strict';

const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');
const layout = require('../web/layout_copies.js');

const ROOT = path.resolve(__dirname, '..', '..');
const WEB = path.join(ROOT, 'web');
const SCENES = ['first', 'start', 'loading', 'mining'];

function deeporeBinary() {
  const binary = process.env.DEEPORE || path.join(ROOT, 'build', 'native', 'deepore');
  if (!fs.existsSync(binary)) {
    throw new Error('no deepore binary at ' + binary + '; build the native preset or set DEEPORE to the binary');
  }
  return binary;
}

// The answers of `deepore drive --memory` to `lines`, one parsed JSON each.
function drive(lines) {
  const out = execFileSync(deeporeBinary(), ['drive', '--memory'], { input: lines.join('\n') + '\n', encoding: 'utf8' });
  return out.trim().split('\n').map(function (line) { return JSON.parse(line); });
}

// Every sound handle the game's scenes create: a handle that reads as
// {playing, plays, playOnCreate} in the scene's dump.
function soundHandles() {
  const names = new Set();
  const answers = drive(SCENES.flatMap(function (scene) { return ['scene ' + scene, 'dump']; }));
  for (const answer of answers) {
    if (!answer.ok) throw new Error('deepore drive: ' + answer.error);
    const handles = answer.value && answer.value.handles;
    for (const name of Object.keys(handles || {})) if ('playOnCreate' in handles[name]) names.add(name);
  }
  return names;
}

// Every data-ui name of the page's layouts, as the page builds them.
function layoutUiNames() {
  return new Set(SCENES.flatMap(function (scene) { return layout.uiNames(scene + '_screen.json'); }));
}

module.exports = { ROOT, WEB, SCENES, drive, soundHandles, layoutUiNames };
