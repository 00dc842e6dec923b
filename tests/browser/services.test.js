// The local service stand-ins' screens, played through the page: the
// sign-in prompt and the consent dialog one after the other, each on its own
// card; "Not now" said as a choice, not a failure; the start screen and the
// top bar as they stand signed in and not; the leaderboard and achievements
// screens on two phones, in the player's language, and kept across a
// reload, or started afresh from a damaged record; the rewarded video
// watched to the end or closed early.
'use strict';

const fs = require('fs');
const path = require('path');
const { test, expect } = require('./fixtures');

const BOARD_KEY = 'deepore-service:game';
const PHONES = [{ width: 390, height: 844 }, { width: 360, height: 640 }];

async function money(game) {
  return (await game.drive('get ResourceValue')).Money;
}

// The first stone (plain Stone) broken with its 99 breaks counted before:
// the depth reaches `depth` and the Stone miner achievement unlocks.
async function breakToDepth(game, page, depth) {
  await game.drive(`set Resource.Metr ${depth - 1}`);
  await game.drive('set Resource.Stone[2] 99');
  await game.drive('set Stone.Hp 1');
  await page.locator('[data-tap="Stone"]').tap();
  await expect(game.ui('Game.MetroText')).toHaveText(`${depth}m`);
}

// Opens a records screen from the top bar's button named `name`.
async function openRecords(game, page, name) {
  await page.locator('.hud').getByRole('button', { name, exact: true }).click();
  const screen = game.service('records');
  await expect(screen).toBeVisible();
  return screen;
}

async function closeRecords(game) {
  const screen = game.service('records');
  await screen.getByRole('button', { name: 'Close' }).click();
  await expect(screen).toHaveCount(0);
}

// The screen's card, its title, its close button and its text boxes, measured.
async function recordsLayout(screen) {
  return screen.evaluate((section) => {
    const box = (e) => e.getBoundingClientRect().toJSON();
    const card = section.querySelector('.service-card');
    const texts = Array.from(card.querySelectorAll('h2, th, td, .achievement-name, .achievement-about, .records-summary, .records-empty'));
    return {
      card: box(card),
      cardColour: getComputedStyle(card).backgroundColor,
      close: box(card.querySelector('.service-close')),
      texts: texts.map(box),
      shown: card.innerText,
    };
  });
}

// At least 44x44 CSS px (to a hundredth: layout rounds 2.75rem).
function expectTouchTarget(box) {
  expect(Math.round(box.width * 100) / 100).toBeGreaterThanOrEqual(44);
  expect(Math.round(box.height * 100) / 100).toBeGreaterThanOrEqual(44);
}

