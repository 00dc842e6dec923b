// Offline play, updates and sound settings: after one visit the game starts
// and plays with the network off, in every language; a new build takes over
// cleanly; the mute choice of the settings panel survives a reload and
// silences the breaks' sound and vibration.
'use strict';

const crypto = require('crypto');
const fs = require('fs');
const os = require('os');
const path = require('path');
const vm = require('vm');
const { spawn } = require('child_process');
const { test, expect } = require('./fixtures');
const offline = require('../../web/offline_files.js');

const ROOT = path.join(__dirname, '..', '..');
const LANGUAGES = path.join(ROOT, 'data', 'Languages');
const SITE = path.resolve(ROOT, process.env.DEEPORE_WEB_DIR || 'build/web');
const SETTINGS_TITLE = 27;  // SampleText entry of the settings panel's title

// Counts what the page plays and buzzes: every started sound, every vibration.
async function listenForSound(page) {
  await page.addInitScript(() => {
    window.heard = { sounds: 0, vibrations: 0 };
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      window.heard.sounds += 1;
      return start.apply(this, args);
    };
    navigator.vibrate = function () { window.heard.vibrations += 1; return true; };
  });
}

async function breakStone(game, page) {
  await game.drive('set Stone.Hp 1');
  await page.locator('[data-tap="Stone"]').tap();
}

test('after one visit the game starts and plays with the network off, in every language', async ({ game, page }) => {
  await game.playToMining();
  await breakStone(game, page);
  await expect(game.ui('Game.MetroText')).toHaveText('1m');
  // The worker is active once this build is cached whole.
  await page.evaluate(() => navigator.serviceWorker.ready);

  await page.context().setOffline(true);
  await page.reload();
  await expect(page.locator('body')).toHaveAttribute('data-state', 'playing');
  await game.drive('scene mining');
  await game.waitForScene('mining');
  await breakStone(game, page);
  await expect(game.ui('Game.MetroText')).toHaveText('2m');
  await game.shot('offline-mining');

  await game.control('Game.Settings').click();
  await expect(game.ui('Game.SettingsPanel')).toBeVisible();
  for (const file of fs.readdirSync(LANGUAGES).filter((name) => name.endsWith('.json'))) {
    const texts = JSON.parse(fs.readFileSync(path.join(LANGUAGES, file), 'utf8'));
    await game.drive(`press SettingsSample.SwichLanguage ${path.basename(file, '.json')}`);
    await expect(game.ui('SettingsSample.UIText[0]'), file).toHaveText(texts.SampleText[SETTINGS_TITLE]);
  }
  await game.shot('offline-settings');
});

// The server sends the files compressed; the cache keeps what the browser
// decoded, so each cached file is the built file itself, byte for byte.
test('the offline cache holds every file of the build whole, though each came compressed', async ({ game, page }) => {
  const sandbox = { self: {} };
  vm.runInNewContext(fs.readFileSync(path.join(SITE, 'build_stamp.js'), 'utf8'), sandbox);
  const build = sandbox.self.DEEPORE_BUILD;
  const files = offline.filesToCache(build.files);
  await game.open();
  await page.evaluate(() => navigator.serviceWorker.ready);

  const cached = await page.evaluate(async ({ cacheName, names }) => {
    const cache = await caches.open(cacheName);
    const found = {};
    for (const name of names) {
      const response = await cache.match(name);
      if (!response) continue;
      const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', await response.arrayBuffer()));
      found[name] = {
        sent: response.headers.get('content-encoding') !== null,
        sha256: Array.from(digest, (byte) => byte.toString(16).padStart(2, '0')).join(''),
      };
    }
    return found;
  }, { cacheName: offline.cacheName(build.stamp), names: files });
  const sha256 = (file) => crypto.createHash('sha256').update(fs.readFileSync(path.join(SITE, file))).digest('hex');
  expect(cached).toEqual(Object.fromEntries(files.map((file) => [file, { sent: true, sha256: sha256(file) }])));
});

