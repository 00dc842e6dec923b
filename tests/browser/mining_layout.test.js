// The mining screen as it sits on a phone: the whole screen in sight on a
// small phone without scrolling, the stone kept in place when the new-ore
// badges come, a break's shards never widening the page, the inventory's
// headings and ore names, the shop's price with what the player holds, and
// the perk tree's nodes not yet for sale drawn dark.
'use strict';

const { test, expect, PANELS } = require('./fixtures');

// What the document scrolls by, and the screen's size.
async function extent(page) {
  return page.evaluate(() => ({
    width: document.scrollingElement.scrollWidth,
    height: document.scrollingElement.scrollHeight,
    viewWidth: innerWidth,
    viewHeight: innerHeight,
  }));
}

// The shown controls of the mining screen's main panel that reach past the
// screen's edges (a description of each).
async function controlsCutOff(page) {
  return page.evaluate(() => Array.from(document.querySelectorAll('[data-ui="Transition.SamplePanel"] :is(button, [data-tap])'))
    .filter((control) => control.checkVisibility())
    .filter((control) => {
      const box = control.getBoundingClientRect();
      return box.left < 0 || box.top < 0 || box.right > innerWidth + 0.5 || box.bottom > innerHeight + 0.5;
    })
    .map((control) => `${control.dataset.press || control.dataset.tap} ${control.dataset.arg || ''}`.trim()));
}

async function breakStone(game, page) {
  await game.drive('set Stone.Hp 1');
  await page.locator('[data-tap="Stone"]').tap();
}

for (const viewport of [{ width: 360, height: 640 }, { width: 390, height: 844 }]) {
  test.describe(`at ${viewport.width}x${viewport.height}`, () => {
    test.use({ viewport });

    test('the mining screen is whole without scrolling, and the badges leave the stone where it is', async ({ game, page }) => {
      await game.playToMining();
      expect(await extent(page)).toEqual({ width: viewport.width, height: viewport.height, viewWidth: viewport.width, viewHeight: viewport.height });
      expect(await controlsCutOff(page)).toEqual([]);
      const before = await page.locator('.stone').boundingBox();

      await breakStone(game, page);
      await expect(game.ui('Game.Notification')).toBeVisible();
      await expect(game.ui('Game.MetroText')).toHaveText('1m');
      expect(await page.locator('.stone').boundingBox()).toEqual(before);
      expect(await extent(page)).toEqual({ width: viewport.width, height: viewport.height, viewWidth: viewport.width, viewHeight: viewport.height });
      expect(await controlsCutOff(page)).toEqual([]);
      await game.shot('badges-shown');

      // Each panel scrolls within itself: the page never does.
      for (const { panel, open, close } of PANELS) {
        await game.control(...open).click();
        await expect(game.ui(panel)).toBeVisible();
        const { width, height } = await extent(page);
        expect({ panel, width, height }).toEqual({ panel, width: viewport.width, height: viewport.height });
        await game.control(...close).click();
        await expect(game.ui(panel)).toBeHidden();
      }
    });
  });
}

test('a break\'s shards never widen the page, and a rank-up shown during them is centred', async ({ game, page }) => {
  await game.playToMining();
  // A stone's experience (0.25) short of level 2: the break opens the rank-up.
  await game.drive('set ResourceValue.Xp 99.9');
  // The widest the page gets while the shards fly, read on every frame.
  await page.evaluate(() => {
    window.widest = 0;
    const look = () => {
      window.widest = Math.max(window.widest, document.scrollingElement.scrollWidth, document.documentElement.getBoundingClientRect().width);
      requestAnimationFrame(look);
    };
    look();
  });
  await breakStone(game, page);
  await expect(game.ui('Game.RanksUpPanel')).toBeVisible();
  await page.waitForTimeout(700);  // the burst runs 0.5 s: its whole flight is read
  expect(await page.evaluate(() => window.widest)).toBeLessThanOrEqual(390);
  const dialog = await game.ui('Game.RanksUpPanel').boundingBox();
  expect(dialog.x).toBeGreaterThanOrEqual(0);
  expect(dialog.x + dialog.width).toBeLessThanOrEqual(390);
  expect(Math.abs(dialog.x + dialog.width / 2 - 195)).toBeLessThan(2);
  await game.shot('rank-up-after-break');
});

