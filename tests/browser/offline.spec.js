// Offline play and sound settings: after one visit the game starts and plays
// with the network off, in every language; the mute choice of the settings
// panel survives a reload and silences the breaks' sound and vibration.
'use strict';

const fs = require('fs');
const path = require('path');
const { test, expect } = require('./fixtures');

const LANGUAGES = path.join(__dirname, '..', '..', 'data', 'Languages');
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
