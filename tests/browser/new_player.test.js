// A new player's first minutes, through the page alone.
'use strict';

const { test, expect } = require('./fixtures');

test('a new player reaches the mining screen through the language choice, the sign-in and the tutorial question',
  async ({ game }) => {
    await game.playToMining({ signIn: true });
    const services = await game.drive('services');
    expect(services.gameService.signedIn).toBe(true);
    await expect(game.ui('Game.Connected')).toBeVisible();
    await expect(game.ui('Game.MetroText')).toHaveText(/0/);
  });

// Every control the player can see on the screen now (in the dialog shown,
// when one is) is inside the screen and on top at its centre (nothing covers
// it), and the page does not scroll.
async function expectWholeScreen(page, what) {
  // Panels and dialogs slide in: the screen is looked at once they are in place.
  await page.waitForFunction(() => document.getAnimations()
    .every((a) => a.playState !== 'running' || a.effect.getTiming().iterations === Infinity));
  const faults = await page.evaluate(() => {
    const out = [];
    const root = document.scrollingElement;
    if (root.scrollWidth > innerWidth || root.scrollHeight > innerHeight) out.push(`the page scrolls: ${root.scrollWidth}x${root.scrollHeight}`);
    // A dialog shown is what the player answers: its controls are looked at,
    // not those it lies over.
    const dialogs = Array.from(document.querySelectorAll('#game .dialog, #services [data-service]')).filter((d) => d.checkVisibility());
    const scope = dialogs.length > 0 ? dialogs[dialogs.length - 1] : document.getElementById('game');
    for (const control of scope.querySelectorAll('button, [data-tap]')) {
      if (!control.checkVisibility() || control.closest('[inert]')) continue;
      const box = control.getBoundingClientRect();
      const name = `${control.dataset.press || control.dataset.tap || control.textContent.trim()} ${control.dataset.arg || ''}`.trim();
      // A control inside a panel that scrolls may be below its fold: only
      // the panel's own box must be in sight.
      const scroller = control.closest('.panel, .dialog');
      const bounds = scroller ? scroller.getBoundingClientRect() : { left: 0, top: 0, right: innerWidth, bottom: innerHeight };
      if (box.bottom <= bounds.top || box.top >= bounds.bottom) continue;
      if (box.left < 0 || box.right > innerWidth + 0.5 || box.top < 0 || box.bottom > innerHeight + 0.5) {
        out.push(`${name} is cut off`);
        continue;
      }
      const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      if (top && top !== control && !control.contains(top)) out.push(`${name} is covered by ${top.tagName}.${top.className}`);
    }
    return out;
  });
  expect(faults, what).toEqual([]);
}

test.describe('on a 360x640 phone', () => {
  test.use({ viewport: { width: 360, height: 640 } });

  test('a new player goes from the language choice to the first smelt and the first pick with every screen whole', async ({ game, page }) => {
    await game.playToMining();
    await expectWholeScreen(page, 'the mining screen');

    // Thirty stones broken by taps: thirty raw stone for one batch.
    const stone = page.locator('[data-tap="Stone"]');
    for (let broken = 0; broken < 30; ++broken) {
      await game.drive('set Stone.Hp 1');
      await stone.tap();
      await expect(game.ui('Game.MetroText')).toHaveText(`${broken + 1}m`);
    }
    expect((await game.drive('get Resource.Stone'))[0]).toBe(30);
    await expectWholeScreen(page, 'the mining screen after the breaks');

    // The smelter: choose stone, one batch, smelt.
    await game.control('Game.GoMelt').click();
    await expect(game.ui('Transition.MeltDown')).toBeVisible();
    await expectWholeScreen(page, 'the smelter');
    await game.control('MeltDown.GoToChoicePanel', '0').click();
    await expect(game.ui('MeltDown.ChoicePanel')).toBeVisible();
    await game.control('MeltDown.ChoiceOre', '0').click();
    await expectWholeScreen(page, 'the ore choice');
    await game.control('MeltDown.ChoiceImage').click();
    await game.control('MeltDown.GoToChoicePanel', '1').click();
    await expect(game.ui('MeltDown.ChoicePanel')).toBeHidden();
    await game.control('MeltDown.GoMeltChoice').click();
    await expect(game.ui('MeltDown.GoMelteng')).toBeVisible();
    await expectWholeScreen(page, 'the smelt dialog');
    await game.control('MeltDown.ProcessOn').click();
    await expect(game.ui('MeltDown.Timers')).toBeVisible();
    await game.control('MeltDown.BakcMeltChoice').click();
    await expect(game.ui('MeltDown.GoMelteng')).toBeHidden();
    await expectWholeScreen(page, 'the smelter while it smelts');
    await game.shot('smelting');

    // The player leaves for the smelt's minute and comes back to it.
    await game.drive('suspend');
    await game.drive('clock +90');
    await game.drive('resume');
    await expect(game.ui('AwayReport.Panel')).toBeVisible();
    await expectWholeScreen(page, 'the welcome back');
    await game.control('AwayReport.Close').click();
    await expect(game.ui('MeltDown.CompleteMelted')).toBeVisible();
    await expectWholeScreen(page, 'the smelt complete');
    await game.shot('smelt-complete');
    await game.ui('MeltDown.CompleteMelted').locator('[data-press="MeltDown.BackBuy"]').click();
    await expect(game.ui('MeltDown.CompleteMelted')).toBeHidden();
    expect((await game.drive('get Resource.Stone'))[1]).toBe(1);
    await game.control('Transition.GoToMeltDown', '1').click();
    await expect(game.ui('Transition.MeltDown')).toBeHidden();

    // The first pick, bought with that smelted stone.
    await game.control('Transition.GoToShop', '0').click();
    await expect(game.ui('Transition.ShopPanel')).toBeVisible();
    await expectWholeScreen(page, 'the shop');
    await game.control('ShopHelper.Buy', '0').click();
    await expect(game.ui('ShopHelper.BuyingPanel')).toBeVisible();
    await expectWholeScreen(page, 'the purchase made');
    await game.shot('first-pick');
    await game.ui('ShopHelper.BuyingPanel').locator('[data-press="ShopHelper.ExitError"]').click();
    await game.control('Transition.GoToShop', '1').click();
    await expect(game.ui('Transition.ShopPanel')).toBeHidden();
    expect((await game.drive('get Resource')).Power).toBe(2);
    await expect(game.ui('Game.PowerStatistics')).toContainText('2');
    await expectWholeScreen(page, 'the mining screen with the new pick');
  });
});
