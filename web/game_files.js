// The game's shipped files (the settings, the rule tables, the language
// files), fetched from the site's data/ folder and handed to the module: the
// settings and the rule tables before the start, since the game reads them
// there, and each other file when the game asks for it. A file that cannot
// be fetched (offline and not cached, an HTTP error, no answer in time) is
// handed over as missing: the game keeps what it has and logs why.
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

  // On their way while the module loads: the settings and the rule tables,
  // which the game reads at its start. The game names the tables it reads
  // (deepore_rule_files); one it names that is not here is fetched once the
  // module is there, later but still before the start.
  const RULE_FILES = [
    'rules/ores.json', 'rules/depth_bands.json', 'rules/auto_miners.json', 'rules/levels.json',
    'rules/smelter.json', 'rules/perks.json', 'rules/bonuses.json', 'rules/shop.json',
  ];
  const early = { 'settings.json': fetchFile('settings.json') };
  RULE_FILES.forEach(function (path) { early[path] = fetchFile(path); });

  page.gameFiles = {
    // The module's options (createDeepOre): how it asks for a file.
    moduleOptions: {
      askForFile: function (path) {
        fetchFile(path).then(function (bytes) { put(path, bytes); });
      },
    },
    // Hands the module the settings and every rule table the game names,
    // each once fetched or known missing (the promise never fails); from then
    // on the module asks for what it needs.
    connect: function (gameModule) {
      module = gameModule;
      const paths = ['settings.json'].concat(JSON.parse(module.ccall('deepore_rule_files', 'string', [], [])));
      const late = paths.filter(function (path) { return !early[path]; });
      if (late.length) console.error('Deep Ore: the page does not fetch ' + late.join(', ') + ' ahead; add it to RULE_FILES in game_files.js');
      return Promise.all(paths.map(function (path) { return early[path] || fetchFile(path); })).then(function (fetched) {
        paths.forEach(function (path, i) { put(path, fetched[i]); });
      });
    },
  };
})(self.DeepOrePage = self.DeepOrePage || {});
