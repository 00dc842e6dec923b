// The language files the page fetches as the game asks for them: a fetch
// that fails leaves the game in its language and playing, and the next
// switch fetches again; a game played in another language starts in it
// offline after a reload.
'use strict';

const fs = require('fs');
const path = require('path');
const { test, expect } = require('./fixtures');

const LANGUAGES = path.join(__dirname, '..', '..', 'data', 'Languages');
const textsOf = (file) => JSON.parse(fs.readFileSync(path.join(LANGUAGES, `${file}.json`), 'utf8'));
const ENGLISH = textsOf('en_US');
const GERMAN = textsOf('de_DE');
const JAPANESE = textsOf('ja_JP');

// The language keys the store holds, by decoded name.
async function languageKeys(game) {
  const store = await game.drive('store');
  return Object.fromEntries(Object.entries(store).filter(([name]) => name.endsWith('Language')));
}

// The game's log lines from now on, gathered across looks (each line is handed once).
function logReader(game) {
  const lines = [];
  return async () => {
    lines.push(...(await game.drive('log')));
    return lines;
  };
}

async function shownInEnglish(game, page) {
  await expect(game.ui('English.UIText[0]')).toHaveText(ENGLISH.ChoiceScene[0]);
  await expect(game.ui('English.Img[1]')).toBeVisible();
  expect(await game.drive('get Russian.Lang.SampleText[0]')).toBe(ENGLISH.SampleText[0]);
  expect(await languageKeys(game)).toEqual({ EnglishLanguage: 'en_US' });
  await expect(page.locator('html')).toHaveAttribute('lang', 'en');
}

const FAILURES = [
  { how: 'the server answers 404', fail: (route) => route.fulfill({ status: 404, body: 'not here' }) },
  { how: 'the network is down', fail: (route) => route.abort('internetdisconnected') },
];

// On a first visit no service worker answers the page yet: the routes reach
// its fetches.
test.describe('a language file that cannot be fetched', () => {
  for (const { how, fail } of FAILURES) {
    test(`keeps the language shown when ${how}, and the next switch fetches again`, async ({ game, page }) => {
      await game.open();
      await game.waitForScene('first');
      await shownInEnglish(game, page);
      const log = logReader(game);
      await log();

      await page.route('**/data/Languages/de_DE.json', fail);
      // The failed request, and the line the browser writes of it (which names no file).
      game.expectProblem(/^(HTTP 404|request failed): \S*\/data\/Languages\/de_DE\.json/);
      game.expectProblem(/^console error: Failed to load resource/);
      await game.ui('English.ButtonNext[1]').click();
      await expect.poll(log).toContainEqual(expect.stringContaining('Languages/de_DE.json is missing or cannot be read; the current texts stay'));
      await shownInEnglish(game, page);
      await expect(page.locator('body')).toHaveAttribute('data-state', 'playing');
      await game.shot('still-english');

      await page.unroute('**/data/Languages/de_DE.json');
      await game.ui('English.ButtonNext[1]').click();
      await expect(game.ui('English.UIText[0]')).toHaveText(GERMAN.ChoiceScene[0]);
      await expect(page.locator('html')).toHaveAttribute('lang', 'de');
      expect(await languageKeys(game)).toEqual({ GermanyLanguage: 'de_DE' });
    });
  }
});

test('a game played in Japanese starts in Japanese offline after a reload', async ({ game, page }) => {
  await game.open();
  await game.waitForScene('first');
  await shownInEnglish(game, page);
  await game.drive('press Russian.SwichButton ja_JP');
  await expect(game.ui('English.UIText[0]')).toHaveText(JAPANESE.ChoiceScene[0]);
  // The worker is active once this build is cached whole.
  await page.evaluate(() => navigator.serviceWorker.ready);

  await page.context().setOffline(true);
  await page.reload();
  await expect(page.locator('body')).toHaveAttribute('data-state', 'playing');
  await game.waitForScene('first');
  await expect(game.ui('English.UIText[0]')).toHaveText(JAPANESE.ChoiceScene[0]);
  await expect(page.locator('html')).toHaveAttribute('lang', 'ja');
  expect(await game.drive('get Russian.Lang.SampleText[0]')).toBe(JAPANESE.SampleText[0]);
  await game.shot('offline-japanese');
});
