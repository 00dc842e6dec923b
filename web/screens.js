// The screen of the scene the game shows. Every scene has its own layout file
// (first_screen.json, start_screen.json, ...); all are fetched when the page
// starts, so that a scene change builds its screen within the same frame.
// Each change builds the screen afresh: the new scene sends every handle it
// has, and nothing of the screen before can linger.
'use strict';

(function (page) {
  // The scenes the game has (core/flow/scene_list.h), each with its layout.
  const SCENES = ['first', 'start', 'loading', 'mining'];

  function layoutFile(scene) { return scene + '_screen.json'; }

  // Resolves to the screens object once every layout has arrived.
  page.loadScreens = function (container, hooks) {
    const fetches = SCENES.map(function (scene) {
      return fetch(layoutFile(scene)).then(function (response) {
        if (!response.ok) throw new Error(layoutFile(scene) + ': HTTP ' + response.status);
        return response.json();
      });
    });
    return Promise.all(fetches).then(function (layouts) {
      const byScene = new Map();
      layouts.forEach(function (layout, i) {
        if (layout.scene !== SCENES[i]) throw new Error(layoutFile(SCENES[i]) + ' lays out scene ' + layout.scene);
        byScene.set(layout.scene, layout);
      });
      let scene = null;
      let mirror = null;
      return {
        // Replaces the screen with the one of `name`; false when the page has none.
        show: function (name) {
          scene = name;
          container.replaceChildren();
          document.body.dataset.scene = name;
          const layout = byScene.get(name);
          if (!layout) {
            mirror = null;
            console.error('Deep Ore: the page has no screen for the scene ' + name);
            return false;
          }
          const root = page.buildScreen(layout);
          container.appendChild(root);
          mirror = page.createMirror(root, layout.notYetLaidOut, hooks);
          return true;
        },
        scene: function () { return scene; },
        apply: function (changes) { if (mirror) mirror.apply(changes); },
        names: function () { return mirror ? mirror.names() : []; },
      };
    });
  };
})(self.DeepOrePage = self.DeepOrePage || {});
