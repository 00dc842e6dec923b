// What the browser keeps: the game's state across a reload, across writes
// the browser refuses (the player is told while they are) and across entries
// of the store that cannot be read. The game in one tab at a time is
// tested in tabs.test.js.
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

  // The player is told, at the bottom, and plays on.
  const banner = page.locator('#save-refused');
  await expect(banner).toBeVisible();
  await expect(banner).toHaveAttribute('role', 'alert');
  await expect(banner.locator('p')).toHaveText([
    'Your progress is not being saved: the browser refuses to store it.',
    'Free some space in the browser, or export your save from Settings.',
  ]);
  await expect.poll(() => bannerCovers(page)).toEqual([]);
  await game.shot('saves-refused');
  await breakStone(game);
  await expect(game.ui('Game.MetroText')).toHaveText('4m');
  await expect(banner).toBeVisible();

  // Space again: the next save holds everything, the banner goes, and a
  // reload finds the save.
  await page.evaluate(() => { Storage.prototype.setItem = window.realSetItem; });
  await game.setVisibility('hidden');
  await game.setVisibility('visible');
  await expect(banner).toBeHidden();
  await expect(banner.locator('p')).toHaveText(['', '']);
  await page.reload();
  await game.comeBackToMining();
  await expect(game.ui('Game.MetroText')).toHaveText('4m');
});

// What the saves-refused banner hides of the screen, read in one look: the
// stone and every control shown that it overlaps, as the page lies now (a
// screen longer than the phone scrolled to its end, where the last controls
// come above the banner), and whether its text fits its box.
async function bannerCovers(page) {
  return page.evaluate(() => {
    const banner = document.getElementById('save-refused');
    const box = banner.getBoundingClientRect();
    const covered = [];
    if (box.height === 0) return ['the banner is not shown'];
    if (box.bottom > window.innerHeight + 0.5 || box.top < 0) covered.push('the banner is not all on the screen');
    for (const p of banner.querySelectorAll('p')) if (p.scrollWidth > p.clientWidth) covered.push('its text is cut');
    window.scrollTo(0, document.documentElement.scrollHeight);
    const ends = banner.getBoundingClientRect().top;
    for (const element of document.querySelectorAll('#game [data-tap], #game button, #game [role="button"]')) {
      if (!element.checkVisibility() || element.closest('[inert]')) continue;
      const at = element.getBoundingClientRect();
      if (at.bottom > ends + 0.5 && at.top < window.innerHeight) covered.push(element.dataset.tap || element.dataset.press || element.outerHTML.slice(0, 60));
    }
    window.scrollTo(0, 0);
    return covered;
  });
}

test('the banner of refused saves covers nothing on a small phone, in the player\'s language', async ({ game, page }) => {
  await page.setViewportSize({ width: 360, height: 640 });
  await game.playToMining();
  await game.switchToGerman();
  await page.evaluate(() => {
    Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };
  });
  await breakStone(game);
  await expect(game.ui('Game.MetroText')).toHaveText('1m');
  const banner = page.locator('#save-refused');
  await expect(banner).toContainText('Dein Fortschritt wird nicht gespeichert');
  await expect(banner).toContainText('exportiere deinen Spielstand in den Einstellungen');
  await expect.poll(() => bannerCovers(page)).toEqual([]);
  await game.shot('saves-refused-360x640');
  // A panel scrolls its last rows above the banner too (once it has slid in).
  await game.control('Transition.GoToShop', '0').click();
  const shop = game.ui('Transition.ShopPanel');
  await expect(shop).toBeVisible();
  await expect.poll(() => shop.evaluate((panel) => {
    panel.scrollTop = panel.scrollHeight;
    const buttons = Array.from(panel.querySelectorAll('button')).filter((b) => b.checkVisibility());
    const last = buttons[buttons.length - 1].getBoundingClientRect();
    return last.bottom - document.getElementById('save-refused').getBoundingClientRect().top;
  })).toBeLessThanOrEqual(0);
  await game.shot('shop-saves-refused-360x640');
});

