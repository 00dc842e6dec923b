// The mining screen without a pointer and without sight: the keyboard alone
// plays it (the stone on Space or Enter, the panels by Tab), every control
// shown has a name, the focus shows, the layout holds with larger text, and
// screen readers hear the depth and the stock now and then, not every frame.
'use strict';

const { test, expect, PANELS } = require('./fixtures');


const CONTROLS = '#game button, #game [role="button"]';

// Where the focus is: a description for messages, whether it is shown and
// on top at its centre (not under a panel), and whether it shows a ring.
async function focused(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    if (!element || element === document.body) return { what: 'body' };
    const box = element.getBoundingClientRect();
    const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    const style = getComputedStyle(element);
    return {
      what: `${element.tagName} ${element.dataset.press || element.dataset.tap || element.id} ${element.dataset.arg || ''}`.trim(),
      key: element.dataset.key,
      shown: element.checkVisibility() && box.width > 0 && box.height > 0,
      onTop: top !== null && (top === element || element.contains(top)),
      ring: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) > 0,
    };
  });
}

// Presses Tab until the focus is on `selector`; every stop on the way must
// be a control that is shown and not covered.
async function tabTo(page, selector, limit = 80) {
  for (let presses = 0; presses < limit; ++presses) {
    await page.keyboard.press('Tab');
    const at = await focused(page);
    if (at.what === 'body') continue;
    expect(at.shown && at.onTop, `Tab stopped on ${at.what}, which is not in sight`).toBe(true);
    if (await page.evaluate((s) => document.activeElement.matches(s), selector)) return at;
  }
  throw new Error(`Tab never reached ${selector}`);
}

async function hitPoints(game) { return (await game.drive('get Stone')).Hp; }

test('the keyboard alone strikes and breaks the stone and opens and closes a panel', async ({ game, page }) => {
  await game.playToMining();
  const stone = await tabTo(page, '[data-tap="Stone"]');
  expect(stone.ring, 'the focused stone shows a ring').toBe(true);
  await game.shot('stone-focused');

  // One press of Space is one tap.
  const full = await hitPoints(game);
  await page.keyboard.press('Space');
  await expect.poll(() => hitPoints(game)).toBeLessThan(full);
  const afterOne = await hitPoints(game);
  const oneTap = full - afterOne;
  // A held Enter repeats its keydown but strikes once, as a held finger
  // does; the Space after it marks when every tap so far has arrived.
  await page.keyboard.down('Enter');
  await page.keyboard.down('Enter');
  await page.keyboard.down('Enter');
  await page.keyboard.up('Enter');
  await page.keyboard.press('Space');
  await expect.poll(() => hitPoints(game)).toBeLessThanOrEqual(afterOne - 2 * oneTap);
  expect(await hitPoints(game)).toBe(afterOne - 2 * oneTap);

  // A stone about to break breaks on the next press.
  await game.drive('set Stone.Hp 1');
  await page.keyboard.press('Enter');
  await expect(game.ui('Game.MetroText')).toHaveText('1m');

  // The shop: Tab to its button and Enter; Tab to its close and Space.
  await tabTo(page, '[data-press="Transition.GoToShop"][data-arg="0"]');
  await page.keyboard.press('Enter');
  await expect(game.ui('Transition.ShopPanel')).toBeVisible();
  // The focus goes on in the panel that came up.
  await expect.poll(() => page.evaluate(() => document.activeElement.closest('[data-ui="Transition.ShopPanel"]') !== null))
    .toBe(true);
  await settled(page);
  const close = await tabTo(page, '[data-press="Transition.GoToShop"][data-arg="1"]');
  expect(close.ring, 'the focused close shows a ring').toBe(true);
  await game.shot('shop-close-focused');
  await page.keyboard.press('Space');
  await expect(game.ui('Transition.ShopPanel')).toBeHidden();
  await expect(game.ui('Transition.SamplePanel')).toBeVisible();
  await tabTo(page, '[data-tap="Stone"]');
});

// Until every panel and dialog has come in: a control that is still moving
// is not yet where the focus scrolls to.
async function settled(page) {
  await page.waitForFunction(() => document.getAnimations()
    .every((a) => a.playState !== 'running' || a.effect.getComputedTiming().iterations === Infinity));
}

