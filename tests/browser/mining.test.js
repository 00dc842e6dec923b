// The mining screen played through the page: taps on the stone, the panels,
// buying a pick. Every check reads the page, and the game where the page must
// agree with it.
'use strict';

const { test, expect, PANELS } = require('./fixtures');

test.beforeEach(async ({ game }) => {
  await game.playToMining();
});

// Each crack stage's element shows exactly when the game shows the stage.
async function expectCracksFollow(game) {
  for (let stage = 0; stage < 4; ++stage) {
    const name = `Stone.Obj[0].Stones[${stage}]`;
    const { active } = await game.drive(`get ${name}`);
    await expect(game.ui(name)).toBeVisible({ visible: active });
  }
}

test('taps break stones, and the health bar, the crack stages and the depth follow', async ({ game, page }) => {
  const stone = page.locator('[data-tap="Stone"]');
  const crackSeen = new Set();
  for (let taps = 0; taps < 100; ++taps) {
    await stone.tap();
    if (taps % 25 === 24 && taps < 99) {
      await expect(game.ui('Game.Bar')).toHaveText(`${100 - taps - 1}/100`);
      expect((await game.drive('get Stone')).Hp).toBe(100 - taps - 1);
      await expectCracksFollow(game);
      for (let stage = 0; stage < 4; ++stage) {
        if (await game.ui(`Stone.Obj[0].Stones[${stage}]`).isVisible()) crackSeen.add(stage);
      }
      await game.shot(`after-${taps + 1}-taps`);
    }
  }
  expect(crackSeen.size, 'crack stages shown on the way').toBeGreaterThan(1);
  // The hundredth tap broke the first stone: a metre down, a new whole stone.
  await expect(game.ui('Game.MetroText')).toHaveText('1m');
  await expect(game.ui('Game.Bar')).toHaveText('100/100');
  await game.shot('first-stone-broken');
});


test('every panel opens from its control and closes again', async ({ game }) => {
  for (const { panel, open, close } of PANELS) {
    await expect(game.ui(panel), panel).toBeHidden();
    await game.control(...open).click();
    await expect(game.ui(panel), panel).toBeVisible();
    await game.shot(panel);
    await game.control(...close).click();
    await expect(game.ui(panel), panel).toBeHidden();
    await expect(game.ui('Transition.SamplePanel')).toBeVisible();
  }
});

test('a pick is bought with smelted ore and raises the tap power', async ({ game }) => {
  await game.drive('set Resource.Stone[1] 3');
  await game.control('Transition.GoToShop', '0').click();
  await expect(game.ui('Transition.ShopPanel')).toBeVisible();
  await game.control('ShopHelper.Buy', '0').click();
  await expect(game.ui('ShopHelper.BuyingPanel')).toBeVisible();
  await game.shot('pick-bought');
  const resource = await game.drive('get Resource');
  expect(resource.Stone[1]).toBe(2);
  expect(resource.Power).toBe(2);
  await expect(game.ui('Game.PowerStatistics')).toContainText('2.0');
});
