// The two tutorials played through the page: the mining screen's tour, step
// by step to its end, and the smelter's on the first visit there.
'use strict';

const { test, expect } = require('./fixtures');

// The presses of an overlay's shown step buttons, read in one look (the
// game can move on between two looks); null while the overlay is hidden.
function shownSteps(game, overlay) {
  return game.page.evaluate((name) => {
    const element = document.querySelector(`[data-ui="${name}"]`);
    if (!element || !element.checkVisibility()) return null;
    return Array.from(element.querySelectorAll('button'))
      .filter((button) => button.checkVisibility())
      .map((button) => button.dataset.press);
  }, overlay);
}

// Presses the shown step button of an overlay until the overlay is gone;
// the presses it made, in order.
async function stepThrough(game, overlay) {
  const presses = [];
  for (let steps = await shownSteps(game, overlay); steps !== null; steps = await shownSteps(game, overlay)) {
    if (presses.length > 30) throw new Error(`${overlay} does not end`);
    expect(steps, `${overlay} shows one step button`).toHaveLength(1);
    const [press] = steps;
    if (presses.length === 0) await game.shot(`${overlay}-first-step`);
    presses.push(press);
    await game.ui(overlay).locator(`button[data-press="${press}"]`).click();
    await expect.poll(async () => {
      const now = await shownSteps(game, overlay);
      return now !== null && now.length === 1 && now[0] === press;
    }, `${press} moves ${overlay} on`).toBe(false);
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
