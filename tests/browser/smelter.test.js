// The smelter played through the page: choose an ore, set the count, smelt,
// leave it while the ore smelts, and find the smelt complete on coming back.
'use strict';

const { test, expect } = require('./fixtures');

test('a smelt chosen on the smelter screen runs to completion', async ({ game }) => {
  await game.playToMining();
  await game.startSmelt(5, { shots: true });  // 5 batches of 30 raw stone each
  // The smelt takes five minutes: the player leaves the smelter and the app
  // meanwhile, and comes back to it.
  expect(await game.drive('get SampleData.Seconds')).toBeGreaterThan(60);
  await game.drive('suspend');
  await game.drive('clock +600');
  await game.drive('resume');
  // The welcome back tells it first.
  await expect(game.ui('AwayReport.SmeltText')).toHaveText('Your smelt is done! Collect it at the smelter.');
  await game.control('AwayReport.Close').click();
  await expect(game.ui('AwayReport.Panel')).toBeHidden();
  await game.control('Game.GoMelt').click();
  await expect(game.ui('MeltDown.CompleteMelted')).toBeVisible();
  await game.shot('smelt-complete');
  expect((await game.drive('get Resource.Stone'))[1]).toBe(5);
});