// Damaged entries of the game's store. In their keys and texts <high> and
// <low> stand for a lone UTF-16 surrogate (half of a character pair) and
// <nul> for a NUL: the page puts them in, since they do not survive the way
// to the browser. `rewritten`: the game writes that key itself on its way to
// the mining screen, so its text must first be kept beside it.
const b64 = (name) => Buffer.from(name).toString('base64');
const DAMAGED = [
  { what: 'a lone surrogate in a text', key: `deepore:${b64('Junk')}`, text: 's:ore <high>' },
  { what: 'a lone low surrogate in a text', key: `deepore:${b64('Junk')}`, text: 's:<low>ore' },
  { what: 'a lone surrogate in a key', key: 'deepore:<low>Junk', text: 's:fine' },
  { what: 'a NUL in a text', key: `deepore:${b64('Junk')}`, text: 's:a<nul>b' },
  { what: 'no kind', key: `deepore:${b64('Junk')}`, text: '42' },
  { what: 'a kind the store does not know', key: `deepore:${b64('Junk')}`, text: 'x:42' },
  { what: 'the integer kind on text', key: `deepore:${b64('Junk')}`, text: 'i:forty' },
  { what: "a lone surrogate in the game's own smelter record", key: `deepore:${b64('UpdateValue')}`, text: 's:{"SetLvMelt":"<high>"}', rewritten: true },
];

test('an entry of the store that cannot be read is kept as it is, and the rest of the save loads', async ({ game, page }) => {
  await game.playToMining();
  for (const depth of ['1m', '2m', '3m']) {
    await breakStone(game);
    await expect(game.ui('Game.MetroText')).toHaveText(depth);
  }
  await game.drive('set ResourceValue.Money 250');
  await game.setVisibility('hidden');  // the suspension saves
  await game.setVisibility('visible');
  const before = await progress(game);
  expect(before.depth).toBe(3);
  expect(before.stone[0]).toBeGreaterThan(0);

  // The damage lands as the page loads again, after the leaving game's last
  // save and before the new one reads the store: once per case.
  await page.addInitScript(() => {
    const damage = JSON.parse(sessionStorage.getItem('damage') || 'null');
    if (!damage || sessionStorage.getItem('damaged') === damage.key + damage.text) return;
    const real = (t) => t.replaceAll('<high>', String.fromCharCode(0xd800)).replaceAll('<low>', String.fromCharCode(0xdc00)).replaceAll('<nul>', String.fromCharCode(0));
    localStorage.setItem(real(damage.key), real(damage.text));
    sessionStorage.setItem('damaged', damage.key + damage.text);
  });
  for (const damage of DAMAGED) {
    await test.step(damage.what, async () => {
      await page.evaluate((d) => sessionStorage.setItem('damage', JSON.stringify(d)), damage);
      await page.reload();
      await game.comeBackToMining();  // no new game: no tutorial question, the services remember
      expect(await progress(game)).toEqual(before);
      await expect(game.ui('Game.MetroText')).toHaveText('3m');
      await game.setVisibility('hidden');  // a save with the damage in the store
      await game.setVisibility('visible');
      const found = await page.evaluate((d) => {
        const real = (t) => t.replaceAll('<high>', String.fromCharCode(0xd800)).replaceAll('<low>', String.fromCharCode(0xdc00)).replaceAll('<nul>', String.fromCharCode(0));
        const key = real(d.key);
        const kept = 'deepore-unreadable:' + key.slice('deepore:'.length);
        const result = {
          asItWas: localStorage.getItem(key) === real(d.text),
          keptBeside: localStorage.getItem(kept) === real(d.text),
          now: d.rewritten ? localStorage.getItem(key) : null,
        };
        // Cleared for the next case.
        localStorage.removeItem(kept);
        if (!d.rewritten) localStorage.removeItem(key);
        return result;
      }, damage);
      if (damage.rewritten) {
        expect(found.keptBeside, 'the text found is kept beside the record the game wrote').toBe(true);
        expect(found.now).toMatch(/^s:\{"SetLvMelt":/);
      } else {
        expect(found, 'the entry is left as it was').toEqual({ asItWas: true, keptBeside: false, now: null });
      }
    });
  }
  await game.shot('mining-after-damaged-store');
});
