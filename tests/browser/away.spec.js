// Time away through the page's own notices: the page hidden (the suspension),
// the wall clock an hour on, the page shown again (the resumption). The
// browser's clock is Playwright's, so the hour passes without waiting for it.
'use strict';

const { test, expect } = require('./fixtures');

test('an auto-miner bought before an hour away pays out on coming back', async ({ game, page }) => {
  await page.clock.install();
  await game.playToMining();
  await game.drive('set ResourceValue.Money 3000');
  await game.control('AutoCaveng.OpenAuto').click();
  await expect(game.ui('AutoCaveng.AutoPanel')).toBeVisible();
  await game.control('AutoCaveng.BuyAuto', '1').click();
  await expect(game.ui('AutoCaveng.On[0]')).toBeVisible();
  expect((await game.drive('get ResourceValue')).Money).toBe(500);
  await game.shot('auto-miner-bought');
  await game.ui('AutoCaveng.Buying').locator('[data-press="AutoCaveng.ExitError"]').click();
  await game.control('AutoCaveng.ExitAuto').click();
  await expect(game.ui('AutoCaveng.AutoPanel')).toBeHidden();
  const stoneBefore = (await game.drive('get Resource.Stone'))[0];

  await game.setVisibility('hidden');
  const hiddenAt = await page.evaluate(() => Date.now());
  await page.clock.setSystemTime(hiddenAt + 3600 * 1000);
  await game.setVisibility('visible');

  // The hour comes back as 60 mining cycles, one a frame, each digging a
  // quarter of a plain stone; the reward panel counts up what they dug.
  await expect(game.ui('Game.RewardPanel')).toBeVisible({ timeout: 20_000 });
  await expect(game.ui('Game.RewardStones[0]')).toHaveText('15');
  await game.shot('reward-after-an-hour');
  await game.control('Game.ExitReward').click();
  await expect(game.ui('Game.RewardPanel')).toBeHidden();
  expect((await game.drive('get Resource.Stone'))[0]).toBe(stoneBefore + 15);
});
