// The two tutorials played through the page on two phones: the mining
// screen's tour, step by step to its end, and the smelter's on the first visit
// there. At every step the pointer sits next to the control the step's text
// talks about and faces it, and the step's box leaves that control free.
'use strict';

const { test, expect } = require('./fixtures');

// Each step of a tour as the player meets it: the step button it shows and
// the control its text talks about, which its pointer must point at (null: a
// step with no pointer). A selector list stands for one control with two
// faces: the one shown counts.
const MINING_TOUR = [
  { step: 'TrainingScript.NextSteps1_1', about: null },  // welcome
  { step: 'TrainingScript.NextSteps1_2', about: '[data-ui="Game.Health"]' },  // what is left of the stone
  { step: 'TrainingScript.NextSteps1_3', about: '[data-ui="Game.PowerStatistics"]' },  // tap power
  { step: 'TrainingScript.NextSteps1_4', about: '[data-ui="Game.Mbar"]' },  // depth
  { step: 'TrainingScript.NextSteps1_5', about: '[data-ui="Game.XpBar"]' },  // experience and level
  { step: 'TrainingScript.NextSteps1_6', about: '[data-press="Transition.GoToResource"][data-arg="0"]' },  // inventory
  { step: 'TrainingScript.NextSteps1_7', about: '[data-press="Game.GoMelt"]' },  // the smelter
  { step: 'TrainingScript.NextSteps1_8', about: '[data-press="Transition.GoToShop"][data-arg="0"]' },  // the shop
  { step: 'TrainingScript.NextSteps1_9', about: '[data-press="Game.PerkOn"]' },  // perks
  { step: 'TrainingScript.NextSteps1_10', about: '[data-press="AutoCaveng.OpenAuto"]' },  // auto-miners
  { step: 'TrainingScript.NextSteps1_11', about: '[data-press="AdsPurchase.OnBonus"]' },  // a video for coins
  { step: 'TrainingScript.NextSteps1_12', about: '[data-press="Game.Settings"]' },  // settings
  { step: 'TrainingScript.EndSteps', about: '[data-ui="HitHelper.Animator"]' },  // tap the stone
];
const SMELTER_TOUR = [
  { step: 'TrainingMelt.Next_Steps1_1', about: null },  // welcome
  { step: 'TrainingMelt.Next_Steps1_2', about: '[data-press="MeltDown.GoToChoicePanel"][data-arg="0"]' },  // choose ore
  { step: 'TrainingMelt.Next_Steps1_3', about: '[data-ui="MeltDown.ButtonProcess[0]"], [data-ui="MeltDown.ButtonProcess[1]"]' },  // smelt
  { step: 'TrainingMelt.Next_Steps1_4', about: '[data-press="MeltDown.UpgradeOn"]' },  // upgrade
  { step: 'TrainingMelt.Next_Steps1_5', about: null },  // smelting goes on while away
  { step: 'TrainingMelt.EndSteps', about: null },  // cancelling a smelt
];

const PHONES = [
  { name: '390x844', viewport: { width: 390, height: 844 } },
  { name: '360x640', viewport: { width: 360, height: 640 } },
];

const NEAR = 8;  // px: a pointer this close to its control's edge touches it (it nudges toward it)

// One look at a tour overlay: its shown step buttons, its shown pointers and
// boxes, and the control `about` (its first shown match) with what a finger
// at its centre would hit; null while the overlay is hidden.
function look(game, overlay, about) {
  return game.page.evaluate(([name, selector]) => {
    const root = document.querySelector(`[data-ui="${name}"]`);
    if (!root || !root.checkVisibility()) return null;
    const shown = (css) => Array.from(root.querySelectorAll(css)).filter((e) => e.checkVisibility());
    const box = (e) => { const r = e.getBoundingClientRect(); return { left: r.left, top: r.top, right: r.right, bottom: r.bottom }; };
    const result = {
      steps: shown('button').map((b) => b.dataset.press),
      pointers: shown('.prompt').map((p) => ({ ...box(p), rotate: getComputedStyle(p).rotate })),
      boxes: shown('.training-box').map(box),
      screen: { width: innerWidth, height: innerHeight },
      target: null,
    };
    const target = selector && Array.from(document.querySelectorAll(selector)).find((e) => e.checkVisibility());
    if (target) {
      const r = box(target);
      const hit = document.elementFromPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
      result.target = { ...r, hitInside: !!hit && target.contains(hit), hitBox: !!hit && !!hit.closest('.training-box') };
      // The buttons under each pointer's centre, but the control and those
      // around it; and under the same spot mirrored to the control's other
      // side (null when the screen has no room there).
      const buttonsAt = (x, y) => document.elementsFromPoint(x, y)
        .filter((e) => e.matches('button, [data-press]') && !e.contains(target))
        .map((e) => e.dataset.press || e.textContent.trim());
      for (const p of result.pointers) {
        const x = (p.left + p.right) / 2;
        const height = p.bottom - p.top;
        const below = p.top >= (r.top + r.bottom) / 2;
        const top = below ? r.top - (p.top - r.bottom) - height : r.bottom + (r.top - p.bottom);
        p.over = buttonsAt(x, (p.top + p.bottom) / 2);
        p.overOtherSide = top < 0 || top + height > innerHeight ? null : buttonsAt(x, top + height / 2);
      }
    }
    return result;
  }, [overlay, about]);
}

