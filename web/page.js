// Loads the game module and offers it to the page and to tools:
// window.deepore = { version, drive(line) }, where drive runs one line of the
// driver protocol and returns its JSON answer as text.
'use strict';

(function () {
  const versionText = document.getElementById('version');

  function failed(why) {
    document.body.dataset.state = 'failed';
    versionText.textContent = 'The game could not load: ' + why;
    console.error('Deep Ore: ' + why);
  }

  if (typeof createDeepOre !== 'function') {
    failed('deepore.js is missing; build the web preset');
    return;
  }

  createDeepOre().then(function (module) {
    const version = module.ccall('deepore_version', 'string', [], []);
    const driveLine = module.cwrap('deepore_drive', 'string', ['string']);
    window.deepore = Object.freeze({
      version: version,
      drive: function (line) { return driveLine(String(line)); },
    });
    versionText.textContent = 'version ' + version;
    document.body.dataset.state = 'ready';
  }, function (error) {
    failed(error && error.message ? error.message : String(error));
  });
})();
