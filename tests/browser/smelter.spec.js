// The smelter played through the page: choose an ore, set the count, smelt,
// leave it while the ore smelts, and find the smelt complete on coming back.
'use strict';

const { test, expect } = require('./fixtures');

test('a smelt chosen on the smelter screen runs to completion', async ({ game }) => {
  await game.playToMining();
  await game.drive('set Resource.LvMelt 5');
  await game.drive('set Resource.Stone[0] 150');
  await game.control('Game.GoMelt').click();
  await expect(game.ui('Transition.MeltDown')).toBeVisible();
  await game.control('MeltDown.GoToChoicePanel', '0').click();
  await expect(game.ui('MeltDown.ChoicePanel')).toBeVisible();
  await game.control('MeltDown.ChoiceOre', '0').click();
  await expect(game.ui('MeltDown.Choices[0]')).toBeVisible();
  await game.shot('ore-chosen');
  await game.control('MeltDown.ChoiceImage').click();
  await game.control('MeltDown.GoToChoicePanel', '1').click();
  await expect(game.ui('MeltDown.ChoicePanel')).toBeHidden();
  await game.control('MeltDown.GoMeltChoice').click();
  await expect(game.ui('MeltDown.GoMelteng')).toBeVisible();
  for (let i = 0; i < 4; ++i) await game.control('MeltDown.PlusCount').click();
  // The count starts at one unit.
  await expect(game.ui('MeltDown.MeltCount')).toHaveText('5');
  await game.shot('smelt-dialog');
  await game.control('MeltDown.ProcessOn').click();
  await expect(game.ui('MeltDown.Timers')).toBeVisible();
  await game.control('MeltDown.BakcMeltChoice').click();
  await expect(game.ui('MeltDown.GoMelteng')).toBeHidden();
  expect((await game.drive('get Resource.Stone'))[0]).toBe(0);  // 5 units of 30 raw stone each
  await game.shot('smelting');
  // The smelt takes five minutes: the player leaves the smelter and the app
  // meanwhile, and comes back to it.
  expect(await game.drive('get SampleData.Seconds')).toBeGreaterThan(60);
  await game.control('Transition.GoToMeltDown', '1').click();
  await expect(game.ui('Transition.MeltDown')).toBeHidden();
  await game.drive('suspend');
  await game.drive('clock +600');
  await game.drive('resume');
  await game.control('Game.GoMelt').click();
  await expect(game.ui('MeltDown.CompleteMelted')).toBeVisible();
  await game.shot('smelt-complete');
  expect((await game.drive('get Resource.Stone'))[1]).toBe(5);
});
