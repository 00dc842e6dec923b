// The page's layouts (web/<scene>_screen.json) as web/screen_builder.js
// builds them, every repeat and template filled in, read outside a browser:
// for the checks of each scene against its layout. As a command it prints
// {file: {copies, notYetLaidOut}} for the files named, as one JSON line,
// and exits 1 with the builder's message when a layout is wrongly wired:
//   node tests/web/layout_copies.js mining_screen.json ...
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const WEB = path.resolve(__dirname, '..', '..', 'web');

// The builder and the presentations it checks "show" against, in a context
// of their own; loading, the builder asks only for the art library's script.
function pageBuilder() {
  const context = vm.createContext({
    self: {},
    document: { createElement: function () { return {}; }, head: { appendChild: function () {} } },
  });
  for (const file of ['number_format.js', 'screen_builder.js']) {
    vm.runInContext(fs.readFileSync(path.join(WEB, file), 'utf8'), context, { filename: path.join(WEB, file) });
  }
  return context.self.DeepOrePage;
}

// The layout file of web/ read, and its copies as built (each {members...,
// children}), with the components it leaves aside for now.
function layoutCopies(file, page = pageBuilder()) {
  const layout = JSON.parse(fs.readFileSync(path.join(WEB, file), 'utf8'));
  page.layoutNames(layout);  // the builder's whole check, a followed label with no element too
  return { copies: page.layoutCopies(layout), notYetLaidOut: layout.notYetLaidOut || [] };
}

// Every data-ui name of a layout as built.
function uiNames(file) {
  const names = [];
  const walk = function (copy) {
    if (copy.ui) names.push(copy.ui);
    copy.children.forEach(walk);
  };
  layoutCopies(file).copies.forEach(walk);
  return names;
}

module.exports = { layoutCopies, uiNames };

if (require.main === module) {
  try {
    const page = pageBuilder();
    const out = {};
    for (const file of process.argv.slice(2)) out[file] = layoutCopies(file, page);
    process.stdout.write(JSON.stringify(out) + '\n');
  } catch (error) {
    process.stderr.write(error.message + '\n');
    process.exit(1);
  }
}
