// Time away, credited however the player leaves and comes back: the page
// hidden and shown again (the suspension and the resumption), closed and
// opened again (pagehide, the game's quit, then the mining screen created
// anew), or hidden and reloaded. The browser's clock is Playwright's,
// installed for the whole context, so that reloads and new pages keep it and
// hours pass without waiting for them. After a minute or more away the
// welcome back shows over the reward panel: the player dismisses it, then
// collects. It must keep whole on a small phone with all 22 ores.
'use strict';

const { test, expect } = require('./fixtures');

const HOUR = 3600;

// Moves the browser's clock `seconds` on from `from` (ms since the epoch).
async function clockOn(context, from, seconds) {
  await context.clock.setSystemTime(from + seconds * 1000);
}

// The page hidden for `seconds`, then reloaded (as a phone's browser reloads
// a tab it dropped in the background when the player comes back to it), and
// played again to the mining screen, which credits the time. (The game's wall
// clock is set when it starts and resumes, and runs on its frames between:
// hours pass across a reload only while the page is hidden or gone.)
async function hiddenThenReloaded(game, page, seconds) {
  await game.setVisibility('hidden', page);
  await clockOn(page.context(), await page.evaluate(() => Date.now()), seconds);
  await page.reload();
  await game.comeBackToMining({}, page);
}

// The ways of leaving for `seconds` and coming back to the mining screen;
// each gives the page the game is played on afterwards.
const RETURNS = [
  {
    how: 'the page hidden and shown again',
    hours: 1,
    async away(game, page, seconds) {
      await game.setVisibility('hidden', page);
      await clockOn(page.context(), await page.evaluate(() => Date.now()), seconds);
      await game.setVisibility('visible', page);
      return page;
    },
  },
  {
    how: 'the page closed and opened again',
    hours: 2,
    async away(game, page, seconds) {
      const context = page.context();
      const leftAt = await page.evaluate(() => Date.now());
      await page.close();
      await clockOn(context, leftAt, seconds);
      const next = await context.newPage();
      await game.open(next);
      await game.comeBackToMining({}, next);
      return next;
    },
  },
  {
    how: 'the page hidden and reloaded',
    hours: 3,
    async away(game, page, seconds) {
      await hiddenThenReloaded(game, page, seconds);
      return page;
    },
  },
];

// The reward panel closed: its counters go to the stock. Closing it again
// (as a second tap would) pays nothing more.
async function collect(game, page) {
  await game.control('Game.ExitReward', undefined, page).click();
  await expect(game.ui('Game.RewardPanel', page)).toBeHidden();
  const [collected] = await game.look(['get Resource.Stone'], page);
  const [, , again, kept] = await game.look(['press-control RewardCloseButton', 'run 0.6', 'get Resource.Stone', 'get TimerAuto.Uncollected'], page);
  expect(again, 'the stock after a second close').toEqual(collected);
  expect(kept, 'the ore kept to offer again').toEqual(kept.map(() => 0));
  return collected;
}

// Where the welcome back's parts are, once every finite animation has ended:
// the viewport, the dialog (and whether it or its ore list must scroll), its Continue
// button, and each ore line shown with its drawing and whether its text
// overflows.
async function summaryLayout(page) {
  return page.evaluate(async () => {
    await Promise.all(document.getAnimations()
      .filter((a) => a.effect.getComputedTiming().iterations !== Infinity)
      .map((a) => a.finished));
    const rect = (element) => {
      const { left, top, right, bottom } = element.getBoundingClientRect();
      return { left, top, right, bottom };
    };
    const scrolls = (element) => element.scrollHeight > element.clientHeight + 1;
    const dialog = document.querySelector('[data-ui="AwayReport.Panel"] .dialog');
    return {
      viewport: { width: document.documentElement.clientWidth, height: document.documentElement.clientHeight },
      dialog: rect(dialog),
      scrolls: scrolls(dialog) || scrolls(dialog.querySelector('ul')),
      button: rect(dialog.querySelector('[data-press="AwayReport.Close"]')),
      lines: Array.from(dialog.querySelectorAll('li')).filter((li) => li.checkVisibility()).map((li) => {
        const text = li.querySelector('[data-ui^="AwayReport.OreText"]');
        const icon = li.querySelector('.icon');
        return {
          box: rect(li),
          icon: icon !== null && icon.childElementCount > 0 && icon.getBoundingClientRect().width > 0,
          overflows: text.scrollWidth > text.clientWidth + 1,
        };
      }),
    };
  });
}

