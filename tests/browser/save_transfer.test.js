// The save carried out of the game and back in from the settings panel
// (Export save: a text to copy or download; Import save: pasted or from a
// file), a refused text that changes nothing, and the backups the page keeps
// apart from the live save: one a day, one before every import or restore,
// the oldest dropped, restored from the settings panel. The dialogs are
// modal, keyboard usable, and keep whole on a small phone.
'use strict';

const fs = require('fs');
const { test, expect } = require('./fixtures');

const DAY = 24 * 3600 * 1000;

async function breakStoneTo(game, depth) {
  await game.drive('set Stone.Hp 1');
  await game.page.locator('[data-tap="Stone"]').tap();
  await expect(game.ui('Game.MetroText')).toHaveText(`${depth}m`);
}

// After hours away the welcome back covers the stone: Continue, then
// Collect if the reward panel is up.
async function dismissWelcomeBack(game) {
  await expect(game.ui('AwayReport.Panel')).toBeVisible({ timeout: 20_000 });
  await game.control('AwayReport.Close').click();
  await expect(game.ui('AwayReport.Panel')).toBeHidden();
  const [reward] = await game.look(['get Game.RewardPanel']);
  if (reward.active) {
    await game.control('Game.ExitReward').click();
    await expect(game.ui('Game.RewardPanel')).toBeHidden();
  }
}

async function openSettings(game) {
  await game.control('Game.Settings').click();
  await expect(game.ui('Game.SettingsPanel')).toBeVisible();
}

async function closeSettings(game) {
  await game.control('Game.BackSettings').click();
  await expect(game.ui('Game.SettingsPanel')).toBeHidden();
}

function dialog(page, kind) { return page.locator(`[data-save-dialog="${kind}"]`); }

// The page's backups, newest first, as stored.
async function storedBackups(page) {
  return page.evaluate(() => Object.keys(localStorage)
    .filter((key) => key.startsWith('deepore-backup:'))
    .map((key) => Object.assign({ key }, JSON.parse(localStorage.getItem(key))))
    .sort((a, b) => b.at - a.at));
}

// Backups told apart without their long save texts.
function brief(backups) { return backups.map((b) => [b.key, b.kind, b.depth, b.save.length]); }

// What an import must bring back or leave alone, read in one look: the
// depth, the ore and the money, and the stone's hit points (a loaded scene
// starts a fresh stone: they tell whether the game was restarted).
async function gameNow(game) {
  const [resource, values, hp] = await game.look(['get Resource', 'get ResourceValue', 'get Stone.Hp']);
  return { depth: resource.Metr, stone: resource.Stone, money: values.Money, hp };
}

// The rows of the settings panel's backup list: [when, what].
async function backupRows(page) {
  return page.locator('[data-ui="Game.SettingsPanel"] .backup').evaluateAll((rows) => rows.map((row) =>
    [row.querySelector('.backup-when').textContent, row.querySelector('.backup-what').textContent]));
}

