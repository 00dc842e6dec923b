// The rule tables in the page: it fetches every one before the game starts
// and plays by what it fetched, and a table the game refuses is said on
// screen instead of a game started on rules it could not read.
'use strict';

const fs = require('fs');
const path = require('path');
const { test, expect } = require('./fixtures');

const RULES = path.join(__dirname, '..', '..', 'data', 'rules');
const TABLES = fs.readdirSync(RULES).filter((name) => name.endsWith('.json')).sort();

function shippedTable(name) { return JSON.parse(fs.readFileSync(path.join(RULES, name), 'utf8')); }

test('the page fetches every rule table and the game plays by the fetched ones', async ({ game, page }) => {
  const fetched = [];
  page.on('request', (r) => {
    const match = /\/data\/rules\/([^/?]+)$/.exec(new URL(r.url()).pathname);
    if (match) fetched.push(match[1]);
  });
  const shop = shippedTable('shop.json');
  shop.startingPrices[0] = 9;
  await page.route('**/data/rules/shop.json', (route) => route.fulfill({ contentType: 'application/json', body: JSON.stringify(shop) }));
  await game.open();
  expect([...new Set(fetched)].sort()).toEqual(TABLES);
  await game.drive('scene mining');
  expect(await game.drive('get Resource.Costs[0]')).toBe(9);
  expect(await game.drive('get Resource.Costs[12]')).toBe(shippedTable('shop.json').startingPrices[12]);
});

// Its own page, not the game fixture's: the start fails on purpose, and the
// test checks that what the page reports is that and nothing else.
test('a rule table the game refuses stops the start and is said on screen', async ({ page }) => {
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(e.message));
  const ores = shippedTable('ores.json');
  ores.ores[3].fullHp = 0;
  await page.route('**/data/rules/ores.json', (route) => route.fulfill({ contentType: 'application/json', body: JSON.stringify(ores) }));
  await page.goto('/');
  const why = 'rules/ores.json: ores[3].fullHp is 0; expected a whole number from 1 to 2147483647';
  await expect(page.locator('body')).toHaveAttribute('data-state', 'failed');
  await expect(page.locator('#status')).toBeVisible();
  await expect(page.locator('#status')).toHaveText('The game could not load: ' + why);
  await page.screenshot({ path: test.info().outputPath('rules-refused.png') });
  expect(await page.evaluate(() => window.deepore.running())).toBe(false);
  expect(errors).toEqual(['Deep Ore: ' + why]);
});
