// The art and motion in the real page: the game is driven into every ore,
// crack stage and rank, and each element it shows must hold a painted
// drawing of its own; the stone, the panels, the fades and the break burst
// move, and none of them does for a player who asks for reduced motion.
'use strict';

const fs = require('fs');
const path = require('path');
const { test, expect } = require('./fixtures');

const ROOT = path.join(__dirname, '..', '..');

// One of the game's shipped rule tables (data/rules/).
function ruleTable(name) {
  return JSON.parse(fs.readFileSync(path.join(ROOT, 'data', 'rules', name), 'utf8'));
}

// The deepest band's rolls: roll upTo[i] gives ore i (oreForRoll).
const DEEPEST_BAND = ruleTable('depth_bands.json').bands.at(-1);
const DEEPEST = DEEPEST_BAND.firstMetre;
const ROLL_FOR_ORE = DEEPEST_BAND.spawnUpTo;
// Where each of the 93 levels starts in experience.
const LEVEL_START = ruleTable('levels.json').levels.map((level) => level.start);

// Several driver lines with no page frame between them; the values.
async function driveAtOnce(page, lines) {
  const replies = await page.evaluate((all) => all.map((line) => window.deepore.drive(line)), lines);
  return replies.map((text, i) => {
    const reply = JSON.parse(text);
    if (!reply.ok) throw new Error(`drive ${lines[i]}: ${reply.error}`);
    return reply.value;
  });
}

// Returns once the page has run a frame of the game and shown what it changed.
function nextFrames(page) {
  return page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
}

// The stone on screen broken, and the spawner's next roll the one that gives
// `ore`: the game then shows that ore's stone with its full hit points.
async function spawnOre(game, ore) {
  await driveAtOnce(game.page, ['physics-mode manual', `set Resource.Metr ${DEEPEST}`, `rng RandomObject ${ROLL_FOR_ORE[ore]}`,
    'set Stone.Hp 0', 'frame', 'physics', 'physics-mode auto']);
  await nextFrames(game.page);
  expect((await game.drive(`get RandomObject.Stone[${ore}]`)).active, `the game shows ore ${ore}`).toBe(true);
}

// The drawing the element of a UI handle shows, once the page shows it: its
// svg's markup. It must be painted (an svg.art first child with shapes in it)
// and take room on the screen. What the page has just built (a panel as it
// first opens) is painted in the next frame. The shapes of a drawing that
// several elements show are drawn once, into the screen's sprite, and each
// svg uses them: the markup is then the svg's with the shapes it uses in
// place of its <use>.
async function paintedDrawing(game, name) {
  const element = game.ui(name);
  await expect(element, name).toBeVisible();
  await nextFrames(game.page);
  const drawing = await element.evaluate((host) => {
    const svg = host.firstElementChild;
    if (!svg || svg.tagName !== 'svg' || !svg.classList.contains('art')) return { fault: 'no drawing', art: host.dataset.art };
    const box = svg.getBoundingClientRect();
    const drawn = svg.cloneNode(true);
    for (const use of drawn.querySelectorAll('use')) {
      const shapes = document.querySelector(use.getAttribute('href'));
      if (!shapes) continue;
      const copy = shapes.cloneNode(true);
      copy.removeAttribute('id');  // drawings that look alike must read alike
      use.replaceWith(copy);
    }
    if (drawn.querySelectorAll('path, circle, ellipse, rect').length === 0) return { fault: 'an empty drawing', art: host.dataset.art };
    if (!(box.width > 0 && box.height > 0)) return { fault: 'a drawing with no size', art: host.dataset.art };
    return { markup: drawn.outerHTML };
  });
  expect(drawing.fault, `${name} (${drawing.art})`).toBeUndefined();
  return drawing.markup;
}

// How many elements of `selector` the player sees.
function visibleCount(page, selector) {
  return page.evaluate((s) => Array.from(document.querySelectorAll(s)).filter((e) => e.checkVisibility()).length, selector);
}