// A card fills the screen or sits centred with margins, its text inset from
// the screen's edges, its close button a full touch target.
function expectFramed(layout, viewport) {
  const { card, close, texts } = layout;
  const fills = card.width >= viewport.width - 1 && card.height >= viewport.height - 1;
  const centred = Math.abs(card.left - (viewport.width - card.right)) <= 1 && card.left >= 8 && card.top >= 8;
  expect(fills || centred, `card ${JSON.stringify(card)} in ${viewport.width}x${viewport.height}`).toBe(true);
  expect(layout.cardColour).toMatch(/^rgb\(/);  // opaque: no alpha
  expectTouchTarget(close);
  expect(close.right).toBeLessThanOrEqual(viewport.width);
  expect(texts.length).toBeGreaterThan(1);
  for (const text of texts) {
    expect(text.left, 'text inset from the left edge').toBeGreaterThanOrEqual(12);
    expect(text.right, 'text inset from the right edge').toBeLessThanOrEqual(viewport.width - 12);
  }
}

// ---------------------------------------------------------------- the questions before play

test.describe('before play', () => {
  // Records, in the page, every moment a question of the services was shown
  // while another screen of them or the sign-in's result panel was too.
  async function watchOverlaps(page) {
    await page.evaluate(() => {
      window.overlaps = [];
      const look = () => {
        const shown = window.deepore.serviceScreens();
        const result = document.querySelector('[data-ui="GoogleServices.Checker"]');
        const resultShown = result !== null && !result.hidden;
        if (shown.length > 1 || (shown.length === 1 && resultShown)) window.overlaps.push(shown.join('+') + (resultShown ? '+result' : ''));
      };
      new MutationObserver(look).observe(document.body, { subtree: true, childList: true, attributes: true, attributeFilter: ['hidden'] });
    });
  }

  async function toStartScreen(game, page) {
    await game.open();
    await game.waitForScene('first');
    await game.control('Decay.NextLevel', '1').click();
    await game.waitForScene('start');
    await watchOverlaps(page);
  }

  test('the sign-in prompt, its result, then the consent dialog: one at a time, each an opaque card', async ({ game, page }) => {
    await toStartScreen(game, page);
    const prompt = game.service('signIn');
    await expect(prompt).toBeVisible();
    await expect(game.service('consent')).toHaveCount(0);
    const look = await prompt.evaluate((section) => ({
      scrim: section.getBoundingClientRect().toJSON(),
      card: getComputedStyle(section.querySelector('.service-card')).backgroundColor,
    }));
    expect(look.scrim).toMatchObject({ x: 0, y: 0, width: 390, height: 844 });
    expect(look.card).toMatch(/^rgb\(/);
    await prompt.getByRole('button', { name: 'Sign in' }).click();

    const result = game.ui('GoogleServices.Checker');
    await expect(result).toBeVisible();
    await expect(result.getByRole('heading')).toHaveText('Signed in');
    await game.shot('sign-in-result');
    await expect(game.service('consent')).toBeVisible();
    await expect(result).toBeHidden();
    await game.shot('consent-after-result');
    await game.service('consent').getByRole('button', { name: 'Agree' }).click();
    await expect(game.ui('StartScripts.Training')).toBeVisible();
    expect(await page.evaluate(() => window.overlaps)).toEqual([]);
  });

  test('"Not now" is the player\'s choice: said in neutral words, never as a failed sign-in', async ({ game, page }) => {
    await toStartScreen(game, page);
    await game.service('signIn').getByRole('button', { name: 'Not now' }).click();
    const result = game.ui('GoogleServices.Checker');
    await expect(result).toBeVisible();
    await expect(result.getByRole('heading', { name: 'Not signed in' })).toBeVisible();
    await expect(result.getByText('Your progress is saved on this device.')).toBeVisible();
    await expect(page.getByText('Sign-in failed')).toBeHidden();
    await expect(page.getByText('Tap Sign in to try again', { exact: false })).toBeHidden();
    await game.shot('not-now-result');
    await game.service('consent').getByRole('button', { name: 'No, thanks' }).click();
    expect(await page.evaluate(() => window.overlaps)).toEqual([]);

    // The start screen as it stands: not signed in, the sign-in button, and
    // the board's and the achievements' buttons masked.
    await game.control('StartScripts.No').click();
    await expect(page.locator('.account').getByText('Not signed in')).toBeVisible();
    await expect(game.control('GoogleServices.SingnClick')).toBeVisible();
    await expect(game.ui('GoogleServices.Mask1')).toBeVisible();
    await expect(game.ui('GoogleServices.Mask2')).toBeVisible();
    await game.shot('start-signed-out');
  });
});

test('signed in, the start screen says so and offers the board and the achievements', async ({ game, page }) => {
  await game.playToMining({ signIn: true, consent: true });
  await game.control('Game.GoNextScene').click();
  await game.waitForScene('start');
  // Every visit signs in again (silently now) and shows the result a moment.
  await expect(game.ui('GoogleServices.Checker')).toBeHidden();
  const account = page.locator('.account');
  await expect(account.getByText('Signed in', { exact: true })).toBeVisible();
  await expect(game.control('GoogleServices.SingnClick')).toBeHidden();
  await expect(account.getByText('Not signed in')).toBeHidden();
  for (const [name, mask] of [['Depth leaderboard', 'GoogleServices.Mask1'], ['Achievements', 'GoogleServices.Mask2']]) {
    const control = account.getByRole('button', { name });
    await expect(control).toBeVisible();
    expectTouchTarget(await control.boundingBox());
    await expect(game.ui(mask)).toBeHidden();
  }
  await game.shot('start-signed-in');
  await account.getByRole('button', { name: 'Achievements' }).click();
  await expect(game.service('records').getByRole('heading')).toHaveText('Achievements');
  await closeRecords(game);
});

test('the top bar\'s service buttons have names and full touch targets, masked while not signed in', async ({ game, page }) => {
  await game.playToMining();
  for (const [name, mask] of [['Depth leaderboard', 'Game.Mask1'], ['Achievements', 'Game.Mask2']]) {
    const control = page.locator('.hud').getByRole('button', { name, exact: true });
    expectTouchTarget(await control.boundingBox());
    await expect(game.ui(mask)).toBeVisible();
  }
  await expect(game.ui('Game.DontConnected')).toHaveText('Not signed in');
  await game.shot('top-bar-signed-out');
});

// ---------------------------------------------------------------- the records screens

for (const viewport of PHONES) {
  test.describe(`at ${viewport.width}x${viewport.height}`, () => {
    test.use({ viewport });

    test('the leaderboard and the achievements are framed screens with names, not ids', async ({ game, page }) => {
      await game.playToMining({ signIn: true, consent: true });
      await breakToDepth(game, page, 42);
      const size = `${viewport.width}x${viewport.height}`;

      let screen = await openRecords(game, page, 'Depth leaderboard');
      let layout = await recordsLayout(screen);
      expectFramed(layout, viewport);
      expect(layout.shown).not.toContain('deepore.');
      await expect(screen.getByRole('heading')).toHaveText('Depth leaderboard');
      await expect(screen.getByRole('columnheader')).toHaveText(['Rank', 'Player', 'Depth']);
      const own = screen.locator('tr[aria-current="true"]');
      await expect(own.getByRole('cell')).toHaveText(['1', 'You', '42 m']);
      await game.shot(`leaderboard-${size}`);
      await closeRecords(game);

      screen = await openRecords(game, page, 'Achievements');
      layout = await recordsLayout(screen);
      expectFramed(layout, viewport);
      expect(layout.shown).not.toContain('deepore.');
      await expect(screen.getByRole('heading')).toHaveText('Achievements');
      await expect(screen.locator('.records-summary')).toHaveText('1 of 14 unlocked');
      await expect(screen.locator('.achievement')).toHaveCount(14);
      const unlocked = screen.locator('.achievement.is-unlocked');
      await expect(unlocked.locator('.achievement-name')).toHaveText(['Stone miner']);
      await expect(unlocked.locator('.achievement-about')).toHaveText(['Break 100 stones of Stone.']);
      await expect(unlocked.locator('.achievement-state')).toHaveText(['Unlocked']);
      const locked = screen.locator('.achievement.is-locked');
      await expect(locked).toHaveCount(13);
      await expect(locked.locator('.achievement-state').first()).toHaveText('Locked');
      await expect(locked.locator('.achievement-name').last()).toHaveText('Red Diamond smelter');
      await game.shot(`achievements-${size}`);
      await page.keyboard.press('Escape');
      await expect(screen).toHaveCount(0);
    });

    test('the rewarded video covers the phone, its close button a full touch target', async ({ game }) => {
      await game.playToMining({ signIn: true, consent: true });
      await game.control('AdsPurchase.OnBonus').click();
      const video = game.service('video');
      await expect(video).toBeVisible();
      expect(await video.boundingBox()).toEqual({ x: 0, y: 0, ...viewport });
      expectTouchTarget(await video.getByRole('button', { name: 'Close' }).boundingBox());
      await game.shot(`video-${viewport.width}x${viewport.height}`);
      await video.getByRole('button', { name: 'Close' }).click();
      await expect(video).toHaveCount(0);
      await game.service('videoClosed').getByRole('button', { name: 'Close' }).click();
      await expect(game.service('videoClosed')).toHaveCount(0);
    });
  });
}

test('the achievements speak the player\'s language', async ({ game, page }) => {
  await game.playToMining();
  await game.switchToGerman();
  const screen = await openRecords(game, page, 'Erfolge');
  await expect(screen.getByRole('heading')).toHaveText('Erfolge');
  await expect(screen.locator('.achievement-name').first()).toHaveText('Bergmann: Stein');
  await expect(screen.locator('.achievement-state').first()).toHaveText('Gesperrt');
  await expect(screen.getByRole('button', { name: 'Schließen' })).toBeVisible();
  await game.shot('achievements-german');
});

test('the board and the achievements are kept across a reload, under a key of their own', async ({ game, page }) => {
  await game.playToMining({ signIn: true, consent: true });
  await breakToDepth(game, page, 7);
  const kept = await page.evaluate((key) => ({
    board: localStorage.getItem(key),
    keys: Object.keys(localStorage),
  }), BOARD_KEY);
  expect(JSON.parse(kept.board)).toEqual({
    version: 1,
    best: { 'deepore.leaderboard.depth': 7 },
    unlocked: ['deepore.achievement.stone_lover'],
  });
  // The game's own entries are "deepore:..." and read by that prefix alone.
  expect(BOARD_KEY.startsWith('deepore:')).toBe(false);

  await page.reload();
  await game.comeBackToMining({ asked: [] });
  let screen = await openRecords(game, page, 'Depth leaderboard');
  await expect(screen.locator('tr[aria-current="true"] .board-depth')).toHaveText('7 m');
  await closeRecords(game);
  screen = await openRecords(game, page, 'Achievements');
  await expect(screen.locator('.achievement.is-unlocked .achievement-name')).toHaveText(['Stone miner']);
  await game.shot('achievements-after-reload');
});

test('a damaged board starts empty, says so in the log, is kept aside, and the game plays on', async ({ game, page }) => {
  await page.addInitScript((key) => {
    if (!sessionStorage.getItem('damaged')) localStorage.setItem(key, '{"version":1,"best":{"deepore.leaderboard.depth":"deep"');
    sessionStorage.setItem('damaged', 'yes');
  }, BOARD_KEY);
  await game.playToMining({ signIn: true, consent: true });
  const log = await page.evaluate(() => window.deepore.gameLog());
  expect(log.some((line) => line.includes('cannot be read') && line.includes(BOARD_KEY) && line.includes('the board starts empty'))).toBe(true);
  const screen = await openRecords(game, page, 'Depth leaderboard');
  await expect(screen.getByText('Nothing yet.')).toBeVisible();
  await closeRecords(game);
  await breakToDepth(game, page, 3);
  const kept = await page.evaluate((key) => [localStorage.getItem(key), localStorage.getItem(key + ':unreadable')], BOARD_KEY);
  expect(JSON.parse(kept[0]).best).toEqual({ 'deepore.leaderboard.depth': 3 });
  expect(kept[1]).toBe('{"version":1,"best":{"deepore.leaderboard.depth":"deep"');
});

test('every identifier the game reports has a name on the service\'s screens', () => {
  // The identifiers are the service's, copied to the game's settings: the
  // register in services.js must hold every one the settings hold.
  const settings = JSON.parse(fs.readFileSync(path.join(__dirname, '..', '..', 'data', 'settings.json'), 'utf8'));
  const script = fs.readFileSync(path.join(__dirname, '..', '..', 'web', 'services.js'), 'utf8');
  const ids = [settings.services.leaderboard, ...Object.values(settings.services.achievements)];
  expect(ids).toHaveLength(15);
  for (const id of ids) expect(script, id).toContain(`'${id}'`);
});

// ---------------------------------------------------------------- signed in: the video, the settings' buttons, a visit again

test.describe('signed in and consented', () => {
  test.beforeEach(async ({ game }) => {
    await game.playToMining({ signIn: true, consent: true });
  });

  test('a rewarded video watched to the end pays 100 money', async ({ game }) => {
    const before = await money(game);
    await game.control('AdsPurchase.OnBonus').click();
    const video = game.service('video');
    await expect(video).toBeVisible();
    await expect(video.locator('.video-left')).toHaveText(/Reward in \d s/);
    await game.shot('rewarded-video');
    await expect(video).toHaveCount(0, { timeout: 15_000 });
    await expect(game.ui('AdsPurchase.Purchase')).toBeVisible();
    await game.shot('video-reward');
    expect(await money(game)).toBe(before + 100);
    await game.control('MoneyBonusCloser.Close').click();
    await expect(game.ui('AdsPurchase.Purchase')).toBeHidden();
  });

  test('a rewarded video closed early pays nothing', async ({ game, page }) => {
    const before = await money(game);
    await game.control('AdsPurchase.OnBonus').click();
    const video = game.service('video');
    await expect(video).toBeVisible();
    await video.getByRole('button', { name: 'Close' }).click();
    await expect(video).toHaveCount(0);
    // The player is told why nothing came.
    const told = game.service('videoClosed');
    await expect(told.getByRole('heading')).toHaveText('Video closed early');
    await expect(told).toContainText('The reward comes only for a video watched to the end.');
    await game.shot('video-closed-early');
    await told.getByRole('button', { name: 'Close' }).click();
    await expect(told).toHaveCount(0);
    // Past the time the whole video would have taken: still nothing paid.
    await page.waitForTimeout(6000);
    expect(await money(game)).toBe(before);
    await expect(game.ui('AdsPurchase.Purchase')).toBeHidden();
  });

  test('the settings screen opens the achievements and the leaderboard of the game service', async ({ game }) => {
    await game.control('Game.Settings').click();
    await expect(game.ui('Game.SettingsPanel')).toBeVisible();
    for (const [press, title] of [['SettingsSample.ShowAchivemants', 'Achievements'],
      ['SettingsSample.ShowLeaderboard', 'Depth leaderboard']]) {
      await game.ui('Game.SettingsPanel').locator(`[data-press="${press}"]`).click();
      const screen = game.service('records');
      await expect(screen.getByRole('heading')).toHaveText(title);
      await closeRecords(game);
    }
    expect((await game.drive('services')).screens).toEqual(['achievements', 'leaderboards']);
  });

  test('the services remember the player: back on the page, no sign-in prompt and no consent dialog', async ({ game, page }) => {
    await page.reload();
    await game.comeBackToMining({ asked: [] });
    const services = await game.drive('services');
    expect(services.gameService.signedIn).toBe(true);
    await expect(game.ui('Game.Connected')).toBeVisible();
    await game.shot('mining-signed-in-again');
  });
});
