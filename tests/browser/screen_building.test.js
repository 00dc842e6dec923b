// The mining screen is built as it is seen: a closed panel's contents come
// when it first opens, and show then what the game sent while it was
// closed. A scene's layout comes as the scenes before it show; a scene whose
// layout is late shows once it comes, with what the game did meanwhile, and
// one that cannot come says so on screen while the game goes on.
'use strict';

const { test, expect } = require('./fixtures');

async function opens(game, press, arg, panel) {
  await game.control(press, arg).click();
  await expect(game.ui(panel)).toBeVisible();
}

async function closes(game, press, arg, panel) {
  await game.control(press, arg).click();
  await expect(game.ui(panel)).toBeHidden();
}

test('a closed panel is built when it opens, with what the game sent while it was closed, and keeps up once built', async ({ game, page }) => {
  await game.playToMining();
  // Nothing of the inventory's rows nor the shop's is in the page yet, but
  // the screen names every handle of the game, built or not.
  await expect(game.ui('Game.ResourceOre[0]')).toHaveCount(0);
  await expect(game.ui('ShopHelper.PriceText[0]')).toHaveCount(0);
  const { names, handles, built } = await page.evaluate(() => ({
    names: window.deepore.elementNames().sort(),
    handles: Object.keys(JSON.parse(window.deepore.drive('dump')).value.handles).sort(),
    built: Array.from(document.querySelectorAll('#game [data-ui]'), (e) => e.dataset.ui),
  }));
  expect(names).toEqual(handles);
  expect(built.length).toBeLessThan(names.length);
  for (const name of built) expect(names).toContain(name);

  // Smelted stone and the first pick's price change while both panels are
  // closed (the page shows them short in English: 12.3K, 2.15B).
  await game.drive('set Resource.Stone[1] 12345');
  await game.drive('set Resource.PriceText[0] 2147483647');
  await expect.poll(async () => (await game.drive('get Game.ResourceOre[0]')).text).toBe('12345');

  await opens(game, 'Transition.GoToResource', '0', 'Transition.ResourcePanel');
  await expect(game.ui('Game.ResourceOre[0]')).toHaveText('12.3K');
  await closes(game, 'Transition.GoToResource', '1', 'Transition.ResourcePanel');
  await opens(game, 'Transition.GoToShop', '0', 'Transition.ShopPanel');
  await expect(game.ui('ShopHelper.PriceText[0]')).toHaveText('2.15B');
  // The shop's "you have" copies the inventory's count.
  const have = page.locator('.pick-row').first().locator('.pick-have-count');
  await expect(have).toHaveText('12.3K');
  await closes(game, 'Transition.GoToShop', '1', 'Transition.ShopPanel');

  // Closed again, built: what changes now shows when they open again.
  await game.drive('set Resource.Stone[1] 777');
  await game.drive('set Resource.PriceText[0] 54321');
  await opens(game, 'Transition.GoToShop', '0', 'Transition.ShopPanel');
  await expect(game.ui('ShopHelper.PriceText[0]')).toHaveText('54.3K');
  await expect(have).toHaveText('777');
  await closes(game, 'Transition.GoToShop', '1', 'Transition.ShopPanel');
  await opens(game, 'Transition.GoToResource', '0', 'Transition.ResourcePanel');
  await expect(game.ui('Game.ResourceOre[0]')).toHaveText('777');
  await game.shot('inventory-again');
});

test('a scene whose layout is late shows once it comes, with what the game did meanwhile, and sounds once', async ({ game, page }) => {
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  await page.route('**/mining_screen.json', async (route) => {
    await held;
    await route.continue();
  });
  await game.open();
  await page.evaluate(() => {
    window.soundsHeard = [];
    document.addEventListener('deepore:sound', (event) => window.soundsHeard.push(event.detail.name));
  });
  await game.drive('scene mining');
  await expect.poll(() => page.evaluate(() => window.deepore.visitedScenes().at(-1))).toBe('mining');
  // The game plays on without its screen: a pick bought, with its sound.
  await game.drive('set Resource.Stone[1] 3');
  await game.drive('press-control ShopBuyButton0');
  await expect.poll(() => page.evaluate(() => window.soundsHeard)).toEqual(['ShopSounds.Sounds']);
  await expect(page.locator('body')).not.toHaveAttribute('data-scene', 'mining');

  release();
  await game.waitForScene('mining');
  await expect(game.ui('ShopHelper.BuyingPanel')).toBeVisible();
  const { text } = await game.drive('get ShopHelper.BuyingText');
  await expect(game.ui('ShopHelper.BuyingText')).toHaveText(text);
  await expect(game.ui('Game.PowerStatistics')).toContainText('2.0');
  await game.shot('late-layout');
  // The sound played once, when it played, not again with the screen.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  expect(await page.evaluate(() => window.soundsHeard)).toEqual(['ShopSounds.Sounds']);
});

// Its own page, not the game fixture's: this test makes a request fail on
// purpose, and checks that what the page reports is that and nothing else.
test('a layout that cannot be loaded is said on screen, and the game goes on', async ({ page }) => {
  const errors = [];
  const failures = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('response', (r) => { if (r.status() >= 400) failures.push(`${r.status()} ${new URL(r.url()).pathname}`); });
  await page.route('**/mining_screen.json', (route) => route.fulfill({ status: 503, body: 'down' }));
  await page.goto('/');
  await expect(page.locator('body')).toHaveAttribute('data-state', 'playing');
  const drive = async (line) => JSON.parse(await page.evaluate((l) => window.deepore.drive(l), line));
  expect((await drive('scene mining')).ok).toBe(true);

  await expect(page.locator('body')).toHaveAttribute('data-state', 'failed');
  await expect(page.locator('#status')).toBeVisible();
  await expect(page.locator('#status')).toHaveText('The game could not load: mining_screen.json: HTTP 503');
  await page.screenshot({ path: test.info().outputPath('layout-failed.png') });
  // The game itself runs on, and keeps what the player does.
  expect(await page.evaluate(() => window.deepore.running())).toBe(true);
  const before = (await drive('get Resource.Metr')).value;
  await drive('set Stone.Hp 1');
  await drive('tap');
  await expect.poll(async () => (await drive('get Resource.Metr')).value).toBe(before + 1);
  expect(failures).toEqual(['503 /mining_screen.json']);
  // Besides the browser's own word on the failed request, the page's.
  expect(errors.filter((e) => !e.startsWith('Failed to load resource'))).toEqual(['Deep Ore: mining_screen.json: HTTP 503']);
});
