// Perks and timed bonuses played through the page: a perk bought with perk
// points, its boost of tap power used from its button with the countdown
// shown, and the tap bonus of a rewarded video.
'use strict';

const { test, expect } = require('./fixtures');

test('a pick perk bought on the perk panel boosts the tap power from its button', async ({ game }) => {
  await game.playToMining({ signIn: true, consent: true });
  await game.drive('set ResourceValue.Perk 2');
  await game.drive('set Resource.Power 100');
  await game.control('Game.PerkOn').click();
  await expect(game.ui('Game.PerkPanel')).toBeVisible();
  await game.control('PerkControler.PerkPick', '1').click();
  await expect(game.ui('PerkControler.ConfirnPanel')).toBeVisible();
  await game.shot('perk-confirm');
  await game.control('PerkControler.Buy').click();
  await expect(game.ui('PerkControler.BuyingPanel[0]')).toBeVisible();
  expect((await game.drive('get ResourceValue')).Perk).toBe(1);
  // The purchase closes the panel, back to the stone.
  await expect(game.ui('Transition.SamplePanel')).toBeVisible();
  await expect(game.ui('Game.PerkPanel')).toBeHidden();
  await expect(game.ui('PerkControler.ConfirnPanel')).toBeHidden();
  await game.shot('perk-bought');

  await expect(game.ui('UsingPerk.Perks')).toBeVisible();
  await game.control('UsingPerk.GetBonus').click();
  await expect(game.ui('UsingPerk.ButtonBonus')).toBeHidden();
  await expect(game.ui('UsingPerk.TimerText')).toHaveText(/\d/);
  expect((await game.drive('get Resource')).Power).toBeGreaterThan(100);
  await game.shot('perk-boost-running');
});

test('a rewarded video for the tap bonus doubles the tap power while its countdown runs', async ({ game }) => {
  await game.playToMining({ signIn: true, consent: true });
  const before = (await game.drive('get Resource')).Power;
  await game.control('Bonuses.GetBonus').click();
  await expect(game.service('video')).toBeVisible();
  await expect(game.service('video')).toHaveCount(0, { timeout: 15_000 });
  await expect.poll(async () => (await game.drive('get Resource')).Power).toBe(before * 2);
  await expect(game.ui('Bonuses.BonusButton')).toBeHidden();
  await game.shot('tap-bonus-running');
});
