// The Chromium the tests drive: DEEPORE_CHROMIUM when set, else chromium (or
// chromium-browser) on PATH. Playwright's own browser downloads are not used.
'use strict';

const fs = require('fs');
const path = require('path');

function onPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir, name);
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch (error) {
      // not in this folder
    }
  }
  return null;
}

exports.browserPath = function () {
  const found = process.env.DEEPORE_CHROMIUM || onPath('chromium') || onPath('chromium-browser');
  if (!found) throw new Error('no chromium on PATH: install it (scripts/setup) or set DEEPORE_CHROMIUM');
  return found;
};
