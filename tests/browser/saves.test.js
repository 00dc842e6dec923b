// What the browser keeps: the game's state across a reload and across writes
// the browser refuses, and the game in one tab at a time (a second tab is
// refused, says so in the player's language, and can take the game over with
// its state).
'use strict';

const { test, expect } = require('./fixtures');

async function breakStone(game, page = game.page) {
  await game.drive('set Stone.Hp 1', page);
  await page.locator('[data-tap="Stone"]').tap();
}

// What a player would miss if it were lost: depth, stock, money, tap power.
async function progress(game, page = game.page) {
  const resource = await game.drive('get Resource', page);
  const values = await game.drive('get ResourceValue', page);
  return { depth: resource.Metr, stone: resource.Stone, money: values.Money, power: resource.Power };
}

test('a reload keeps the depth, the stock, the money and the picks', async ({ game, page }) => {
  await game.playToMining();
  for (const depth of ['1m', '2m', '3m']) {
    await breakStone(game);
    await expect(game.ui('Game.MetroText')).toHaveText(depth);
  }
  // A pick bought with smelted stone, and money from elsewhere.
  await game.drive('set Resource.Stone[1] 50');
  await game.control('Transition.GoToShop', '0').click();
  await game.control('ShopHelper.Buy', '0').click();
  const bought = game.ui('ShopHelper.BuyingPanel');
  await bought.locator('[data-press="ShopHelper.ExitError"]').click();
  await expect(bought).toBeHidden();
  await game.control('Transition.GoToShop', '1').click();
  await game.drive('set ResourceValue.Money 250');
  const before = await progress(game);
  expect(before.depth).toBe(3);
  expect(before.power).toBeGreaterThan(1);

  await page.reload();
  await game.comeBackToMining();
  expect(await progress(game)).toEqual(before);
  await expect(game.ui('Game.MetroText')).toHaveText('3m');
  await game.shot('mining-after-reload');
});

// The game's records in localStorage (the page's own keys left out).
async function storedGame(page) {
  return page.evaluate(() => Object.fromEntries(Object.entries(localStorage).filter(([key]) => key.startsWith('deepore:'))));
}

test('a write the browser refuses keeps the saved game, and the game goes on', async ({ game, page }) => {
  const warnings = [];
  page.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
  await game.playToMining();
  await breakStone(game);
  await expect(game.ui('Game.MetroText')).toHaveText('1m');
  await game.setVisibility('hidden');  // the suspension saves
  await game.setVisibility('visible');
  const saved = await storedGame(page);

  // The storage is full: every write fails, as with a quota or private mode.
  await page.evaluate(() => {
    window.realSetItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };
  });
  for (const depth of ['2m', '3m']) {
    await breakStone(game);
    await expect(game.ui('Game.MetroText')).toHaveText(depth);
  }
  await game.setVisibility('hidden');
  await game.setVisibility('visible');
  expect(await storedGame(page)).toEqual(saved);
  expect(warnings.some((text) => text.includes('refused a write (QuotaExceededError)'))).toBe(true);
  await breakStone(game);
  await expect(game.ui('Game.MetroText')).toHaveText('4m');

  // Space again: the next save holds everything, and a reload finds it.
  await page.evaluate(() => { Storage.prototype.setItem = window.realSetItem; });
  await game.setVisibility('hidden');
  await game.setVisibility('visible');
  await page.reload();
  await game.comeBackToMining();
  await expect(game.ui('Game.MetroText')).toHaveText('4m');
});

test('a second tab is refused in the current language and can take the game over', async ({ game, page, context }) => {
  await game.playToMining();
  await game.switchToGerman();  // the player plays in German
  await breakStone(game);
  await expect(game.ui('Game.MetroText')).toHaveText('1m');

  const second = await context.newPage();
  await second.goto('/');
  await expect(second.locator('body')).toHaveAttribute('data-state', 'elsewhere');
  const notice = second.locator('#tab-notice');
  await expect(notice).toBeVisible();
  await expect(notice.locator('p')).toHaveText('Deep Ore ist in einem anderen Tab geöffnet.');
  expect(await second.evaluate(() => window.deepore.running())).toBe(false);
  expect(await page.evaluate(() => window.deepore.running())).toBe(true);
  await game.shot('second-tab-refused', second);

  // Taking over: the first tab saves and stops, the second plays on from there.
  await notice.getByRole('button', { name: 'Hier spielen' }).click();
  await game.comeBackToMining({}, second);
  expect(await second.evaluate(() => window.deepore.running())).toBe(true);
  expect(await page.evaluate(() => window.deepore.running())).toBe(false);
  await expect(page.locator('#tab-notice p')).toHaveText('Deep Ore wird jetzt in einem anderen Tab gespielt.');
  await expect(game.ui('Game.MetroText', second)).toHaveText('1m');
  await game.shot('first-tab-taken-over');
  await game.shot('second-tab-playing', second);
});
