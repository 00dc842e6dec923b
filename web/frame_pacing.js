// When the game's frames run. While the screen changes, or the player acts,
// a frame runs with every animation frame the browser draws. Once a few
// frames in a row have changed nothing on screen, the game rests: its frames
// run on a timer, a few times a second, and a frame that changes nothing
// costs the game's logic alone, with no frame for the browser to draw (the
// CSS animations of a tap run on without the page). A frame that changes
// the screen, and any call into the game from outside its frames (a tap, a
// press, a file, the driver), bring the animation frames back at once.
// A hidden page runs no frames, as it never gets animation frames.
'use strict';

(function (page) {
  // Animation frames in a row that changed nothing before the game rests.
  const QUIET_FRAMES_BEFORE_REST = 1;
  // How often a resting game runs a frame: the longest a change of the
  // game's own (a countdown's second, a timed close) waits to be shown.
  const RESTING_FRAME_MS = 50;

  // `runFrame(animated)` runs one frame of the game, with an animation frame
  // or resting, and answers whether it changed the screen; it reads the
  // clock itself.
  page.createFramePacer = function (runFrame) {
    let quietFrames = 0;
    let animationRequest = null;  // the animation frame asked for, if any
    let restTimer = null;         // the resting frame's timer, if any
    let stopped = true;

    function ran(changed) {
      quietFrames = changed ? 0 : quietFrames + 1;
      if (quietFrames < QUIET_FRAMES_BEFORE_REST) askForAnimationFrame();
      else restTimer = setTimeout(restingFrame, RESTING_FRAME_MS);
    }

    function animationFrame() {
      animationRequest = null;
      if (!stopped) ran(runFrame(true));
    }

    function restingFrame() {
      restTimer = null;
      // Hidden, the game is suspended; showing the page again wakes it.
      if (stopped || document.visibilityState === 'hidden') return;
      ran(runFrame(false));
    }

    function askForAnimationFrame() {
      if (animationRequest === null) animationRequest = requestAnimationFrame(animationFrame);
    }

    // Frames with every animation frame again, from the next one.
    function wake() {
      if (stopped) return;
      quietFrames = 0;
      if (restTimer !== null) {
        clearTimeout(restTimer);
        restTimer = null;
      }
      askForAnimationFrame();
    }

    return {
      start: function () {
        stopped = false;
        wake();
      },
      wake: wake,
      stop: function () {
        stopped = true;
        if (restTimer !== null) clearTimeout(restTimer);
        if (animationRequest !== null) cancelAnimationFrame(animationRequest);
        restTimer = animationRequest = null;
      },
    };
  };
})(self.DeepOrePage = self.DeepOrePage || {});