for (const { how, hours, away } of RETURNS) {
  test(`an auto-miner pays out ${hours} h away once, with ${how}`, async ({ game, page }) => {
    await page.clock.install();
    await game.playToMining();
    await game.drive('set ResourceValue.Money 3000');
    await game.buyAutoMiner(1, { shot: 'auto-miner-bought' });
    expect((await game.drive('get ResourceValue')).Money).toBe(500);
    const stoneBefore = (await game.drive('get Resource.Stone'))[0];

    const seconds = hours * HOUR;
    const back = await away(game, page, seconds);

    // Each hour comes back as 60 mining cycles, run at once, each digging a
    // quarter of a plain stone. The welcome back tells the time and the ore.
    const stones = seconds / 240;
    const report = game.ui('AwayReport.Panel', back);
    await expect(report).toBeVisible({ timeout: 20_000 });
    await expect(game.ui('AwayReport.TimeText', back)).toHaveText(`You were away for ${hours} h 0 min`);
    await expect(game.ui('AwayReport.OreText[0]', back)).toHaveText(`Stone: ${stones}`);
    await expect(report.locator('[data-ui^="AwayReport.OreText"]:visible')).toHaveCount(1);
    await expect(game.ui('AwayReport.SmeltText', back)).toBeHidden();
    // The time since the game was last played, on the first screens
    // included: a few seconds over the hours, never a second one.
    const [credited, counter] = await game.look(['get TimerAuto.Times', 'get Game.RewardStones[0]'], back);
    expect(credited).toBeGreaterThanOrEqual(seconds - 1);
    expect(credited).toBeLessThan(seconds + 60);
    expect(counter.text).toBe(String(stones));
    await game.shot('welcome-back', back);
    // The one ore line sits in the middle, as the texts above it do (off by
    // half the gap before the empty second column at most).
    const { dialog, lines } = await summaryLayout(back);
    const middle = (box) => (box.left + box.right) / 2;
    expect(Math.abs(middle(lines[0].box) - middle(dialog))).toBeLessThan(10);

    await game.control('AwayReport.Close', undefined, back).click();
    await expect(report).toBeHidden();
    await expect(game.ui('Game.RewardPanel', back)).toBeVisible();
    await expect(game.ui('Game.RewardStones[0]', back)).toHaveText(String(stones));
    await game.shot('reward-after-time-away', back);
    expect((await collect(game, back))[0]).toBe(stoneBefore + stones);
  });
}

test('a smelt that ended while the page was hidden and reloaded is told done and completes on the smelter', async ({ game, page }) => {
  await page.clock.install();
  await game.playToMining();
  await game.startSmelt(5);  // five minutes
  await hiddenThenReloaded(game, page, 600);

  const report = game.ui('AwayReport.Panel');
  await expect(report).toBeVisible({ timeout: 20_000 });
  await expect(game.ui('AwayReport.TimeText')).toHaveText('You were away for 10 min');
  await expect(game.ui('AwayReport.SmeltText')).toHaveText('Your smelt is done! Collect it at the smelter.');
  // No auto-miner: the summary says what one would do, and lists no ore.
  await expect(game.ui('AwayReport.MinersText')).toBeVisible();
  await expect(report.locator('[data-ui^="AwayReport.OreText"]:visible')).toHaveCount(0);
  await game.shot('welcome-back-smelt-done');
  await game.control('AwayReport.Close').click();
  await expect(report).toBeHidden();

  await game.control('Game.GoMelt').click();
  await expect(game.ui('MeltDown.CompleteMelted')).toBeVisible();
  await game.shot('smelt-complete');
  const [stone, running] = await game.look(['get Resource.Stone', 'get SampleData.RunCount']);
  expect(stone[1]).toBe(5);
  expect(running).toBe(0);
});

test('the welcome back with every ore keeps whole, centred and in two columns on a big and a small phone', async ({ game, page }) => {
  await page.clock.install();
  await game.playToMining();
  // The last auto-miner, at its depth: in a week away it digs every one of
  // the 22 ores, the rarest (one draw in a thousand) some ten times.
  await game.drive('set Resource.Metr 1000000');
  await game.drive('set ResourceValue.Money 320000');
  await game.buyAutoMiner(8);
  await game.setVisibility('hidden');
  await clockOn(page.context(), await page.evaluate(() => Date.now()), 7 * 24 * HOUR);
  await game.setVisibility('visible');
  const report = game.ui('AwayReport.Panel');
  await expect(report).toBeVisible({ timeout: 20_000 });
  await expect(game.ui('AwayReport.TimeText')).toHaveText('You were away for 7 d 0 h');
  await expect(report.locator('[data-ui^="AwayReport.OreText"]:visible')).toHaveCount(22);

  for (const [width, height] of [[390, 844], [360, 640]]) {
    const size = `${width}x${height}`;
    await page.setViewportSize({ width, height });
    await game.shot(`welcome-back-every-ore-${size}`);
    const { viewport, dialog, scrolls, button, lines } = await summaryLayout(page);
    expect(dialog.left, size).toBeGreaterThanOrEqual(0);
    expect(dialog.top, size).toBeGreaterThanOrEqual(0);
    expect(dialog.right, size).toBeLessThanOrEqual(viewport.width);
    expect(dialog.bottom, size).toBeLessThanOrEqual(viewport.height);
    expect(Math.abs((dialog.left + dialog.right) / 2 - viewport.width / 2), `${size} off centre across`).toBeLessThanOrEqual(1);
    expect(Math.abs((dialog.top + dialog.bottom) / 2 - viewport.height / 2), `${size} off centre down`).toBeLessThanOrEqual(1);
    // All of it, Continue too, is in sight without scrolling.
    expect(scrolls, `${size} the dialog or its ore list scrolls`).toBe(false);
    expect(button.bottom, size).toBeLessThanOrEqual(dialog.bottom);
    // Two columns, every line within the dialog, with its ore's drawing and
    // its whole text.
    expect(new Set(lines.map((line) => Math.round(line.box.left))).size, `${size} columns`).toBe(2);
    for (const [i, line] of lines.entries()) {
      expect(line.box.left >= dialog.left && line.box.right <= dialog.right, `${size} line ${i} within the dialog`).toBe(true);
      expect(line.icon, `${size} line ${i} has its drawing`).toBe(true);
      expect(line.overflows, `${size} line ${i} overflows`).toBe(false);
    }
  }
  await game.control('AwayReport.Close').click();
  await expect(report).toBeHidden();
});