// What is wrong with the pointer and the box of one step seen in `seen`;
// none when the step shows its button and points where it should.
function faults(seen, { step, about }) {
  if (seen === null) return ['the tour is hidden'];
  const out = [];
  if (seen.steps.length !== 1 || seen.steps[0] !== step) out.push(`shows the steps ${seen.steps}, not ${step}`);
  if (about === null) {
    if (seen.pointers.length !== 0) out.push(`shows ${seen.pointers.length} pointers on a step without one`);
    return out;
  }
  if (seen.pointers.length !== 1) return out.concat(`shows ${seen.pointers.length} pointers, not one`);
  if (seen.target === null) return out.concat(`${about} is not shown`);
  const [p] = seen.pointers;
  const t = seen.target;
  if (p.left < 0 || p.top < 0 || p.right > seen.screen.width || p.bottom > seen.screen.height) out.push('the pointer leaves the screen');
  // The tip faces the control: walking from the pointer's centre along the
  // tip's direction reaches it within a pointer's length.
  const turn = p.rotate === 'none' ? 0 : parseFloat(p.rotate) * Math.PI / 180;
  const tip = { x: Math.sin(turn), y: -Math.cos(turn) };
  const centre = { x: (p.left + p.right) / 2, y: (p.top + p.bottom) / 2 };
  const reach = Math.max(p.right - p.left, p.bottom - p.top) / 2 + NEAR;
  let faces = false;
  for (let d = 0; d <= reach && !faces; d += 1) {
    const x = centre.x + tip.x * d;
    const y = centre.y + tip.y * d;
    faces = x >= t.left && x <= t.right && y >= t.top && y <= t.bottom;
  }
  if (!faces) out.push(`the pointer (${JSON.stringify(p)}) does not face ${about} (${JSON.stringify(t)}) from next to it`);
  // Next to it: the gap between the two on each axis is a few px at most.
  const gapX = Math.max(t.left - p.right, p.left - t.right, 0);
  const gapY = Math.max(t.top - p.bottom, p.top - t.bottom, 0);
  if (gapX > NEAR || gapY > NEAR) out.push(`the pointer is ${Math.round(Math.max(gapX, gapY))} px from ${about}`);
  const cx = (t.left + t.right) / 2;
  const cy = (t.top + t.bottom) / 2;
  if (seen.boxes.some((b) => cx >= b.left && cx <= b.right && cy >= b.top && cy <= b.bottom) || t.hitBox) {
    out.push(`the tutorial box covers ${about}`);
  }
  if (!t.hitInside) out.push(`a tap at the centre of ${about} does not reach it`);
  // It covers another button only where its other side would too.
  if (p.over.length > 0 && p.overOtherSide !== null && p.overOtherSide.length === 0) {
    out.push(`the pointer at ${about} covers the buttons ${p.over}, and its other side is free`);
  }
  return out;
}

async function expectPointed(game, overlay, entry, what) {
  await expect.poll(async () => faults(await look(game, overlay, entry.about), entry), what).toEqual([]);
}

// Presses the step button of tour entry `i` and waits for the next step.
async function pressStep(game, overlay, tour, i) {
  await game.ui(overlay).locator(`button[data-press="${tour[i].step}"]`).click();
  const next = tour[i + 1];
  await expect.poll(async () => {
    const seen = await look(game, overlay, null);
    return seen === null ? null : seen.steps;
  }, `${tour[i].step} moves ${overlay} on`).toEqual(next ? [next.step] : null);
}

// Plays a tour through its table: at each step the pointer and box are
// checked, a screenshot kept, and the step button pressed.
async function playTour(game, overlay, tour, shotName) {
  for (const [i, entry] of tour.entries()) {
    await expectPointed(game, overlay, entry, `${shotName} step ${i + 1}`);
    await game.shot(`${shotName}-step-${String(i + 1).padStart(2, '0')}`);
    await pressStep(game, overlay, tour, i);
  }
}

for (const phone of PHONES) {
  test.describe(phone.name, () => {
    test.use({ viewport: phone.viewport });

    test('a new player who wants the tutorial is shown each control of the mining screen and the smelter it talks about', async ({ game }) => {
      await game.playToMining({ tutorial: true });
      await playTour(game, 'TrainingScript.Training', MINING_TOUR, 'mining-tour');
      await expect(game.ui('TrainingScript.Training')).toBeHidden();
      await expect(game.ui('Transition.SamplePanel')).toBeVisible();

      await game.control('Game.GoMelt').click();
      await expect(game.ui('Transition.MeltDown')).toBeVisible();
      await playTour(game, 'TrainingMelt.Training', SMELTER_TOUR, 'smelter-tour');
      await expect(game.ui('TrainingMelt.Training')).toBeHidden();
      await game.shot('smelter-after-its-tutorial');
    });
  });
}

test('a pointer follows its control when the screen changes size under it', async ({ game }) => {
  await game.playToMining({ tutorial: true });
  const inventory = MINING_TOUR.findIndex((entry) => entry.step === 'TrainingScript.NextSteps1_6');
  for (let i = 0; i < inventory; ++i) await pressStep(game, 'TrainingScript.Training', MINING_TOUR, i);
  for (const phone of [...PHONES.slice(1), PHONES[0]]) {
    await game.page.setViewportSize(phone.viewport);
    await expectPointed(game, 'TrainingScript.Training', MINING_TOUR[inventory], `the inventory's pointer at ${phone.name}`);
  }
});
