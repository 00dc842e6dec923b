// The two tutorials played through the page: the mining screen's tour, step
// by step to its end, and the smelter's on the first visit there.
'use strict';

const { test, expect } = require('./fixtures');

// Presses the shown step button of an overlay until the overlay is gone;
// the presses it made, in order.
async function stepThrough(game, overlay) {
  const presses = [];
  const shown = game.ui(overlay).locator('button:visible');
  while (await game.ui(overlay).isVisible()) {
    if (presses.length > 30) throw new Error(`${overlay} does not end`);
    await expect(shown).toHaveCount(1);
    const press = await shown.getAttribute('data-press');
    if (presses.length === 0) await game.shot(`${overlay}-first-step`);
    presses.push(press);
    await shown.click();
    await expect.poll(async () => (await game.ui(overlay).isVisible()) &&
      (await shown.count()) === 1 && (await shown.getAttribute('data-press')) === press).toBe(false);
  }
  return presses;
}

test('a new player who wants the tutorial is shown around the mining screen and the smelter', async ({ game }) => {
  await game.playToMining({ tutorial: true });
  await expect(game.ui('TrainingScript.Training')).toBeVisible();
  const tour = await stepThrough(game, 'TrainingScript.Training');
  expect(tour[0]).toBe('TrainingScript.NextSteps1_1');
  expect(tour.at(-1)).toBe('TrainingScript.EndSteps');
  await expect(game.ui('Transition.SamplePanel')).toBeVisible();

  await game.control('Game.GoMelt').click();
  await expect(game.ui('TrainingMelt.Training')).toBeVisible();
  const smelter = await stepThrough(game, 'TrainingMelt.Training');
  expect(smelter.at(-1)).toBe('TrainingMelt.EndSteps');
  await game.shot('smelter-after-its-tutorial');
});