test.describe('art', () => {
  test.beforeEach(async ({ game }) => {
    await game.playToMining();
  });

  test('every ore the game spawns shows its own stone, backdrop, plate and four crack stages', async ({ game, page }) => {
    expect(ROLL_FOR_ORE).toHaveLength(22);
    const drawings = { stone: new Set(), backdrop: new Set(), plate: new Set(), crack: new Set() };
    let namedPlates = 0;
    for (let ore = 0; ore < 22; ++ore) {
      await spawnOre(game, ore);
      drawings.stone.add(await paintedDrawing(game, `RandomObject.Stone[${ore}]`));
      drawings.backdrop.add(await paintedDrawing(game, `RandomObject.BacgroundStone[${ore}]`));
      // The last ore's plate has no name label in the game: no empty plate shows.
      const plate = game.ui(`RandomObject.Named[${ore}]`);
      if (await plate.locator(':scope > span').count()) {
        drawings.plate.add(await paintedDrawing(game, `RandomObject.Named[${ore}]`));
        namedPlates += 1;
      } else {
        await expect(plate, `the plate of ore ${ore}`).toBeHidden();
      }
      expect(await visibleCount(page, '.stone-ore'), `one stone on screen for ore ${ore}`).toBe(1);
      if (ore % 7 === 0) await game.shot(`ore-${ore}`);
      // The hit points walked down the stone: every stage the game shows
      // on the way is on screen, painted, and all four come.
      const full = await game.drive('get Stone.Hp');
      const stagesSeen = new Set();
      for (let tenth = 9; tenth >= 1; --tenth) {
        await game.drive(`set Stone.Hp ${Math.floor((full * tenth) / 10)}`);
        await nextFrames(page);
        const stages = await game.drive(`get Stone.Obj[${ore}].Stones`);
        for (let stage = 0; stage < 4; ++stage) {
          const name = `Stone.Obj[${ore}].Stones[${stage}]`;
          if (!stages[stage].active) {
            await expect(game.ui(name)).toBeHidden();
            continue;
          }
          stagesSeen.add(stage);
          drawings.crack.add(await paintedDrawing(game, name));
        }
      }
      expect([...stagesSeen].sort(), `crack stages of ore ${ore}`).toEqual([0, 1, 2, 3]);
    }
    await game.shot('last-ore-cracked');
    expect(drawings.stone.size, 'distinct stones').toBe(22);
    expect(drawings.backdrop.size, 'distinct backdrops').toBe(22);
    expect(namedPlates, 'plates with a name').toBe(21);
    expect(drawings.plate.size, 'distinct plates').toBe(namedPlates);
    expect(drawings.crack.size, 'distinct crack stages').toBe(88);
  });

  test('every one of the 93 ranks shows its own badge, in the corner and on the rank-up panel', async ({ game, page }) => {
    expect(LEVEL_START).toHaveLength(93);
    const badges = new Set();
    for (let level = 1; level <= 93; ++level) {
      await game.drive(`set ResourceValue.Xp ${LEVEL_START[level - 1]}`);
      await expect.poll(() => game.drive('get ResourceValue.LvL')).toBe(level);
      const badge = await paintedDrawing(game, `Game.Ranks[${level - 1}]`);
      badges.add(badge);
      expect(await visibleCount(page, '.rank-badges:not(.big) > .rank-badge'), `one badge at level ${level}`).toBe(1);
      if (level > 1) expect(await paintedDrawing(game, `Game.RanksUp[${level - 1}]`)).toBe(badge);
      if (level % 31 === 0) await game.shot(`rank-${level}`);
    }
    expect(badges.size, 'distinct rank badges').toBe(93);
  });
});

// ---------------------------------------------------------------- motion

// Records every CSS animation that starts in the page, from its first load:
// its name, where it ran (the element's data-ui, or its scene's screen) and
// its duration in seconds.
//
// The loading screen is shown for a frame: a busy machine may drop it before
// it is painted, and then its fade never starts. For it, what it is styled to
// play is recorded as it is put in.
function recordMotion(page) {
  return page.addInitScript(() => {
    window.motions = [];
    const record = (target, name) => {
      const root = target.closest('[data-scene-root]');
      window.motions.push({
        name,
        ui: target.dataset.ui || (root ? 'screen:' + root.dataset.sceneRoot : target.className),
        duration: parseFloat(getComputedStyle(target).animationDuration),
      });
    };
    document.addEventListener('animationstart', (event) => record(event.target, event.animationName), true);
    new MutationObserver((changes) => {
      for (const change of changes) {
        for (const added of change.addedNodes) {
          if (!(added instanceof Element) || added.dataset.sceneRoot !== 'loading') continue;
          for (const element of [added, ...added.querySelectorAll('*')]) {
            const name = getComputedStyle(element).animationName;
            if (name !== 'none') record(element, name);
          }
        }
      }
    }).observe(document, { childList: true, subtree: true });
  });
}
const motions = (page) => page.evaluate(() => window.motions.splice(0));

