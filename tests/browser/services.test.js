// The local service stand-ins' screens, played through the page: the
// rewarded video watched to the end or closed early, and the game service's
// achievements and leaderboard screens.
'use strict';

const { test, expect } = require('./fixtures');

test.beforeEach(async ({ game }) => {
  await game.playToMining({ signIn: true, consent: true });
});

async function money(game) {
  return (await game.drive('get ResourceValue')).Money;
}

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
  // Past the time the whole video would have taken: still nothing paid.
  await page.waitForTimeout(6000);
  expect(await money(game)).toBe(before);
  await expect(game.ui('AdsPurchase.Purchase')).toBeHidden();
  await game.shot('video-closed-early');
});

test('the settings screen opens the achievements and the leaderboard of the game service', async ({ game }) => {
  await game.control('Game.Settings').click();
  await expect(game.ui('Game.SettingsPanel')).toBeVisible();
  for (const [press, title] of [['SettingsSample.ShowAchivemants', 'Achievements'],
    ['SettingsSample.ShowLeaderboard', 'Depth leaderboard']]) {
    await game.control(press).click();
    const screen = game.service('records');
    await expect(screen.getByRole('heading')).toHaveText(title);
    await expect(screen.locator('li').first()).toBeVisible();
    await game.shot(title);
    await screen.getByRole('button', { name: 'Close' }).click();
    await expect(screen).toHaveCount(0);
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
