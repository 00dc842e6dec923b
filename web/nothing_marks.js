// Counts that show nothing: an element of class "marks-nothing" gets the
// class is-nothing while the game's label in it reads zero ("0", "0.0",
// "+0") or is not written yet, so that the styles can dim an ore of which
// nothing is held or leave out a count of no purchases. The marks follow the
// labels as the game writes them: an element costs something only when its
// text changes.
'use strict';

(function () {
  const NOTHING = /^[\s+0.,\u00a0\u202f]*$/;

  function follow(element) {
    const mark = function () { element.classList.toggle('is-nothing', NOTHING.test(element.textContent)); };
    new MutationObserver(mark).observe(element, { childList: true, characterData: true, subtree: true });
    mark();
  }

  // Each screen is built afresh when its scene loads: its counts are followed then.
  const game = document.getElementById('game');
  new MutationObserver(function () {
    for (const element of game.querySelectorAll('.marks-nothing:not([data-followed])')) {
      element.dataset.followed = '';
      follow(element);
    }
  }).observe(game, { childList: true });
})();
