// The numbers of the game's labels as the page presents them: grouped in the
// player's language, short where space is short (the inventory, the shop),
// times as m:ss; the game's own label texts stay as the game writes them.
'use strict';

const { test, expect, PANELS } = require('./fixtures');

const NBSP = '\u00a0';

// What the game is given, through the driver.
const VALUES = [
  'set Resource.Power 1234567.9',
  'set Resource.Metr 12345678',
  'set Resource.Stone[0] 123456789',
  'set Resource.Stone[1] 12345',
  'set Resource.Iron[0] 9999',
  'set ResourceValue.Money 1234567',
  'set Resource.PriceText[0] 2147483647',
];

// What each label's game text holds of those values, and what the page shows
// of it in each language: grouped ("number") or short ("compact"). German
// has no short form for thousands, so 12345 stays whole there rather than
// turning into a rounded 12.300; four digits stay as they are everywhere.
const SHOWN = [
  { ui: 'Game.PowerStatistics', game: '1234567.9', en: '1,234,567.9', de: '1.234.567,9', hi: '12,34,567.9', ja: '1,234,567.9' },
  { ui: 'Game.MetroText', game: '12345678m', en: '12,345,678m', de: '12.345.678m', hi: '1,23,45,678m', ja: '12,345,678m' },
  { ui: 'Game.ResourceShop[0]', game: '123456789', en: '123M', de: `123${NBSP}Mio.`, hi: `12.3${NBSP}क॰`, ja: '1.23億' },
  { ui: 'Game.ResourceOre[0]', game: '12345', en: '12.3K', de: '12.345', hi: `12.3${NBSP}हज़ार`, ja: '1.23万' },
  { ui: 'Game.ResourceShop[1]', game: '9999', en: '9999', de: '9999', hi: '9999', ja: '9999' },
  { ui: 'AutoCaveng.VillageMoneyText', game: '1234567', en: '1,234,567', de: '1.234.567', hi: '12,34,567', ja: '1,234,567' },
  { ui: 'ShopHelper.PriceText[0]', game: '2147483647', en: '2.15B', de: `2,15${NBSP}Mrd.`, hi: `2.15${NBSP}अ॰`, ja: '21.5億' },
];

// How the game is put into each language: German by the settings screen's
// carousel, as a player does; the others by the game's own language switch.
const LANGUAGES = [
  { lang: 'en', to: async () => {} },
  { lang: 'de', to: async (game) => game.switchToGerman() },
  { lang: 'hi', to: async (game) => game.drive('press SettingsSample.SwichLanguage hi_IN') },
  { lang: 'ja', to: async (game) => game.drive('press SettingsSample.SwichLanguage ja_JP') },
];

for (const { lang, to } of LANGUAGES) {
  test(`large numbers are grouped and shortened in ${lang}, and the game's texts stay as written`, async ({ game, page }) => {
    await game.playToMining();
    // The labels of the inventory, the shop and the auto-miners are built as
    // their panels first open: each is opened once, so that they are there.
    for (const { panel, open, close } of PANELS) {
      await game.control(...open).click();
      await expect(game.ui(panel)).toBeVisible();
      await game.control(...close).click();
      await expect(game.ui(panel)).toBeHidden();
    }
    // Given before the language changes: the page presents the same game
    // texts again in the new language.
    for (const line of VALUES) await game.drive(line);
    await expect(game.ui('Game.MetroText')).toHaveText(SHOWN[1].en);
    await to(game);
    await expect(page.locator('html')).toHaveAttribute('lang', lang);
    // The game may set a label's text in the new language a frame after the
    // page took it on: the game's text and the page's are read together
    // until they agree.
    for (const { ui, game: written, [lang]: shown } of SHOWN) {
      await expect(async () => {
        const { text } = await game.drive(`get ${ui}`);
        expect(text, ui).toContain(written);
        await expect(game.ui(ui), ui).toHaveText(text.replace(written, shown), { timeout: 1000 });
      }).toPass();
    }
    await game.shot(`numbers-${lang}`);
  });
}

// The smelter's time left comes as a count of seconds ("58", "00"); the
// page shows it as a clock.
const SMELT_TIMES = [
  { seconds: 58, game: '58', shown: '0:58' },
  { seconds: 5, game: '05', shown: '0:05' },
  { seconds: 125, game: '125', shown: '2:05' },
  { seconds: 3600, game: '3600', shown: '1:00:00' },
  { seconds: 3723, game: '3723', shown: '1:02:03' },
  { seconds: 0, game: '00', shown: '0:00' },
];

test('the smelter\'s time left shows as m:ss or h:mm:ss', async ({ game }) => {
  await game.playToMining();
  await game.control('Game.GoMelt').click();
  await expect(game.ui('Transition.MeltDown')).toBeVisible();
  for (const { seconds, game: written, shown } of SMELT_TIMES) {
    await game.drive(`set SampleData.Seconds ${seconds}`);
    await expect(game.ui('MeltDown.Timers'), written).toHaveText(shown);
    await game.shot(`smelt-time-${seconds}s`);
    expect((await game.drive('get MeltDown.Timers')).text).toBe(written);
  }
});

// A countdown that runs: the page and the game are read in one look, between
// two frames, so that both show the same second.
async function countdownShown(game, page, ui) {
  const [{ shown, game: text }] = await game.labelsShown([ui], page);
  return { game: text, page: shown };
}