// Tabs round the whole page once: every stop is in sight, and every control
// in sight is a stop.
async function expectTabReachesWhatIsShown(page, where) {
  await settled(page);
  // In sight: shown, and on top at its centre once scrolled to (not under a panel).
  const shown = await page.evaluate((selector) => {
    const names = [];
    document.querySelectorAll(selector).forEach((element, i) => {
      element.dataset.key = String(i);
      if (!element.checkVisibility()) return;
      element.scrollIntoView({ block: 'center', behavior: 'instant' });
      const box = element.getBoundingClientRect();
      const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      if (top !== null && (top === element || element.contains(top))) names.push(String(i));
    });
    return names;
  }, CONTROLS);
  const stops = new Set();
  for (let presses = 0; presses < 200; ++presses) {
    await page.keyboard.press('Tab');
    const at = await focused(page);
    if (at.what === 'body' || at.key === undefined) continue;
    expect(at.shown && at.onTop, `${where}: Tab stopped on ${at.what}, which is not in sight`).toBe(true);
    if (stops.has(at.key)) break;
    stops.add(at.key);
  }
  expect([...stops].sort(), `${where}: the controls in sight that Tab reaches`).toEqual([...shown].sort());
}

test('Tab stops at every control in sight and at nothing else, on the mining screen, in each panel and in a dialog', async ({ game, page }) => {
  await game.playToMining();
  await expectTabReachesWhatIsShown(page, 'mining screen');
  for (const { panel, open, close } of PANELS) {
    await game.control(...open).click();
    await expect(game.ui(panel)).toBeVisible();
    await expectTabReachesWhatIsShown(page, panel);
    await game.control(...close).click();
    await expect(game.ui(panel)).toBeHidden();
  }
  // A dialog over its mask, above the perk panel: only its own buttons.
  await game.control('Game.PerkOn').click();
  await game.control('PerkControler.PerkPick', '1').click();
  await expect(game.ui('PerkControler.ConfirnPanel')).toBeVisible();
  await expectTabReachesWhatIsShown(page, 'perk confirmation');
});

// The welcome back over the reward panel it tells about: Tab stops only at
// its Continue, and once it is dismissed, at the reward panel's Collect.
test('the welcome back keeps the keyboard to itself, then hands it to the reward panel', async ({ game, page }) => {
  await game.playToMining();
  await game.drive('set ResourceValue.Money 3000');
  await game.buyAutoMiner(1);
  await game.drive('suspend');
  await game.drive('clock +3600');
  await game.drive('resume');
  await expect(game.ui('AwayReport.Panel')).toBeVisible();
  await expect(game.ui('Game.RewardPanel')).toBeVisible();
  await expectTabReachesWhatIsShown(page, 'welcome back');
  const close = await tabTo(page, '[data-press="AwayReport.Close"]');
  expect(close.ring, 'the focused Continue shows a ring').toBe(true);
  await expect(game.control('AwayReport.Close')).toHaveAccessibleName('Continue');
  await page.keyboard.press('Enter');
  await expect(game.ui('AwayReport.Panel')).toBeHidden();
  await expectTabReachesWhatIsShown(page, 'reward panel');
  await tabTo(page, '[data-press="Game.ExitReward"]');
});

// Every control in sight has a name with a word in it (a glyph such as ✕ or
// › alone is no name), by the browser's own accessible name.
async function expectNamedControls(page, where) {
  const controls = await page.locator(CONTROLS).filter({ visible: true }).all();
  expect(controls.length, `${where}: controls in sight`).toBeGreaterThan(0);
  for (const control of controls) await expect(control, where).toHaveAccessibleName(/\p{L}/u);
}

test('every control in sight has a name, in English and in German', async ({ game, page }) => {
  await game.playToMining();
  for (const language of ['en', 'de']) {
    if (language === 'de') await game.switchToGerman();
    await expectNamedControls(page, `${language} mining screen`);
    await expect(page.locator('[data-tap="Stone"]')).toHaveAccessibleName(await page.evaluate(() => window.DeepOrePage.text('stone')));
    for (const { panel, open, close } of PANELS) {
      await game.control(...open).click();
      await expect(game.ui(panel)).toBeVisible();
      await expectNamedControls(page, `${language} ${panel}`);
      // The shop's buy buttons tell their pick apart, in the game's words.
      if (panel === 'Transition.ShopPanel') {
        const text = async (name) => (await game.drive(`get ${name}`)).text;
        await expect(game.control('ShopHelper.Buy', '3'))
          .toHaveAccessibleName(`${await text('ShopHelper.BuyText[3]')} ${await text('ShopHelper.NamedPick[3]')}`);
      }
      await game.control(...close).click();
      await expect(game.ui(panel)).toBeHidden();
    }
  }
});

// Visible elements of the screen that stick out of the viewport's width.
async function wider(page) {
  return page.evaluate(() => {
    const width = document.documentElement.clientWidth;
    const out = [];
    for (const element of document.querySelectorAll('#game *')) {
      if (!element.checkVisibility() || element.closest('svg')) continue;
      const box = element.getBoundingClientRect();
      if (box.width > 0 && (box.left < -1 || box.right > width + 1)) out.push(`${element.tagName}.${element.className} ${element.dataset.ui || element.dataset.press || ''}`);
    }
    return out;
  });
}