test('mute is remembered across a reload and silences the sound and the vibration of a break', async ({ game, page }) => {
  await listenForSound(page);
  await game.playToMining();
  // Sound on: the break is heard and felt (the taps so far unlocked the audio;
  // what the way in played, such as the sign-in's cue, is not counted).
  await page.evaluate(() => { window.heard = { sounds: 0, vibrations: 0 }; });
  await breakStone(game, page);
  await expect.poll(() => page.evaluate(() => window.heard)).toEqual({ sounds: 1, vibrations: 1 });

  await game.control('Game.Settings').click();
  const mute = page.locator('#sound-mute');
  await expect(mute).toHaveAttribute('aria-pressed', 'false');
  await mute.click();
  await expect(mute).toHaveAttribute('aria-pressed', 'true');
  await game.shot('muted');

  await page.reload();
  await expect(page.locator('body')).toHaveAttribute('data-state', 'playing');
  await game.drive('scene mining');
  await game.waitForScene('mining');
  await game.control('Game.Settings').click();
  await expect(page.locator('#sound-mute')).toHaveAttribute('aria-pressed', 'true');
  await game.control('Game.BackSettings').click();
  await breakStone(game, page);
  await expect(game.ui('Game.MetroText')).toHaveText('2m');
  expect(await page.evaluate(() => window.heard)).toEqual({ sounds: 0, vibrations: 0 });
});

// A copy of the built site on a server of its own, so that a test can serve
// a new build in its place.
async function serveCopyOfSite() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'deepore-site-'));
  fs.cpSync(SITE, dir, { recursive: true });
  const port = Number(process.env.DEEPORE_TEST_PORT || 8093) + 1;
  const server = spawn('python3', [path.join(ROOT, 'scripts', 'serve.py'), '--port', String(port), dir], { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}/`;
  for (let tries = 0; ; ++tries) {
    try {
      if ((await fetch(url + 'index.html')).ok) break;
    } catch (error) {
      if (tries > 100) throw new Error(`the copy of the site is not served at ${url}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return {
    url,
    dir,
    stop() {
      server.kill();
      fs.rmSync(dir, { recursive: true, force: true });
    },
  };
}

// A new build served while the game is open: the browser installs it in the
// background; when the player leaves the page it takes over, the old build's
// cache goes, and the page is the new build when it is shown again, with the
// game as it was left.
test('a new build served meanwhile takes over when the page is hidden, with nothing lost', async ({ game, page }) => {
  const site = await serveCopyOfSite();
  try {
    await game.playToMining({ url: site.url });
    await breakStone(game, page);
    await expect(game.ui('Game.MetroText')).toHaveText('1m');
    await page.evaluate(() => navigator.serviceWorker.ready);
    // Only a page the worker controls takes updates: the second visit.
    await page.reload();
    await game.drive('scene mining');
    await game.waitForScene('mining');
    expect(await page.evaluate(() => navigator.serviceWorker.controller !== null)).toBe(true);
    const cachesOf = () => page.evaluate(() => caches.keys());

    // A rebuild writes a new stamp.
    const stampFile = path.join(site.dir, 'build_stamp.js');
    const stampText = fs.readFileSync(stampFile, 'utf8');
    const oldStamp = stampText.match(/stamp: "([0-9a-f]+)"/)[1];
    const newStamp = oldStamp.split('').reverse().join('');
    expect(await cachesOf()).toEqual([`deepore-build-${oldStamp}`]);
    fs.writeFileSync(stampFile, stampText.replace(oldStamp, newStamp));

    await page.evaluate(() => { window.oldPage = true; });
    await game.setVisibility('hidden');
    await game.setVisibility('visible');  // coming back looks for a new build
    await expect.poll(() => page.evaluate(async () => Boolean((await navigator.serviceWorker.getRegistration()).waiting)),
      { timeout: 20_000 }).toBe(true);
    expect(await page.evaluate(() => window.oldPage), 'no reload while the player is in the game').toBe(true);

    await game.setVisibility('hidden');  // the player leaves: the new build takes over
    await expect.poll(() => page.evaluate(() => window.oldPage === undefined).catch(() => false), { timeout: 20_000 })
      .toBe(true);
    await expect(page.locator('body')).toHaveAttribute('data-state', 'playing');
    await expect.poll(cachesOf).toEqual([`deepore-build-${newStamp}`]);
    await game.drive('scene mining');
    await game.waitForScene('mining');
    await expect(game.ui('Game.MetroText')).toHaveText('1m');
  } finally {
    site.stop();
  }
});