test('an exported save, downloaded and opened again, brings the game back on the mining screen', async ({ game, page }) => {
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await game.playToMining();
  for (const depth of [1, 2, 3]) await breakStoneTo(game, depth);
  await game.drive('set ResourceValue.Money 420');
  const played = await gameNow(game);

  await openSettings(game);
  await page.locator('.transfer-export').click();
  const shown = dialog(page, 'export');
  await expect(shown).toBeVisible();
  const text = await shown.locator('textarea').inputValue();
  expect(text).toMatch(/^DEEPORE-SAVE-1:\S+$/);
  await expect(shown.locator('textarea')).toHaveJSProperty('readOnly', true);
  await game.shot('export');
  // Copy: the whole text on the clipboard. Download: a text file of it.
  await shown.getByRole('button', { name: 'Copy' }).click();
  await expect(shown.locator('.transfer-status')).toHaveText('Copied.');
  expect(await page.evaluate(() => navigator.clipboard.readText())).toBe(text);
  const downloading = page.waitForEvent('download');
  await shown.getByRole('button', { name: 'Download' }).click();
  const download = await downloading;
  expect(download.suggestedFilename()).toMatch(/^deep-ore-save-\d{4}-\d\d-\d\d\.txt$/);
  const file = await download.path();
  expect(fs.readFileSync(file, 'utf8').trim()).toBe(text);
  await shown.getByRole('button', { name: 'Close' }).click();
  await expect(shown).toHaveCount(0);
  await closeSettings(game);

  // The game goes on elsewhere and is saved.
  await game.drive('set Resource.Metr 5');
  await game.drive('set ResourceValue.Money 7');
  await game.setVisibility('hidden');
  await game.setVisibility('visible');

  // Import save, from the downloaded file.
  await openSettings(game);
  await page.locator('.transfer-import').click();
  const importing = dialog(page, 'import');
  await expect(importing).toBeVisible();
  await importing.locator('input[type="file"]').setInputFiles(file);
  await expect(importing.locator('textarea')).toHaveValue(text);
  await game.shot('import-from-file');
  await importing.getByRole('button', { name: 'Import', exact: true }).click();
  await expect(importing).toHaveCount(0);
  await expect(page.locator('[data-scene-root="mining"]')).toHaveCount(1);
  await expect(page.locator('body')).toHaveAttribute('data-scene', 'mining');
  await expect(game.ui('Game.MetroText')).toHaveText('3m');
  const back = await gameNow(game);
  expect({ depth: back.depth, stone: back.stone, money: back.money }).toEqual({ depth: played.depth, stone: played.stone, money: played.money });
  await expect(game.ui('Game.SettingsPanel')).toBeHidden();
  await game.shot('mining-after-import');
  // The game it replaced is kept as a backup.
  const kept = (await storedBackups(page)).filter((b) => b.kind === 'import');
  expect(kept.map((b) => b.depth)).toEqual([5]);

  // The store holds the import: a reload finds it.
  await page.reload();
  await game.comeBackToMining();
  expect((await gameNow(game)).depth).toBe(3);
});

test('a text that is no save, damaged or from a newer game is refused with its reason, and nothing changes', async ({ game, page }) => {
  await game.playToMining();
  await breakStoneTo(game, 1);
  await breakStoneTo(game, 2);
  await game.drive('set Stone.Hp 37');
  const exported = await game.drive('save-export');
  const before = await gameNow(game);
  const backupsBefore = await storedBackups(page);
  const scenesBefore = await page.evaluate(() => window.deepore.visitedScenes());
  const payload = exported.indexOf(':') + 1;
  const middle = payload + Math.floor((exported.length - payload) / 2);
  const CASES = [
    { what: 'no save', text: 'my best game ever', reason: /not a Deep Ore save/ },
    { what: 'cut short', text: exported.slice(0, middle), reason: /damaged/ },
    { what: 'damaged in the middle', text: exported.slice(0, middle) + '*#*#' + exported.slice(middle + 4), reason: /damaged/ },
    { what: 'newer', text: exported.replace('DEEPORE-SAVE-1:', 'DEEPORE-SAVE-2:'), reason: /newer version/ },
    { what: 'empty', text: '   ', reason: /no text/ },
  ];
  await openSettings(game);
  for (const { what, text, reason } of CASES) {
    await page.locator('.transfer-import').click();
    const importing = dialog(page, 'import');
    await importing.locator('textarea').fill(text);
    await importing.getByRole('button', { name: 'Import', exact: true }).click();
    const status = importing.locator('.transfer-status');
    await expect(status, what).toHaveText(/^Not imported: /);
    await expect(status, what).toHaveText(reason);
    if (what === 'damaged in the middle') await game.shot('import-refused');
    // The dialog stays for another try; Cancel leaves it.
    await expect(importing.locator('textarea'), what).toHaveValue(text);
    await importing.getByRole('button', { name: 'Cancel' }).click();
    await expect(importing).toHaveCount(0);
  }
  expect(await gameNow(game)).toEqual(before);
  expect(brief(await storedBackups(page))).toEqual(brief(backupsBefore));
  expect(await page.evaluate(() => window.deepore.visitedScenes())).toEqual(scenesBefore);
  await expect(game.ui('Game.SettingsPanel')).toBeVisible();
});

