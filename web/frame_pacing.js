// When the game's frames run. While the screen changes, or the player acts,
// a frame runs with every animation frame the browser draws. Once a frame
// has changed nothing on screen, the game rests: it asks for an animation
// frame only every RESTING_FRAME_MS, and between them the browser has no
// frame to draw for the page (the CSS animations of a tap run on without
// it). A frame that changes the screen, and any call into the game from
// outside its frames (a tap, a press, a file, the driver), bring a frame with
// every animation frame back at once. A hidden page runs no frames.
'use strict';

(function (page) {
  // Animation frames in a row that changed nothing before the game rests.
  const QUIET_FRAMES_BEFORE_REST = 1;
  // How often a resting game runs a frame: the longest a change of the
  // game's own (a countdown's second, a timed close) waits to be shown.
  const RESTING_FRAME_MS = 50;

  // `runFrame(awake)` runs one frame of the game, awake (with every animation
  // frame) or resting, and answers whether it changed the screen; it reads
  // the clock itself.
  page.createFramePacer = function (runFrame) {
    let quietFrames = 0;
    let animationRequest = null;  // the animation frame asked for, if any
    let restTimer = null;         // the wait before a resting frame, if any
    let resting = false;          // the animation frame asked for is a resting one
    let stopped = true;

    function ran(changed) {
      quietFrames = changed ? 0 : quietFrames + 1;
      if (quietFrames < QUIET_FRAMES_BEFORE_REST) askForAnimationFrame();
      else restTimer = setTimeout(restingFrame, RESTING_FRAME_MS);
    }

    function animationFrame() {
      animationRequest = null;
      const rested = resting;
      resting = false;
      if (!stopped) ran(runFrame(!rested));
    }

    // A resting frame too runs in an animation frame, after its wait: the
    // screen is written where the browser draws, and whoever holds the
    // animation frames (a test stepping them) holds every frame of the game.
    function restingFrame() {
      restTimer = null;
      // Hidden, the game is suspended; showing the page again wakes it.
      if (stopped || document.visibilityState === 'hidden') return;
      resting = true;
      askForAnimationFrame();
    }

    function askForAnimationFrame() {
      if (animationRequest === null) animationRequest = requestAnimationFrame(animationFrame);
    }

    // Frames with every animation frame again, from the next one.
    function wake() {
      if (stopped) return;
      quietFrames = 0;
      resting = false;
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
        resting = false;
      },
    };
  };
})(self.DeepOrePage = self.DeepOrePage || {});
