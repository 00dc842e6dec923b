// What every screen must be on a phone, checked where the player stands:
// no accessibility rule broken (axe, WCAG 2.1 A and AA and best practice),
// every control big enough for a finger, and the whole screen within the
// phone's viewport, with nothing to scroll and no control cut off. Also a
// hold on the page's frames, for a screen the game shows for one frame only.
'use strict';

const { AxeBuilder } = require('@axe-core/playwright');
const { expect } = require('./fixtures');

// The smallest control a fingertip hits reliably (WCAG 2.5.5), in CSS px.
const MIN_TARGET = 44;

// Everything a player can press, type in or choose.
const CONTROLS = 'button, [role="button"], a, input, select, textarea, [data-press], [data-tap]';

const AXE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'best-practice'];

// Until every finite animation (a panel sliding in, a fade) has ended: a
// screen is judged as it settles, not halfway in. Polled on a timer, since
// the page's animation frames may be held (below).
async function settled(page) {
  await page.waitForFunction(() => document.getAnimations()
    .every((a) => a.playState !== 'running' || a.effect.getComputedTiming().iterations === Infinity), null, { polling: 50 });
}

// Every rule axe finds broken, one line each: what, why it matters, and the
// first elements that break it.
async function axeViolations(page) {
  // The page has no frames: axe runs once inside it, without the blank page
  // its frame-by-frame run would open in the game's browser context.
  // Only the violations come back whole: the passes of a screen of ten
  // thousand elements cost more to hand over than to find.
  const results = await new AxeBuilder({ page }).withTags(AXE_TAGS).options({ resultTypes: ['violations'] })
    .setLegacyMode(true).analyze();
  return results.violations.map((v) => {
    const targets = v.nodes.slice(0, 4).map((node) => node.target.join(' ')).join(' | ');
    const more = v.nodes.length > 4 ? ` (+${v.nodes.length - 4} more)` : '';
    // What the first element lacks, in axe's words (a contrast's colours and ratio).
    const why = (v.nodes[0].failureSummary || '').split('\n').slice(1).map((line) => line.trim()).find(Boolean);
    return `${v.id} [${v.impact}] ${v.help}: ${targets}${more}${why ? ` (${why})` : ''}`;
  });
}

// The controls a player can reach now, in the page's own terms, with their
// boxes: a control under a modal (inert) cannot be pressed and is judged on
// the screen where it can.
function reachableControls(page) {
  return page.evaluate(({ selector }) => {
    const shown = (e) => e.checkVisibility({ opacityProperty: true, visibilityProperty: true });
    const name = (e) => {
      const press = e.dataset.press ? ` ${e.dataset.press}${e.dataset.arg !== undefined ? `[${e.dataset.arg}]` : ''}` : '';
      const tap = e.dataset.tap ? ` tap=${e.dataset.tap}` : '';
      const ui = e.dataset.ui ? ` ui=${e.dataset.ui}` : '';
      const cls = !press && !tap && !ui && e.className ? ` .${String(e.className).split(' ').join('.')}` : '';
      const text = (e.getAttribute('aria-label') || e.innerText || '').trim().replace(/\s+/g, ' ').slice(0, 30);
      return `${e.tagName.toLowerCase()}${press}${tap}${ui}${cls} "${text}"`;
    };
    // The nearest box that scrolls up and down: a control in it is brought
    // into sight by scrolling that box, not the page.
    const scroller = (e) => {
      for (let at = e.parentElement; at; at = at.parentElement) {
        const overflow = getComputedStyle(at).overflowY;
        if ((overflow === 'auto' || overflow === 'scroll') && at.scrollHeight > at.clientHeight) return at;
      }
      return null;
    };
    return Array.from(document.querySelectorAll(selector))
      .filter((e) => shown(e) && !e.closest('[inert]'))
      .map((e) => {
        const { left, top, right, bottom, width, height } = e.getBoundingClientRect();
        const box = scroller(e);
        const frame = box && box.getBoundingClientRect();
        return {
          name: name(e),
          box: { left, top, right, bottom, width, height },
          scrollsIn: frame ? { top: frame.top, bottom: frame.bottom } : null,
        };
      });
  }, { selector: CONTROLS });
}

function size(box) { return `${Math.round(box.width * 10) / 10}x${Math.round(box.height * 10) / 10}`; }