test('a backup a day, replaced later that day, restored from the settings panel after the game of now is kept', async ({ game, page }) => {
  await page.clock.install({ time: new Date('2027-03-01T10:00:00') });
  await game.playToMining();
  // The day's first mining screen: a backup of the new game.
  await expect.poll(async () => (await storedBackups(page)).map((b) => [b.kind, b.depth])).toEqual([['daily', 0]]);
  await breakStoneTo(game, 1);
  await breakStoneTo(game, 2);
  // Hidden later that day: the day's backup holds the game as it was left.
  await game.setVisibility('hidden');
  await game.setVisibility('visible');
  expect((await storedBackups(page)).map((b) => [b.kind, b.depth])).toEqual([['daily', 2]]);

  // The next day: a backup at the first mining screen, the day before kept.
  await game.setVisibility('hidden');
  await page.clock.setSystemTime(new Date('2027-03-02T09:30:00'));
  await page.reload();
  await game.comeBackToMining();
  await dismissWelcomeBack(game);
  await breakStoneTo(game, 3);
  await breakStoneTo(game, 4);
  await game.setVisibility('hidden');
  await game.setVisibility('visible');
  const days = await storedBackups(page);
  expect(days.map((b) => [b.kind, b.depth])).toEqual([['daily', 4], ['daily', 2]]);

  await openSettings(game);
  const rows = await backupRows(page);
  expect(rows.length).toBe(2);
  expect(rows[0][0]).toMatch(/Mar 2, 2027/);
  expect(rows[0][1]).toBe('4 m · daily');
  expect(rows[1][0]).toMatch(/Mar 1, 2027/);
  expect(rows[1][1]).toBe('2 m · daily');
  await game.shot('settings-backups');

  // Restoring asks first; Cancel keeps the game.
  const restoreFirstDay = page.locator('.backup').nth(1).getByRole('button');
  await expect(restoreFirstDay).toHaveAccessibleName(`Restore the backup of ${rows[1][0]}, ${rows[1][1]}`);
  await restoreFirstDay.click();
  const asking = dialog(page, 'restore');
  await expect(asking).toContainText(rows[1][0]);
  await expect(asking.getByRole('button', { name: 'Cancel' })).toBeFocused();
  await game.shot('restore-asked');
  await asking.getByRole('button', { name: 'Cancel' }).click();
  await expect(asking).toHaveCount(0);
  expect((await gameNow(game)).depth).toBe(4);

  await restoreFirstDay.click();
  await dialog(page, 'restore').getByRole('button', { name: 'Restore' }).click();
  await expect(dialog(page, 'restore')).toHaveCount(0);
  await expect(game.ui('Game.MetroText')).toHaveText('2m');
  await expect(page.locator('body')).toHaveAttribute('data-scene', 'mining');
  expect((await gameNow(game)).depth).toBe(2);
  // The restored game was last played a day ago: that is its time away.
  await game.shot('mining-after-restore');
  await dismissWelcomeBack(game);
  // The game restored over is a backup of its own; the days stay.
  const after = await storedBackups(page);
  expect(after.map((b) => [b.kind, b.depth])).toEqual([['restore', 4], ['daily', 4], ['daily', 2]]);
  await openSettings(game);
  expect((await backupRows(page))[0][1]).toBe('4 m · before a restore');
  await game.shot('settings-after-restore');
});

// The save's entries, by stored key (the format of `save-export`).
function entriesOf(save) {
  return new Map(JSON.parse(Buffer.from(save.slice(save.indexOf(':') + 1), 'base64').toString('utf8')).entries);
}

test('a stored record the game cannot read is kept in a backup as it was found', async ({ game, page }) => {
  await game.playToMining();
  await breakStoneTo(game, 1);
  await breakStoneTo(game, 2);
  // The game has quit (and saved); then its record of the stock and the
  // depth is damaged, as a half-written storage would leave it.
  await game.drive('quit');
  const key = 'deepore:' + Buffer.from('Value').toString('base64');
  const damaged = '{"SaveTextStone":["Ww==",';
  await page.evaluate(([k, text]) => {
    if (localStorage.getItem(k) === null) throw new Error(`${k} is not in the store`);
    localStorage.setItem(k, 's:' + text);
  }, [key, damaged]);
  await page.reload();
  await game.comeBackToMining();
  await expect.poll(async () => (await storedBackups(page)).map((b) => b.kind)).toContain('damage');
  const [kept] = (await storedBackups(page)).filter((b) => b.kind === 'damage');
  expect(entriesOf(kept.save).get(key.slice('deepore:'.length))).toBe(damaged);
  // The page read the log for it; the lines stay readable for others.
  expect((await page.evaluate(() => window.deepore.gameLog())).some((line) => line.includes('stopped loading'))).toBe(true);
});