test('with text at 150 % the phone layout keeps within the screen, in English and in German', async ({ game, page }) => {
  await game.playToMining();
  await page.evaluate(() => { document.documentElement.style.fontSize = '150%'; });
  for (const language of ['en', 'de']) {
    if (language === 'de') await game.switchToGerman();
    await game.shot(`${language}-mining-large-text`);
    expect(await wider(page), `${language} mining screen`).toEqual([]);
    // The stone stays on the first screen; the bars keep their height (the
    // screen scrolls rather than squeezing them).
    await expect(page.locator('[data-tap="Stone"]')).toBeInViewport();
    for (const bar of ['Game.Health', 'Game.Mbar']) expect((await game.ui(bar).boundingBox()).height, bar).toBeGreaterThan(10);
    for (const { panel, open, close } of PANELS) {
      await game.control(...open).click();
      await expect(game.ui(panel)).toBeVisible();
      await game.shot(`${language}-${panel}-large-text`);
      expect(await wider(page), `${language} ${panel}`).toEqual([]);
      await game.control(...close).click();
      await expect(game.ui(panel)).toBeHidden();
    }
  }
});

// Counts every change of the live region from now on.
async function countAnnouncements(page) {
  await page.evaluate(() => {
    window.announcements = 0;
    new MutationObserver(() => { window.announcements += 1; })
      .observe(document.getElementById('announcer'), { childList: true, characterData: true, subtree: true });
  });
  return () => page.evaluate(() => window.announcements);
}

test('screen readers hear the depth and the stock after a break, and not at every tap', async ({ game, page }) => {
  await page.clock.install();
  await game.playToMining();
  // The page reads a new screen once before it announces changes on it: a
  // break before that first look would be what it starts from.
  await page.clock.runFor(3100);
  const announcer = page.locator('#announcer');
  await expect(announcer).toHaveAttribute('aria-live', 'polite');
  // The game's labels change every frame; none of them is a live region.
  await expect(page.locator('#game [aria-live]')).toHaveCount(0);
  const announcements = await countAnnouncements(page);

  // Taps that break nothing change the health bar at every frame and leave
  // the live region alone.
  const stone = page.locator('[data-tap="Stone"]');
  for (let taps = 0; taps < 20; ++taps) await stone.tap();
  await expect(game.ui('Game.Bar')).toHaveText('80/100');
  expect(await announcements()).toBe(0);

  // A break: the new depth and the ore that came in, in one message.
  await game.drive('set Stone.Hp 1');
  await stone.tap();
  await expect(game.ui('Game.MetroText')).toHaveText('1m');
  const [ore, stock] = (await game.labelsShown(['MeltDown.ChoicedOre[0]', 'Game.ResourceShop[0]'])).map((label) => label.shown);
  await expect(announcer).toHaveText(`Depth: 1m. ${ore}: ${stock}`, { timeout: 15_000 });
  expect(await announcements()).toBe(1);

  // Five quick breaks are fewer than five messages, and the last one tells
  // where the player is.
  for (let depth = 2; depth <= 6; ++depth) {
    await game.drive('set Stone.Hp 1');
    await stone.tap();
    await expect(game.ui('Game.MetroText')).toHaveText(`${depth}m`);
  }
  await expect(announcer).toContainText('Depth: 6m', { timeout: 15_000 });
  expect(await announcements()).toBeLessThan(1 + 5);
});

// The service stand-ins' screens are modal: Tab stays on their buttons, and
// the keyboard answers them.
test('a service screen keeps the keyboard to itself until it is answered', async ({ game, page }) => {
  await game.open();
  await game.waitForScene('first');
  await game.control('Decay.NextLevel', '1').click();
  for (const kind of ['signIn', 'consent']) {
    await expect(game.service(kind)).toBeVisible();
    for (let presses = 0; presses < 6; ++presses) {
      await page.keyboard.press('Tab');
      expect(await page.evaluate((k) => document.activeElement.closest(`[data-service="${k}"]`) !== null, kind),
        `Tab left the ${kind} screen`).toBe(true);
    }
    await page.locator(`[data-service="${kind}"] .service-no`).focus();
    await page.keyboard.press('Enter');
    await expect(game.service(kind)).toHaveCount(0);
  }
  // Answered, the keyboard is back on the start screen.
  await expect(game.ui('StartScripts.Training')).toBeVisible();
  let reached = false;
  for (let presses = 0; presses < 20 && !reached; ++presses) {
    await page.keyboard.press('Tab');
    reached = await page.evaluate(() => document.activeElement.matches('[data-press="StartScripts.No"]'));
  }
  expect(reached, 'Tab reaches the tutorial question').toBe(true);
});