test('the tap bonus and the perk boost count down as 0:ss', async ({ game, page }) => {
  await game.playToMining({ signIn: true, consent: true });
  await game.control('Bonuses.GetBonus').click();
  await expect(game.service('video')).toHaveCount(0, { timeout: 15_000 });
  await expect(game.ui('Bonuses.TimerBonuses')).toBeVisible();
  // The boost's countdown runs without a perk owned; its icons stay hidden.
  await game.drive('press-control PerkBonusButton');
  await expect.poll(async () => (await game.drive('get UsingPerk.TextTimer')).active).toBe(true);
  await game.shot('countdowns');
  for (const ui of ['Bonuses.TimerText', 'UsingPerk.TimerText']) {
    const { game: written, page: shown } = await countdownShown(game, page, ui);
    expect(written, ui).toMatch(/^[0-5]\d$/);
    expect(shown, ui).toBe(`0:${written}`);
  }
});

// The presentation rules on texts the game could write, in the browser's own
// number formats: only numbers change, never tags, words or dotted runs.
const TEXTS = [
  { text: '<color=#ff0000>123456</color> left', show: 'number', shown: '<color=#ff0000>123,456</color> left' },
  { text: 'x12345 ru_RU v1.2.3', show: 'number', shown: 'x12345 ru_RU v1.2.3' },
  { text: 'Stone: 5, Iron: 123456.', show: 'number', shown: 'Stone: 5, Iron: 123,456.' },
  { text: '80/100 12345/67890', show: 'number', shown: '80/100 12,345/67,890' },
  { text: '0.125 and 5.0', show: 'number', shown: '0.13 and 5.0' },
  { text: '1E+15 and 1.5E-05', show: 'number', shown: '1E15 and 1.5E-5' },
  { text: '1.79769313486231E+308', show: 'compact', shown: '1.8E308' },
  { text: 'Infinity NaN', show: 'number', shown: 'Infinity NaN' },
  { text: '+2147483647', show: 'compact', shown: '+2.15B' },
  { text: '-1234567', show: 'compact', shown: '-1.23M' },
  { text: '999999', show: 'compact', shown: '1M' },
  { text: '00', show: 'time', shown: '0:00' },
  { text: '86400', show: 'time', shown: '24:00:00' },
  { text: 'NaN', show: 'time', shown: 'NaN' },
];

test('only the numbers of a text change, in the page\'s number formats', async ({ game, page }) => {
  await game.open();
  const shown = await page.evaluate((cases) => cases.map(({ text, show }) => window.DeepOrePage.presentText(text, show)), TEXTS);
  expect(shown).toEqual(TEXTS.map((c) => c.shown));
});

// The visible presented labels that do not fit: outside the screen's width,
// or wider than their own box.
async function overflowing(page) {
  return page.evaluate(() => {
    const out = [];
    for (const element of document.querySelectorAll('#game [data-show]')) {
      if (!element.checkVisibility()) continue;
      const box = element.getBoundingClientRect();
      const clipped = getComputedStyle(element).display !== 'inline' && element.scrollWidth > element.clientWidth + 1;
      if (box.left < 0 || box.right > window.innerWidth || clipped) out.push(`${element.dataset.ui} "${element.textContent}"`);
    }
    return out;
  });
}

const SCREENS = [
  { name: 'mining', open: [], close: [] },
  { name: 'inventory', open: ['Transition.GoToResource', '0'], close: ['Transition.GoToResource', '1'], panel: 'Transition.ResourcePanel' },
  { name: 'shop', open: ['Transition.GoToShop', '0'], close: ['Transition.GoToShop', '1'], panel: 'Transition.ShopPanel' },
];

for (const viewport of [{ width: 390, height: 844 }, { width: 360, height: 640 }]) {
  test(`large numbers fit the screens at ${viewport.width}x${viewport.height}, in English and German`, async ({ game, page }) => {
    await page.setViewportSize(viewport);
    await game.playToMining();
    for (const line of VALUES) await game.drive(line);
    // Ores at their most, the dearest picks, the hardest stone.
    for (const ore of ['Gold', 'Taffeite', 'RDiamond']) {
      await game.drive(`set Resource.${ore}[0] 2147483647`);
      await game.drive(`set Resource.${ore}[1] 987654321`);
    }
    for (const pick of [1, 12, 21]) {
      await game.drive(`set Resource.PriceText[${pick}] 2147483647`);
      await game.drive(`set Resource.UpgradeText[${pick}] +123456`);
    }
    await game.drive('set Stone.Hp 1999999999');
    for (const lang of ['en', 'de']) {
      if (lang === 'de') await game.switchToGerman();
      for (const { name, open, close, panel } of SCREENS) {
        if (panel) {
          await game.control(...open).click();
          await expect(game.ui(panel)).toBeVisible();
        }
        await expect(game.ui('Game.MetroText')).toHaveText(SHOWN[1][lang]);
        await game.shot(`${name}-${lang}-${viewport.width}x${viewport.height}`);
        expect(await overflowing(page), `${name} in ${lang}`).toEqual([]);
        if (panel) {
          await game.control(...close).click();
          await expect(game.ui(panel)).toBeHidden();
        }
      }
    }
  });
}