// Backups as an older visit would have left them: daily ones of the days
// before `today`, and imports, each with a save text of its own.
function olderBackups(today) {
  const entries = {};
  for (let daysBack = 1; daysBack <= 9; ++daysBack) {
    if (daysBack === 4) continue;  // a day not played
    const at = today - daysBack * DAY;
    const day = new Date(at).toISOString().slice(0, 10);
    entries[`deepore-backup:daily:${day}`] = { kind: 'daily', at, depth: 100 - daysBack, save: `DEEPORE-SAVE-1:day${daysBack}` };
  }
  for (let n = 1; n <= 3; ++n) {
    const at = today - n * 3600 * 1000;
    entries[`deepore-backup:import:${at}`] = { kind: 'import', at, depth: n, save: `DEEPORE-SAVE-1:import${n}` };
  }
  return entries;
}

test('the page keeps the last seven days and the last three imports or restores, dropping the oldest', async ({ game, page }) => {
  const today = new Date('2027-06-15T12:00:00Z').getTime();
  await page.clock.install({ time: today });
  // The page is let settle before it is loaded again: a navigation cuts the
  // layouts it fetches ahead, which would read as failed requests.
  await game.open();
  await page.waitForLoadState('networkidle');
  await page.evaluate((entries) => {
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, JSON.stringify(value));
  }, olderBackups(today));
  await game.playToMining();
  // Today's backup joins the eight older days; the two oldest go.
  await expect.poll(async () => (await storedBackups(page)).filter((b) => b.kind === 'daily').length).toBe(7);
  const daily = (await storedBackups(page)).filter((b) => b.kind === 'daily');
  expect(daily.map((b) => b.save.slice(15))).toEqual([expect.any(String), 'day1', 'day2', 'day3', 'day5', 'day6', 'day7']);
  expect(daily[0].depth).toBe(0);

  // An import: the three before it become the two newest and this one.
  await breakStoneTo(game, 1);
  await openSettings(game);
  await page.locator('.transfer-import').click();
  await dialog(page, 'import').locator('textarea').fill(await game.drive('save-export'));
  await dialog(page, 'import').getByRole('button', { name: 'Import', exact: true }).click();
  await expect(dialog(page, 'import')).toHaveCount(0);
  const others = (await storedBackups(page)).filter((b) => b.kind !== 'daily');
  const which = (b) => (b.save.startsWith('DEEPORE-SAVE-1:import') ? b.save.slice(15) : `this game at ${b.depth} m`);
  expect(others.map((b) => [b.kind, which(b)])).toEqual([['import', 'this game at 1 m'], ['import', 'import1'], ['import', 'import2']]);
  expect((await storedBackups(page)).filter((b) => b.kind === 'daily').length).toBe(7);
});

test('a backup the browser refuses is skipped with a warning, and the game saves as before', async ({ game, page }) => {
  const warnings = [];
  page.on('console', (m) => { if (m.type() === 'warning') warnings.push(m.text()); });
  await game.playToMining();
  await breakStoneTo(game, 1);
  const [before] = await storedBackups(page);
  // Full for backups only: the game's own writes still land.
  await page.evaluate(() => {
    const write = Storage.prototype.setItem;
    Storage.prototype.setItem = function (key, value) {
      if (String(key).startsWith('deepore-backup:')) throw new DOMException('full', 'QuotaExceededError');
      return write.call(this, key, value);
    };
  });
  await breakStoneTo(game, 2);
  await game.setVisibility('hidden');
  await game.setVisibility('visible');
  expect(warnings.some((text) => /no backup of the save was kept.*QuotaExceededError/.test(text))).toBe(true);
  expect(brief(await storedBackups(page))).toEqual(brief([before]));
  await breakStoneTo(game, 3);
  // An import goes on without its backup.
  await game.setVisibility('hidden');
  await game.setVisibility('visible');
  const text = await game.drive('save-export');
  await game.drive('set Resource.Metr 9');
  await openSettings(game);
  await page.locator('.transfer-import').click();
  await dialog(page, 'import').locator('textarea').fill(text);
  await dialog(page, 'import').getByRole('button', { name: 'Import', exact: true }).click();
  await expect(dialog(page, 'import')).toHaveCount(0);
  await expect(game.ui('Game.MetroText')).toHaveText('3m');
  await page.reload();
  await game.comeBackToMining();
  expect((await gameNow(game)).depth).toBe(3);
});

