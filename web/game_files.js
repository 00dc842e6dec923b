// The game's shipped files (the settings, the language files), fetched from
// the site's data/ folder and handed to the module: the settings at once,
// since the game reads them at its start, and each other file when the game
// asks for it. A file that cannot be fetched (offline and not cached, an
// HTTP error, no answer in time) is handed over as missing: the game keeps
// what it has and logs why.
'use strict';

(function (page) {
  const FOLDER = 'data/';
  // A fetch that has not answered by then is given up: the game must hear
  // back, or the file it waits for would be on its way for ever.
  const GIVE_UP_MS = 30000;

  let module = null;  // the game module, once connected

  function fetchFile(path) {
    // Older phone browsers have no AbortSignal.timeout: they wait as long as the fetch does.
    const signal = typeof AbortSignal.timeout === 'function' ? AbortSignal.timeout(GIVE_UP_MS) : undefined;
    return fetch(FOLDER + path, { signal: signal })
      .then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
      })
      .then(function (buffer) {
        return new Uint8Array(buffer);
      }, function (error) {
        console.warn('Deep Ore: ' + FOLDER + path + ' could not be fetched (' + error.message + '); the game goes on without it');
        return null;
      });
  }

  // Copies the bytes into the module's memory for deepore_put_file; null
  // hands the file over as missing.
  function put(path, bytes) {
    const size = bytes ? bytes.length : -1;
    const at = bytes ? module._malloc(Math.max(size, 1)) : 0;
    if (bytes) module.HEAPU8.set(bytes, at);  // after the malloc, which may grow the memory
    module.ccall('deepore_put_file', null, ['string', 'number', 'number'], [path, at, size]);
    if (at) module._free(at);
    if (page.wakeFrames) page.wakeFrames();
  }

  // On its way while the module loads.
  const settings = fetchFile('settings.json');

  page.gameFiles = {
    // The module's options (createDeepOre): how it asks for a file.
    moduleOptions: {
      askForFile: function (path) {
        fetchFile(path).then(function (bytes) { put(path, bytes); });
      },
    },
    // Hands the module the settings, once fetched or known missing (the
    // promise never fails); from then on the module asks for what it needs.
    connect: function (gameModule) {
      module = gameModule;
      return settings.then(function (bytes) { put('settings.json', bytes); });
    },
  };
})(self.DeepOrePage = self.DeepOrePage || {});
