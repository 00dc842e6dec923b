// The tutorials' pointer. Each pointer of a layout names the control its step
// talks about (data-points: a selector, of whose matches the first shown one
// counts). While a pointer shows, it sits at that control's edge facing it,
// and its tutorial's box takes the end of the screen that the control leaves
// free (data-box on the overlay, tutorial.css). The layout is read only when
// a pointer shows or hides or when the page may have moved under it (a new
// screen, a resize, a scroll, a slide that ended, the control's own size),
// never once a frame.
'use strict';

(function () {
  const GAP = 3;   // px between the pointer and its control
  const EDGE = 4;  // px the pointer keeps from the screen's sides

  const game = document.getElementById('game');
  const sizes = new ResizeObserver(place);
  let shown = null;  // the pointer placed last and its control: {pointer, target}

  // The elements a pointer's selector matches; none for a broken selector
  // (checkScreen reports both).
  function matches(pointer) {
    try {
      return game.querySelectorAll(pointer.dataset.points);
    } catch (error) {
      return [];
    }
  }

  // The pointer shown and the shown match of its selector (null when none
  // shows); null when no pointer shows. The hidden attribute is looked at
  // first: in play outside the tutorials it costs no style pass.
  function shownPointer() {
    for (const pointer of game.querySelectorAll('[data-points]')) {
      if (pointer.hidden || !pointer.checkVisibility()) continue;
      const target = Array.from(matches(pointer)).find(function (element) { return element.checkVisibility(); });
      return { pointer: pointer, target: target || null };
    }
    return null;
  }

  // The box takes the end of the screen with more room past the control. The
  // pointer sits on the control's side that faces the box (below it, tip up,
  // or above it, tip down), or on the other side when that one would cover
  // another button and this one does not. Coordinates are the overlay's: it
  // is the pointer's containing block, and it moves with the control when
  // both sit in a panel that slides.
  function aim(pointer, target) {
    const overlay = pointer.closest('.training');
    const area = overlay.getBoundingClientRect();
    const spot = target.getBoundingClientRect();
    const width = pointer.offsetWidth;
    const height = pointer.offsetHeight;
    const boxBelow = area.bottom - spot.bottom >= spot.top - area.top;
    overlay.dataset.box = boxBelow ? 'bottom' : 'top';  // first: the box may be what a side covers
    const centre = spot.left + spot.width / 2 - area.left;
    const left = Math.min(Math.max(centre - width / 2, EDGE), area.width - width - EDGE);
    const sides = [boxBelow, !boxBelow].map(function (below) {
      const top = below ? spot.bottom - area.top + GAP : spot.top - area.top - GAP - height;
      return { below: below, top: top, fits: top >= 0 && top + height <= area.height };
    }).filter(function (side) { return side.fits; });
    const free = function (side) {
      const y = area.top + side.top + height / 2;
      const x = area.left + left + width / 2;
      return [x - width / 4, x, x + width / 4].every(function (at) { return !coversButton(at, y, target); });
    };
    const side = sides.find(free) || sides[0] || { below: true, top: spot.bottom - area.top + GAP };
    pointer.style.left = left + 'px';
    pointer.style.top = side.top + 'px';
    pointer.dataset.toward = side.below ? 'up' : 'down';
  }

  // Another button than the control (or one around it) at a point of the
  // screen; the pointer and its overlay let taps through, so are not seen.
  function coversButton(x, y, target) {
    return document.elementsFromPoint(x, y).some(function (element) {
      return element.matches('button, [data-press]') && !element.contains(target);
    });
  }

  function release(placed) {
    const overlay = placed.pointer.closest('.training');
    if (overlay) delete overlay.dataset.box;
    delete placed.pointer.dataset.toward;
    placed.pointer.style.visibility = '';
  }

  function place() {
    const now = shownPointer();
    const same = shown && now && now.pointer === shown.pointer && now.target === shown.target;
    if (shown && !same) {
      release(shown);
      sizes.disconnect();
    }
    shown = now;
    if (!now) return;
    // A pointer whose control is not shown hides rather than point at nothing.
    if (!now.target) {
      now.pointer.style.visibility = 'hidden';
      return;
    }
    now.pointer.style.visibility = '';
    if (!same) sizes.observe(now.target);
    aim(now.pointer, now.target);
  }

  // A scroll, a slide or a fade that ended: it moved the shown pointer's
  // control only when it happened to the control or around it.
  function moved(event) {
    if (!shown || !shown.target) return;
    if (event.target === document || (event.target instanceof Node && event.target.contains(shown.target))) place();
  }

  // A layout whose pointer points at no element is wrong wiring: said once,
  // when its screen or its tutorial's overlay is built. The pointer's glyph is a picture: screen
  // readers hear the step's text alone.
  function checkScreen() {
    for (const pointer of game.querySelectorAll('[data-points]')) {
      pointer.setAttribute('aria-hidden', 'true');
      if (matches(pointer).length === 0) {
        console.error('Deep Ore: the tutorial pointer ' + (pointer.dataset.ui || '') + ' points at "' +
          pointer.dataset.points + '", which is no element of the screen; fix its "points" in the layout');
      }
    }
    place();
  }

  new MutationObserver(place).observe(game, { subtree: true, attributes: true, attributeFilter: ['hidden'] });
  new MutationObserver(checkScreen).observe(game, { childList: true });
  // A tutorial's overlay is built once it first shows (web/ui_mirror.js).
  game.addEventListener('deepore:built', checkScreen);
  addEventListener('resize', place);
  document.addEventListener('scroll', moved, { capture: true, passive: true });
  document.addEventListener('animationend', moved, true);
  document.addEventListener('transitionend', moved, true);
})();
