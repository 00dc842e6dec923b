// The game in one tab at a time: a second tab is refused and says so in the
// player's language; "Play here" takes the game over with its state, back and
// forth between tabs, after the other tab closed, when pressed twice, and from
// a tab that never answers.
'use strict';

const { test, expect } = require('./fixtures');

async function breakStone(game, page) {
  await game.drive('set Stone.Hp 1', page);
  await page.locator('[data-tap="Stone"]').tap();
}

// What a player would miss if it were lost: depth, stock, money, tap power.
async function progress(game, page) {
  const resource = await game.drive('get Resource', page);
  const values = await game.drive('get ResourceValue', page);
  return { depth: resource.Metr, stone: resource.Stone, money: values.Money, power: resource.Power };
}

// The game's lock as the browser keeps it: the tabs holding it and the
// requests waiting for it. A tab that plays holds it, and nothing waits.
async function gameLock(page) {
  return page.evaluate(async () => {
    const { held, pending } = await navigator.locks.query();
    const count = (list) => list.filter((lock) => lock.name === 'deepore-game').length;
    return { held: count(held), waiting: count(pending) };
  });
}

async function expectPlaying(page) {
  await expect(page.locator('body')).toHaveAttribute('data-state', 'playing');
  await expect(page.locator('#tab-notice')).toBeHidden();
  expect(await page.evaluate(() => window.deepore.running())).toBe(true);
}

async function expectTakenOver(page) {
  await expect(page.locator('body')).toHaveAttribute('data-state', 'elsewhere');
  await expect(page.locator('#tab-notice p')).toHaveText('Deep Ore is now played in another tab.');
  expect(await page.evaluate(() => window.deepore.running())).toBe(false);
}

// Longer than a take-over waits for the holder's answer (tab_lock.js): a
// take-over that fought this tab's own lock would have stopped its game by
// then. A wait, not a measurement: the test asserts what the tab shows after.
const PAST_THE_ANSWER_MS = 4000;

// The tab plays on, past the answer time, and its game still takes taps.
async function keepsPlaying(game, page) {
  await expectPlaying(page);
  expect(await gameLock(page)).toEqual({ held: 1, waiting: 0 });
  await page.waitForTimeout(PAST_THE_ANSWER_MS);
  await expectPlaying(page);
  const depth = (await progress(game, page)).depth;
  await breakStone(game, page);
  await expect(game.ui('Game.MetroText', page)).toHaveText(`${depth + 1}m`);
}

// A second tab on the game, refused: it shows the notice with "Play here".
async function openSecondTab(context) {
  const second = await context.newPage();
  await second.goto('/');
  await expect(second.locator('body')).toHaveAttribute('data-state', 'elsewhere');
  await expect(second.locator('#tab-notice')).toBeVisible();
  return second;
}

function playHere(page) {
  return page.locator('#tab-notice').getByRole('button', { name: 'Play here' });
}

test('a second tab is refused in the current language and can take the game over', async ({ game, page, context }) => {
  await game.playToMining();
  await game.switchToGerman();  // the player plays in German
  await breakStone(game, page);
  await expect(game.ui('Game.MetroText')).toHaveText('1m');

  const second = await openSecondTab(context);
  const notice = second.locator('#tab-notice');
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

test('a tab taken over plays again with the other tab\'s progress once that tab has closed', async ({ game, page, context }) => {
  await game.playToMining();
  await breakStone(game, page);
  await expect(game.ui('Game.MetroText')).toHaveText('1m');

  const second = await openSecondTab(context);
  await playHere(second).click();
  await game.comeBackToMining({}, second);
  await expectTakenOver(page);
  for (const depth of ['2m', '3m']) {
    await breakStone(game, second);
    await expect(game.ui('Game.MetroText', second)).toHaveText(depth);
  }
  await game.drive('set ResourceValue.Money 250', second);
  const madeThere = await progress(game, second);
  await second.close({ runBeforeUnload: true });
  await expect.poll(() => second.isClosed()).toBe(true);

  // The first tab's game has quit: "Play here" loads it afresh, and the
  // lock, free now, is its own at once.
  await page.bringToFront();
  await playHere(page).click();
  await game.comeBackToMining({}, page);
  expect(await progress(game, page)).toEqual(madeThere);
  await expect(game.ui('Game.MetroText')).toHaveText('3m');
  await keepsPlaying(game, page);
  await game.shot('playing-again-after-the-other-tab-closed');
});

test('"Play here" pressed twice takes the game over once', async ({ game, page, context }) => {
  await game.playToMining();
  await breakStone(game, page);
  await expect(game.ui('Game.MetroText')).toHaveText('1m');

  const second = await openSecondTab(context);
  // Both presses land before the first tab has answered.
  await playHere(second).evaluate((button) => { button.click(); button.click(); });
  await game.comeBackToMining({}, second);
  await expectTakenOver(page);
  await expect(game.ui('Game.MetroText', second)).toHaveText('1m');
  await keepsPlaying(game, second);
});

test('a tab that never answers loses the game to the one that takes it over, and can take it back', async ({ game, page, context }) => {
  // The first tab never hears the other tabs (as a tab too busy to answer):
  // the take-over's messages reach nothing, in this page and its reloads.
  await page.addInitScript(() => {
    const Channel = self.BroadcastChannel;
    self.BroadcastChannel = class extends Channel {
      set onmessage(listener) {}
      addEventListener() {}
    };
  });
  await game.playToMining();
  await breakStone(game, page);
  await expect(game.ui('Game.MetroText')).toHaveText('1m');
  await game.setVisibility('hidden');  // the suspension saves
  await game.setVisibility('visible');

  // The second tab waits for an answer, then takes the lock from the first.
  const second = await openSecondTab(context);
  await playHere(second).click();
  await game.comeBackToMining({}, second);
  await expectTakenOver(page);
  await expect(game.ui('Game.MetroText', second)).toHaveText('1m');
  await breakStone(game, second);
  await expect(game.ui('Game.MetroText', second)).toHaveText('2m');
  const madeThere = await progress(game, second);

  // Back to the first tab: the second answers, saves and stops.
  await page.bringToFront();
  await playHere(page).click();
  await game.comeBackToMining({}, page);
  await expectTakenOver(second);
  expect(await progress(game, page)).toEqual(madeThere);
  await keepsPlaying(game, page);
});