// Controls smaller than a fingertip either way.
function smallControls(controls) {
  return controls.filter(({ box }) => box.width < MIN_TARGET || box.height < MIN_TARGET)
    .map(({ name, box }) => `${name} is ${size(box)}`);
}

// What does not fit the phone: a page that scrolls, and controls that stick
// out of the viewport. A control in a box that scrolls up and down, with the
// box itself in sight, is judged across only: scrolling the box brings it in.
async function fitProblems(page, controls) {
  const view = await page.evaluate(() => {
    const scrolling = document.scrollingElement;
    return { width: innerWidth, height: innerHeight, scrollWidth: scrolling.scrollWidth, scrollHeight: scrolling.scrollHeight };
  });
  const problems = [];
  if (view.scrollWidth > view.width) problems.push(`the page scrolls across: ${view.scrollWidth} px wide in ${view.width}`);
  if (view.scrollHeight > view.height) problems.push(`the page scrolls down: ${view.scrollHeight} px high in ${view.height}`);
  const within = (from, to, limit) => from >= -0.5 && to <= limit + 0.5;
  for (const { name, box, scrollsIn } of controls) {
    const scrolledInto = scrollsIn !== null && within(scrollsIn.top, scrollsIn.bottom, view.height);
    const across = within(box.left, box.right, view.width);
    const down = scrolledInto || within(box.top, box.bottom, view.height);
    if (!across || !down) {
      problems.push(`${name} is cut off: ${Math.round(box.left)},${Math.round(box.top)} to ${Math.round(box.right)},${Math.round(box.bottom)} in ${view.width}x${view.height}`);
    }
  }
  return problems;
}

// Every check of one screen, soft: the tour goes on to the next screen, and
// the test reports every screen that fails. `shot(page)` keeps its picture.
// `axe` false leaves out the accessibility rules (a second phone size of a
// screen they were run on: their findings do not depend on the size, and
// they take a second or two each).
async function checkScreen(page, where, shot, { axe = true } = {}) {
  await settled(page);
  // Judged still: no frame changes the screen between its looks, and the
  // game's frames take no time from axe.
  await holdFrames(page);
  let found;
  try {
    const controls = await reachableControls(page);
    found = {
      axe: axe ? await axeViolations(page) : [],
      small: smallControls(controls),
      fit: await fitProblems(page, controls),
    };
    await shot(page);
  } finally {
    await releaseFrames(page);
  }
  expect.soft(found.axe, `${where}: accessibility rules broken (axe)`).toEqual([]);
  expect.soft(found.small, `${where}: controls under ${MIN_TARGET}x${MIN_TARGET} px`).toEqual([]);
  expect.soft(found.fit, `${where}: what does not fit the viewport`).toEqual([]);
  return found;
}

// ---------------------------------------------------------------- frames held

// The page's animation frames wait until stepped or released: a screen the
// game shows for one frame stays up while it is checked. The callbacks of
// page.evaluate run on the page's own timers, which go on. Holds nest: the
// frames run again when the last hold is released.
async function holdFrames(page) {
  await page.evaluate(() => {
    if (window.heldFrames) {
      window.heldFrames.holds += 1;
      return;
    }
    const held = [];
    const real = window.requestAnimationFrame;
    window.requestAnimationFrame = (callback) => held.push(callback);
    window.heldFrames = {
      holds: 1,
      step() {
        const now = performance.now();
        for (const callback of held.splice(0)) callback(now);
      },
      release() {
        if (--this.holds > 0) return;
        window.requestAnimationFrame = real;
        delete window.heldFrames;
        for (const callback of held.splice(0)) real.call(window, callback);
      },
    };
  });
}

// Runs held frames, a display frame's time apart, until the page shows the
// screen of `scene`.
async function stepFramesUntilScene(page, scene) {
  await page.evaluate(async (name) => {
    for (let frames = 0; frames < 1200 && document.body.dataset.scene !== name; ++frames) {
      await new Promise((resolve) => setTimeout(resolve, 16));
      window.heldFrames.step();
    }
  }, scene);
  await expect(page.locator('body')).toHaveAttribute('data-scene', scene);
}

async function releaseFrames(page) {
  await page.evaluate(() => window.heldFrames.release());
}

module.exports = { checkScreen, holdFrames, stepFramesUntilScene, releaseFrames };
