// The screen of the scene the game shows. Every scene has its own layout file
// (first_screen.json, start_screen.json, ...). The page starts with the first
// scene's; a scene, once it shows, fetches the layouts of the scenes that
// follow it in play (PREFETCH_AHEAD of them), so that a scene change never
// waits on the network: the new screen is up in the next frame. A scene
// whose layout is not there yet fetches it and shows once it comes, with
// every state the game sent meanwhile (web/ui_mirror.js keeps them); one
// that cannot be loaded is the page's failure (hooks.failed). Each change
// builds the screen afresh: the new scene sends every handle it has, and
// nothing of the screen before can linger. The service worker keeps every
// layout for play offline (web/offline_files.js).
'use strict';

(function (page) {
  // The scenes the game has (core/flow/scene_list.h), in the order of play.
  const SCENES = ['first', 'start', 'loading', 'mining'];
  // The loading screen goes on to the mining screen within a frame or two:
  // the start screen fetches both layouts.
  const PREFETCH_AHEAD = 2;

  function layoutFile(scene) { return scene + '_screen.json'; }

  // The first text in a weight or with tabular figures, or in a glyph only
  // another font has (the mining screen's ⚙ and ✓), makes the browser load
  // that face within the layout that needs it: a fifth of the mining
  // screen's first frame. A line in each face the styles use (style.css),
  // with every glyph of the layout beyond ASCII, is laid out once beforehand,
  // out of sight.
  // One face at a quiet moment each; `glyphs` are those of the layout
  // beyond ASCII (glyphsOf), found once for all its faces.
  const FACES = [['400', 'normal'], ['600', 'tabular-nums'], ['700', 'normal'], ['700', 'tabular-nums']];
  function glyphsOf(layout) {
    return Array.from(new Set(JSON.stringify(layout).match(/[^\x00-\x7f]/gu) || [])).join('');
  }
  function warmFont(glyphs, [weight, figures]) {
    const specimen = page.element('p', 'font-specimen', 'Deep Ore 0123456789 ' + glyphs);
    specimen.setAttribute('aria-hidden', 'true');
    specimen.style.fontWeight = weight;
    specimen.style.fontVariantNumeric = figures;
    document.body.appendChild(specimen);
    specimen.getBoundingClientRect();
    specimen.remove();
  }

  // Work for a quiet moment: work(timeLeft), where timeLeft() tells whether
  // the moment lasts. A moment is cut at QUIET_SLICE_MS, however long the
  // browser offers (up to 50 ms when no frame is due): a tap that comes
  // meanwhile waits for one slice at most. Safari has no idle callbacks: a
  // moment after the current task there, long enough for one piece.
  const QUIET_SLICE_MS = 10;
  const whenIdle = self.requestIdleCallback
    ? function (work) {
      self.requestIdleCallback(function (deadline) {
        const ends = performance.now() + QUIET_SLICE_MS;
        work(function () { return deadline.timeRemaining() > 2 && performance.now() < ends; });
      }, { timeout: 2000 });
    }
    : function (work) { setTimeout(function () { work(function () { return false; }); }, 50); };

  // hooks.sound(name, plays), as the mirror's; hooks.failed(why): a layout
  // the scene shown needs could not be loaded. Resolves to the screens
  // object once the first scene's layout has arrived.
  page.loadScreens = function (container, hooks) {
    const layouts = new Map();  // scene -> promise of its layout; a failed fetch is forgotten, to be tried again
    const arrived = new Map();  // scene -> its layout, once here

    function request(scene) {
      if (!layouts.has(scene)) {
        const loading = fetch(layoutFile(scene)).then(function (response) {
          if (!response.ok) throw new Error(layoutFile(scene) + ': HTTP ' + response.status);
          return response.json();
        }).then(function (layout) {
          if (layout.scene !== scene) throw new Error(layoutFile(scene) + ' lays out scene ' + layout.scene);
          arrived.set(scene, layout);
          return layout;
        });
        loading.catch(function () { layouts.delete(scene); });
        layouts.set(scene, loading);
      }
      return layouts.get(scene);
    }

    // What a screen costs the first time it shows and can be done before,
    // one piece at a quiet moment each: reading its layout, making the number
    // formats its labels will need (in the language chosen by then), and
    // loading the font faces it is written in.
    function prepare(layout) {
      whenIdle(function () { page.layoutNames(layout); });
      whenIdle(function numbers(timeLeft) {
        if (page.prepareNumbers(timeLeft)) whenIdle(numbers);
      });
      let glyphs = null;
      for (const face of FACES) {
        whenIdle(function () {
          if (glyphs === null) glyphs = glyphsOf(layout);
          warmFont(glyphs, face);
        });
      }
    }

    function prefetchAfter(scene) {
      const at = SCENES.indexOf(scene);
      for (const next of SCENES.slice(at + 1, at + 1 + PREFETCH_AHEAD)) {
        request(next).then(prepare, function (error) {
          console.warn('Deep Ore: the layout of the scene ' + next + ' is not here yet (' + error.message + '); it is fetched again when the scene comes');
        });
      }
    }

    let scene = null;
    let mirror = null;

    // The screen of `layout` for the mirror `its` (unless another scene came
    // meanwhile). It takes the place of the one shown, and the body names
    // its scene, once what shows of it is built: the screen before stays up
    // till then, under its fade, as the scene left it. The drawings its
    // panels will want are described at quiet moments from then on.
    function build(layout, its) {
      if (mirror !== its) return;
      const root = page.buildScreen(layout);
      its.attach(layout, root, function () {
        container.replaceChildren(root);
        document.body.dataset.scene = layout.scene;
        page.followArt(root);
        if (self.DeepOreArt && self.DeepOreArt.describeAhead) self.DeepOreArt.describeAhead(page.layoutArt(layout), whenIdle);
      });
    }

    function failed(error, its) {
      if (mirror === its) hooks.failed(error && error.message ? error.message : String(error));
    }

    const screens = {
      // The screen of `name` in place of the one shown; false when the page
      // has none. Its root is built at once, what shows of it in the next
      // animation frame, when it goes on the page (web/ui_mirror.js).
      show: function (name) {
        scene = name;
        if (mirror) mirror.retire();
        if (!SCENES.includes(name)) {
          mirror = null;
          container.replaceChildren();
          document.body.dataset.scene = name;
          console.error('Deep Ore: the page has no screen for the scene ' + name);
          return false;
        }
        const its = page.createMirror(hooks);
        mirror = its;
        prefetchAfter(name);
        if (arrived.has(name)) {
          build(arrived.get(name), its);
        } else {
          request(name).then(function (layout) { build(layout, its); }).catch(function (error) { failed(error, its); });
        }
        return true;
      },
      scene: function () { return scene; },
      apply: function (changes) { if (mirror) mirror.apply(changes); },
      // Every data-ui name the screen holds or will build.
      names: function () { return mirror ? mirror.names() : []; },
      // The text a label of the screen shows, or would once built.
      textShown: function (name) { return mirror ? mirror.textShown(name) : ''; },
    };
    return request(SCENES[0]).then(function () { return screens; });
  };
})(self.DeepOrePage = self.DeepOrePage || {});