// The dialog's box and each of its controls within the viewport, nothing
// wider than the dialog.
async function layoutOf(locator) {
  return locator.evaluate((dialogElement) => {
    const inside = (box, outer) => box.left >= outer.left - 1 && box.right <= outer.right + 1 && box.top >= outer.top - 1 && box.bottom <= outer.bottom + 1;
    const screen = { left: 0, top: 0, right: window.innerWidth, bottom: window.innerHeight };
    const own = dialogElement.getBoundingClientRect();
    const out = [];
    if (!inside(own, screen)) out.push('the dialog');
    for (const element of dialogElement.querySelectorAll('*')) {
      if (!element.checkVisibility()) continue;
      const box = element.getBoundingClientRect();
      if (!inside(box, own)) out.push(`${element.tagName}.${element.className} "${element.textContent.slice(0, 30)}"`);
    }
    return out;
  });
}

// While a dialog is shown the game is inert, Tab goes round the dialog's
// own controls, and Escape closes it with the focus back on its opener.
async function expectModal(page, shown, opener) {
  expect(await page.evaluate(() => document.getElementById('game').inert)).toBe(true);
  for (let presses = 0; presses < 8; ++presses) {
    await page.keyboard.press(presses % 3 === 2 ? 'Shift+Tab' : 'Tab');
    expect(await shown.evaluate((d) => d.contains(document.activeElement)), 'Tab left the dialog').toBe(true);
  }
  await page.keyboard.press('Escape');
  await expect(shown).toHaveCount(0);
  await expect(opener).toBeFocused();
  expect(await page.evaluate(() => document.getElementById('game').inert)).toBe(false);
}

test('each dialog keeps whole at 360x640 and works from the keyboard', async ({ game, page }) => {
  await page.setViewportSize({ width: 360, height: 640 });
  await game.playToMining();
  await breakStoneTo(game, 1);
  await openSettings(game);
  // A browser that keeps the clipboard to itself: Copy selects the text instead.
  await page.evaluate(() => {
    Object.defineProperty(navigator, 'clipboard', { configurable: true, value: { writeText: () => Promise.reject(new DOMException('no', 'NotAllowedError')) } });
  });
  const DIALOGS = [
    { kind: 'export', opener: page.locator('.transfer-export'), copy: true },
    { kind: 'import', opener: page.locator('.transfer-import'), refuse: 'not a save, but a long line of text that wraps over the width of the dialog' },
    { kind: 'restore', opener: page.locator('.backup-restore').first() },
  ];
  for (const { kind, opener, refuse, copy } of DIALOGS) {
    await opener.focus();
    await page.keyboard.press('Enter');
    const shown = dialog(page, kind);
    await expect(shown).toBeVisible();
    if (copy) {
      await page.keyboard.press('Enter');  // on Copy, the first control
      await expect(shown.locator('.transfer-status')).toHaveText(/The text is selected/);
      const field = await shown.locator('textarea').evaluate((t) => ({
        focused: document.activeElement === t, start: t.selectionStart, end: t.selectionEnd, length: t.value.length,
      }));
      expect(field.length).toBeGreaterThan(20);
      expect([field.focused, field.start, field.end], 'the whole text selected').toEqual([true, 0, field.length]);
    }
    if (refuse) {
      await page.keyboard.type(refuse);
      await shown.getByRole('button', { name: 'Import', exact: true }).focus();
      await page.keyboard.press('Enter');
      await expect(shown.locator('.transfer-status')).toHaveText(/not a Deep Ore save/);
    }
    await game.shot(`${kind}-360x640`);
    expect(await layoutOf(shown), `${kind}: out of its box or the screen`).toEqual([]);
    await expectModal(page, shown, opener);
  }
  expect((await gameNow(game)).depth).toBe(1);
});

test('the backups\' dates follow the language the game is played in, not the browser\'s', async ({ game, page }) => {
  await page.clock.install({ time: new Date('2027-03-01T10:00:00') });
  await game.playToMining();
  await expect.poll(async () => (await storedBackups(page)).length).toBe(1);
  await game.switchToGerman();
  await openSettings(game);
  const [[when, what]] = await backupRows(page);
  expect(when).toBe('01.03.2027, 10:00');
  expect(what).toBe('0 m · täglich');
});