test('the inventory names each ore under its own headings and dims what the player has none of', async ({ game, page }) => {
  await game.playToMining();
  await game.drive('set Resource.Stone[0] 12');
  await game.drive('set Resource.Iron[1] 3');
  await game.control('Transition.GoToResource', '0').click();
  const panel = game.ui('Transition.ResourcePanel');
  await expect(panel).toBeVisible();
  await expect(panel.locator('thead th')).toHaveText(['Ore', 'Raw', 'Smelted']);
  const rows = panel.locator('tbody tr');
  await expect(rows).toHaveCount(22);
  await expect(rows.nth(0).locator('th')).toHaveText('Stone');
  await expect(rows.nth(1).locator('th')).toHaveText('Iron');
  await expect(rows.nth(21).locator('th')).not.toHaveText('');
  const dimmed = (row) => rows.nth(row).locator('th .icon').evaluate((icon) => getComputedStyle(icon).filter !== 'none');
  // Held raw, held smelted, none at all.
  expect([await dimmed(0), await dimmed(1), await dimmed(2)]).toEqual([false, false, true]);
  await game.shot('inventory');

  // Captions follow the language.
  await game.control('Transition.GoToResource', '1').click();
  await expect(panel).toBeHidden();
  await game.switchToGerman();
  await game.control('Transition.GoToResource', '0').click();
  await expect(panel.locator('thead th')).toHaveText(['Erz', 'Roh', 'Geschmolzen']);
  await expect(rows.nth(1).locator('th')).toHaveText('Eisen');
  await game.shot('inventory-german');
});

test('a pick shows its price in its ore, what the player holds of it, and how often it was bought only once it was', async ({ game }) => {
  await game.playToMining();
  await game.drive('set Resource.Stone[1] 3');
  await game.control('Transition.GoToShop', '0').click();
  const row = game.ui('Transition.ShopPanel').locator('.pick-row').first();
  await expect(row.locator('.pick-have')).toContainText('You have');
  await expect(row.locator('.pick-have-count')).toHaveText('3');
  await expect(row.locator('.pick-price')).toHaveText('1');
  await expect(row.locator('.pick-price svg.art')).toHaveCount(1);
  await expect(row.locator('.pick-upgrade')).toBeHidden();
  await game.control('ShopHelper.Buy', '0').click();
  await expect(game.ui('ShopHelper.BuyingPanel')).toBeVisible();
  await game.ui('ShopHelper.BuyingPanel').locator('[data-press="ShopHelper.ExitError"]').click();
  await expect(row.locator('.pick-upgrade')).toHaveText('+1');
  await expect(row.locator('.pick-upgrade')).toBeVisible();
  await expect(row.locator('.pick-have-count')).toHaveText('2');
  await expect(row.locator('.pick-price')).toHaveText('2');
  await game.shot('shop-after-a-purchase');
});

test('the perk tree draws the levels not yet for sale dark, and a bought level\'s connector in the game\'s colour', async ({ game, page }) => {
  await game.playToMining();
  await game.drive('set ResourceValue.Perk 5');
  await game.control('Game.PerkOn').click();
  await expect(game.ui('Game.PerkPanel')).toBeVisible();
  const connector = (n) => game.ui(`PerkControler.Line[${n}]`).evaluate((line) => getComputedStyle(line).backgroundColor);
  // Untinted, a connector is the dark path ahead, not the game's white.
  expect(await connector(0)).toBe('rgb(59, 49, 40)');
  // Each slot not for sale shows its level as a dim node.
  const locked = await page.evaluate(() => Array.from(document.querySelectorAll('[data-ui="Game.PerkPanel"] .perk-slot'))
    .filter((slot) => getComputedStyle(slot, '::before').content !== 'none').length);
  expect(locked).toBe(15);
  await game.control('PerkControler.PerkPick', '1').click();
  await expect(game.ui('PerkControler.ConfirnPanel')).toBeVisible();
  await expect(game.ui('PerkControler.CostsPerk')).toHaveText('Cost: 1 (perk points)');
  await game.control('PerkControler.Buy').click();
  await expect(game.ui('PerkControler.BuyingPanel[0]')).toBeVisible();
  expect(await connector(0)).toBe('rgb(0, 255, 6)');
  await game.shot('perk-bought');
});
