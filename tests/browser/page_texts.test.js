// The page's own texts of a language other than English arrive from
// texts/<file name>.json: until they are here the page speaks what it spoke,
// and once they are, every caption and name it gives follows at once; a
// device's language is asked for as the page starts, before the game asks.
'use strict';

const fs = require('fs');
const path = require('path');
const { test, expect } = require('./fixtures');

const ROOT = path.join(__dirname, '..', '..');
const GERMAN = JSON.parse(fs.readFileSync(path.join(ROOT, 'web', 'texts', 'de_DE.json'), 'utf8'));
const GAME_GERMAN = JSON.parse(fs.readFileSync(path.join(ROOT, 'data', 'Languages', 'de_DE.json'), 'utf8'));
const SETTINGS_TITLE = 27;  // SampleText entry of the settings panel's title

// The names the page gives the carousel's arrows and the mute button, and the
// language it says it speaks.
async function pageSays(page) {
  return page.evaluate(() => ({
    lang: document.documentElement.lang,
    next: document.querySelector('[data-ui="SettingsSample.ButtonNext[2]"]').getAttribute('aria-label'),
    mute: document.querySelector('#sound-mute').getAttribute('aria-label'),
  }));
}

test('the page speaks German once its texts are here, the game\'s labels meanwhile German already', async ({ game, page }) => {
  await game.playToMining();
  await game.control('Game.Settings').click();
  await expect(game.ui('Game.SettingsPanel')).toBeVisible();
  // The German texts are held on their way until the test lets them through.
  const held = new Promise((arrived) => page.route('**/texts/de_DE.json', arrived));
  await game.ui('SettingsSample.ButtonNext[1]').click();
  const route = await held;
  await expect(game.ui('SettingsSample.UIText[0]')).toHaveText(GAME_GERMAN.SampleText[SETTINGS_TITLE]);
  expect(await pageSays(page)).toEqual({ lang: 'en', next: 'Next language', mute: 'Mute' });
  await game.shot('german-game-english-page');

  await route.continue();
  await expect(page.locator('html')).toHaveAttribute('lang', 'de');
  expect(await pageSays(page)).toEqual({ lang: 'de', next: GERMAN.nextLanguage, mute: GERMAN.mute });
  await expect(page.locator('#sound-mute')).toHaveAccessibleName(GERMAN.mute);
  await game.shot('german-page');
});

test.describe('on a German device', () => {
  test.use({ locale: 'de-DE' });

  test('a new player\'s first screen speaks German, its texts asked for once, before the module', async ({ game, page }) => {
    const asked = [];
    page.on('request', (request) => {
      const file = new URL(request.url()).pathname;
      if (file.startsWith('/texts/') || file === '/deepore.wasm') asked.push(file);
    });
    await game.open();
    await game.waitForScene('first');
    await expect(page.locator('html')).toHaveAttribute('lang', 'de');
    await expect(game.ui('English.ButtonNext[2]')).toHaveAccessibleName(GERMAN.nextLanguage);
    await game.shot('first-screen-german');
    expect(asked).toEqual(['/texts/de_DE.json', '/deepore.wasm']);
  });
});
