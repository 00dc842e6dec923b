// A new player's first minutes, through the page alone.
'use strict';

const { test, expect } = require('./fixtures');

test('a new player reaches the mining screen through the language choice, the sign-in and the tutorial question',
  async ({ game }) => {
    await game.playToMining({ signIn: true });
    const services = await game.drive('services');
    expect(services.gameService.signedIn).toBe(true);
    await expect(game.ui('Game.Connected')).toBeVisible();
    await expect(game.ui('Game.MetroText')).toHaveText(/0/);
  });
