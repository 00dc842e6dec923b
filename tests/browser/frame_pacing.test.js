// When the game's frames run (web/frame_pacing.js): a game whose screen does
// not change rests, with a frame only every 50 ms or so, and keeps its time
// while it does; a tap, a press or a driver line is run with the very next
// animation frame; a hidden page runs none. The page's clock is paused and
// moved on by hand, so every count here is exact: animation frames come
// every 16 ms of it, so a resting frame (its 50 ms wait, then the next
// animation frame) every 64 ms.
'use strict';

const { test, expect } = require('./fixtures');

// The frames the page ran while its clock moved on `ms`, oldest first:
// [game.frame ms, apply ms, characters sent, 1 awake and 0 resting].
async function framesOver(page, ms) {
  await page.evaluate(() => window.deepore.frameTimes());
  await page.clock.runFor(ms);
  return (await page.evaluate(() => window.deepore.frameTimes())).frames;
}

const awake = (frames) => frames.filter((f) => f[3] === 1).length;

async function pauseTheClock(page) {
  await page.clock.pauseAt(await page.evaluate(() => Date.now() + 1000));
  await page.clock.runFor(1000);  // long enough to come to rest
}

test('a game left alone rests on a slow timer and keeps its frame time', async ({ game, page }) => {
  await page.clock.install();
  await game.playToMining();
  await game.startSmelt(1);  // the running smelt counts frame time (Resource.TimerMelt)
  await pauseTheClock(page);

  const before = await game.drive('get Resource.TimerMelt');
  const frames = await framesOver(page, 10_000);
  const after = await game.drive('get Resource.TimerMelt');
  // Ten seconds of play, none lost and none added, however the frames ran:
  // off at most by the time since the last frame, a resting frame's wait.
  expect(Math.abs(after - before - 10)).toBeLessThanOrEqual(0.065);
  // At rest a frame comes every 64 ms, awake ones only around what the
  // screen shows changing: far from the 625 frames of full speed.
  const resting = frames.length - awake(frames);
  expect(resting).toBeGreaterThan(120);
  expect(frames.length).toBeLessThan(260);
});

const INPUTS = [
  {
    what: 'a tap on the stone',
    give: async (game, page) => {
      const box = await page.locator('[data-tap="Stone"]').boundingBox();
      await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    },
    shows: (game) => game.ui('Game.Bar'),
    before: '100/100',
    after: '99/100',
  },
  {
    what: 'a press of a control',
    give: (game) => game.control('Game.Settings').click(),
    shows: (game) => game.ui('Game.SettingsPanel'),
  },
  {
    what: 'a driver line',
    give: (game) => game.drive('set Resource.Metr 41'),
    shows: (game) => game.ui('Game.MetroText'),
  },
];

for (const { what, give, shows, before, after } of INPUTS) {
  test(`${what} wakes a resting game: it runs with the next animation frame`, async ({ game, page }) => {
    await page.clock.install();
    await game.playToMining();
    await pauseTheClock(page);
    const shown = () => shows(game).evaluate((e) => [e.checkVisibility(), e.textContent]);
    const was = await shown();
    if (before) expect(was[1]).toBe(before);

    await page.evaluate(() => window.deepore.frameTimes());
    await give(game, page);
    const frames = await framesOver(page, 17);  // one animation frame, and less than a resting one's wait
    expect(frames.length).toBeGreaterThan(0);
    expect(frames[0][3]).toBe(1);
    expect(frames[0][2]).toBeGreaterThan(0);
    const now = await shown();
    expect(now).not.toEqual(was);
    if (after) expect(now[1]).toBe(after);
  });
}

test('a hidden page runs no frames, and showing it again brings them back', async ({ game, page }) => {
  await page.clock.install();
  await game.playToMining();
  await pauseTheClock(page);
  await game.setVisibility('hidden');
  // The frames already asked for may still come; then none.
  await page.clock.runFor(200);
  expect(await framesOver(page, 5000)).toEqual([]);
  await game.setVisibility('visible');
  const frames = await framesOver(page, 17);
  expect(awake(frames)).toBeGreaterThan(0);
});