// The panels with an open flag: the controls that open and close one, its
// animator, and the flag's class, which "IsOpenMelt" puts on for the closing.
const FLAGGED_PANELS = [
  { panel: 'Transition.ShopPanel', animator: 'ShopPanelAnimation.Animator', open: ['Transition.GoToShop', '0'], close: ['Transition.GoToShop', '1'], flag: 'is-isopen', whenOpen: true },
  { panel: 'Transition.ResourcePanel', animator: 'ResourcePanelAnimation.Animator', open: ['Transition.GoToResource', '0'], close: ['Transition.GoToResource', '1'], flag: 'is-isopen', whenOpen: true },
  { panel: 'Transition.InfoPanel', animator: 'InfoPanelAnimation.Animator', open: ['Transition.GoToInfo', '0'], close: ['Transition.GoToInfo', '1'], flag: 'is-isopen', whenOpen: true },
  { panel: 'Game.PerkPanel', animator: 'PerkPanelAnimation.Animator', open: ['Game.PerkOn'], close: ['Game.PerkOff'], flag: 'is-isopen', whenOpen: true },
  { panel: 'Transition.MeltDown', animator: 'MeltPanelAnimation.Animator', open: ['Game.GoMelt'], close: ['Transition.GoToMeltDown', '1'], flag: 'is-isopenmelt', whenOpen: false },
];
async function expectClass(element, name, present) {
  const pattern = new RegExp('(^|\\s)' + name + '(\\s|$)');
  if (present) await expect(element).toHaveClass(pattern);
  else await expect(element).not.toHaveClass(pattern);
}
const PANEL_MOVES = FLAGGED_PANELS.map(({ panel, animator, open, close, flag, whenOpen }) => ({
  what: `${panel} opens and closes on its flag`,
  act: async ({ game }) => {
    await game.control(...open).click();
    await expect(game.ui(panel)).toBeVisible();
    await expectClass(game.ui(animator), flag, whenOpen);
    await game.control(...close).click();
    await expectClass(game.ui(animator), flag, !whenOpen);
    // The game hides the panel after its close delay, once it has slid away.
    await expect(game.ui(panel)).toBeHidden();
  },
  expected: [['panel-in', panel], ['panel-out', panel]],
}));

// What the player does that moves something, and the motion it must start
// (by animation name and element) when motion is wanted.
const MOVES = [
  { what: 'the fades of the way in', act: async () => {}, expected: [['fade', 'Decay.ScreenOn'], ['fade', 'Decay.ScreenOff'], ['fade', 'screen:loading']] },
  {
    // The hit's class comes off when it has played, so that the next tap
    // starts it again (and a stone shown later does not play a stale one).
    what: 'two taps hit the stone twice',
    act: async ({ game, page }) => {
      // Played in no time with reduced motion, the class can come and go
      // between two looks at it: the hit's start is what was recorded.
      await page.locator('[data-tap="Stone"]').tap();
      await expect.poll(() => page.evaluate(() => window.motions.filter((m) => m.name === 'hit').length)).toBe(1);
      await expect(game.ui('HitHelper.Animator')).not.toHaveClass(/\btrigger-hit\b/);
      await page.locator('[data-tap="Stone"]').tap();
      // A busy machine may start it a frame or two later than the tap.
      await expect.poll(() => page.evaluate(() => window.motions.filter((m) => m.name === 'hit').length)).toBeGreaterThanOrEqual(2);
    },
    expected: [['hit', 'RandomObject.Stone[0]'], ['hit', 'RandomObject.Stone[0]']],
  },
  {
    what: 'the stone breaks',
    act: async ({ game, page }) => {
      await game.drive('set Stone.Hp 1');
      await page.locator('[data-tap="Stone"]').tap();
      await expect.poll(() => game.drive('get Resource.Metr')).toBe(1);
    },
    expected: [['burst', 'Game.Sound']],
  },
  ...PANEL_MOVES,
];

async function playMoves(game, page) {
  await recordMotion(page);
  await game.playToMining();
  const seen = [];
  for (const move of MOVES) {
    await move.act({ game, page });
    await nextFrames(page);
    seen.push({ move, motions: await motions(page) });
  }
  return seen;
}

// The started animations of `motions` that match [name, ui].
const startedAs = (started, [name, ui]) => started.filter((m) => m.name === name && m.ui === ui);

test('the stone, the break, the panels and the fades move', async ({ game, page }) => {
  for (const { move, motions: started } of await playMoves(game, page)) {
    for (const one of move.expected) {
      const times = move.expected.filter((other) => other.join() === one.join()).length;
      expect(startedAs(started, one).filter((m) => m.duration > 0.05).length, move.what + ': ' + one).toBeGreaterThanOrEqual(times);
    }
  }
});

test.describe('with reduced motion', () => {
  test.use({ reducedMotion: 'reduce' });

  // The animations still run, so that covers and panels end where they
  // would, but in no time; the break's shards are not shown at all.
  test('nothing moves: every animation lands at once and no shards fly', async ({ game, page }) => {
    for (const { move, motions: started } of await playMoves(game, page)) {
      expect(started.filter((m) => m.duration > 0.001), move.what).toEqual([]);
      for (const one of move.expected) {
        if (one[0] === 'burst') expect(startedAs(started, one), move.what).toEqual([]);
        else expect(startedAs(started, one).length, move.what + ': ' + one).toBeGreaterThanOrEqual(move.expected.filter((other) => other.join() === one.join()).length);
      }
    }
    await expect(page.locator('.burst')).toBeHidden();
  });
});
