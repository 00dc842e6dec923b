// What every browser test shares: the `game` fixture opens the page in a
// fresh browser context (its own storage), records every console error, page
// error and failed request (the test fails on any at its end), and keeps a
// screenshot of each screen the test names with shot().
'use strict';

const base = require('@playwright/test');
const { expect } = base;

// Each panel of the mining screen: the control that opens it, the one that
// closes it.
const PANELS = [
  { panel: 'Transition.ShopPanel', open: ['Transition.GoToShop', '0'], close: ['Transition.GoToShop', '1'] },
  { panel: 'Transition.ResourcePanel', open: ['Transition.GoToResource', '0'], close: ['Transition.GoToResource', '1'] },
  { panel: 'Transition.InfoPanel', open: ['Transition.GoToInfo', '0'], close: ['Transition.GoToInfo', '1'] },
  { panel: 'Transition.MeltDown', open: ['Game.GoMelt'], close: ['Transition.GoToMeltDown', '1'] },
  { panel: 'AutoCaveng.AutoPanel', open: ['AutoCaveng.OpenAuto'], close: ['AutoCaveng.ExitAuto'] },
  { panel: 'Game.PerkPanel', open: ['Game.PerkOn'], close: ['Game.PerkOff'] },
  { panel: 'Game.SettingsPanel', open: ['Game.Settings'], close: ['Game.BackSettings'] },
];

class Game {
  constructor(page, testInfo) {
    this.page = page;
    this.testInfo = testInfo;
    this.shots = 0;
    this.expectedProblems = [];
  }

  // A failure the test brings about on purpose (a file routed to fail): the
  // problems `pattern` matches are no fault of the page, and at least one
  // of them must be seen.
  expectProblem(pattern) { this.expectedProblems.push(pattern); }

  // Loads the page (from `url`, the test server's by default) and waits
  // until this tab runs the game.
  async open(page = this.page, url = '/') {
    await page.goto(url);
    await expect(page.locator('body')).toHaveAttribute('data-state', 'playing');
  }

  // One line of the driver protocol inside the page; its value, or a failed
  // test with the game's reason.
  async drive(line, page = this.page) {
    const reply = JSON.parse(await page.evaluate((l) => window.deepore.drive(l), line));
    if (!reply.ok) throw new Error(`drive ${line}: ${reply.error}`);
    return reply.value;
  }

  // Several driver lines in one look, for state the game may change between
  // separate looks: their values, in order.
  async look(lines, page = this.page) {
    const replies = await page.evaluate((all) => all.map((l) => window.deepore.drive(l)), lines);
    return replies.map((text, i) => {
      const reply = JSON.parse(text);
      if (!reply.ok) throw new Error(`drive ${lines[i]}: ${reply.error}`);
      return reply.value;
    });
  }

  // The element of a UI handle or control.
  ui(name, page = this.page) { return page.locator(`[data-ui="${name}"]`); }

  // Game labels as the page shows them, with the game's texts, in one look:
  // [{shown, game}] where `shown` is the label's element's text or, for a
  // label in a panel not opened yet (the screen builds a panel when it first
  // opens, and the labels in it then), the game's text as the layout has
  // the page present it, without its colour markup.
  async labelsShown(names, page = this.page) {
    return page.evaluate(async (all) => {
      const layout = await fetch(`${document.body.dataset.scene}_screen.json`).then((r) => r.json());
      const presentations = window.DeepOrePage.layoutNames(layout);
      return all.map((name) => {
        const { text } = JSON.parse(window.deepore.drive(`get ${name}`)).value;
        const element = document.querySelector(`[data-ui="${name}"]`);
        if (element) return { shown: element.textContent, game: text };
        const show = presentations.get(name).show;
        const presented = show ? window.DeepOrePage.presentText(text, show) : text;
        return { shown: presented.replace(/<color=[^<>]*>|<\/color>/g, ''), game: text };
      });
    }, names);
  }
  control(press, arg, page = this.page) {
    return page.locator(arg === undefined ? `[data-press="${press}"]:not([data-arg])` : `[data-press="${press}"][data-arg="${arg}"]`);
  }
  service(kind, page = this.page) { return page.locator(`[data-service="${kind}"]`); }

  // On the settings panel, the language carousel's next arrow from English:
  // the game in German, back on the mining screen.
  async switchToGerman(page = this.page) {
    await this.control('Game.Settings', undefined, page).click();
    await this.ui('SettingsSample.ButtonNext[1]', page).click();
    await expect(page.locator('html')).toHaveAttribute('lang', 'de');
    await this.control('Game.BackSettings', undefined, page).click();
    await expect(this.ui('Game.SettingsPanel', page)).toBeHidden();
  }

  // The page as the browser hides and shows it when the player switches
  // apps: the game's suspension and resumption notices.
  async setVisibility(state, page = this.page) {
    await page.evaluate((s) => {
      Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => s });
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => s === 'hidden' });
      document.dispatchEvent(new Event('visibilitychange'));
    }, state);
  }

  // Buys auto-miner `number` (1..8) on its panel, with the money and depth the
  // game has, and is back on the mining screen; `shot` names a screenshot of
  // the purchase made.
  async buyAutoMiner(number, { shot } = {}, page = this.page) {
    await this.control('AutoCaveng.OpenAuto', undefined, page).click();
    await expect(this.ui('AutoCaveng.AutoPanel', page)).toBeVisible();
    await this.control('AutoCaveng.BuyAuto', String(number), page).click();
    await expect(this.ui(`AutoCaveng.On[${number - 1}]`, page)).toBeVisible();
    if (shot) await this.shot(shot, page);
    await this.ui('AutoCaveng.Buying', page).locator('[data-press="AutoCaveng.ExitError"]').click();
    await this.control('AutoCaveng.ExitAuto', undefined, page).click();
    await expect(this.ui('AutoCaveng.AutoPanel', page)).toBeHidden();
  }

  // On the smelter: smelts `batches` batches of raw stone (30 units each) at
  // smelter level 5, and leaves the smelter while it runs. `shots` keeps a
  // screenshot of the ore chosen, of the count set and of the smelt running.
  async startSmelt(batches, { shots = false } = {}, page = this.page) {
    await this.drive('set Resource.LvMelt 5', page);
    await this.drive(`set Resource.Stone[0] ${30 * batches}`, page);
    await this.control('Game.GoMelt', undefined, page).click();
    await expect(this.ui('Transition.MeltDown', page)).toBeVisible();
    await this.control('MeltDown.GoToChoicePanel', '0', page).click();
    await expect(this.ui('MeltDown.ChoicePanel', page)).toBeVisible();
    await this.control('MeltDown.ChoiceOre', '0', page).click();
    await expect(this.ui('MeltDown.Choices[0]', page)).toBeVisible();
    if (shots) await this.shot('ore-chosen', page);
    await this.control('MeltDown.ChoiceImage', undefined, page).click();
    await this.control('MeltDown.GoToChoicePanel', '1', page).click();
    await expect(this.ui('MeltDown.ChoicePanel', page)).toBeHidden();
    await this.control('MeltDown.GoMeltChoice', undefined, page).click();
    await expect(this.ui('MeltDown.GoMelteng', page)).toBeVisible();
    for (let i = 1; i < batches; ++i) await this.control('MeltDown.PlusCount', undefined, page).click();
    // The count starts at one batch.
    await expect(this.ui('MeltDown.MeltCount', page)).toHaveText(String(batches));
    if (shots) await this.shot('smelt-dialog', page);
    await this.control('MeltDown.ProcessOn', undefined, page).click();
    await expect(this.ui('MeltDown.Timers', page)).toBeVisible();
    await this.control('MeltDown.BakcMeltChoice', undefined, page).click();
    await expect(this.ui('MeltDown.GoMelteng', page)).toBeHidden();
    expect((await this.drive('get Resource.Stone', page))[0]).toBe(0);
    if (shots) await this.shot('smelting', page);
    await this.control('Transition.GoToMeltDown', '1', page).click();
    await expect(this.ui('Transition.MeltDown', page)).toBeHidden();
  }

  async waitForScene(name, page = this.page) {
    await expect(page.locator('body')).toHaveAttribute('data-scene', name, { timeout: 20_000 });
  }

  // A screenshot kept with the test's results, numbered in visiting order.
  async shot(name, page = this.page) {
    const file = this.testInfo.outputPath(`${String(++this.shots).padStart(2, '0')}-${name}.png`);
    // Finite animations are shown at their end: the screen as it settles.
    await page.screenshot({ path: file, animations: 'disabled' });
    await this.testInfo.attach(name, { path: file, contentType: 'image/png' });
  }

  // A new player's way in, by taps alone: the language choice, the start
  // screen (the service's sign-in prompt and the consent dialog answered,
  // the tutorial declined unless `tutorial`),
  // the loading screen, the mining screen.
  async playToMining({ signIn = false, consent = false, tutorial = false, url = '/' } = {}) {
    const page = this.page;
    await this.open(page, url);
    await this.waitForScene('first');
    await this.shot('language-choice');
    await this.control('Decay.NextLevel', '1').click();
    await this.waitForScene('start');
    await expect(this.service('signIn')).toBeVisible();
    await this.shot('sign-in-prompt');
    await this.service('signIn').getByRole('button', { name: signIn ? 'Sign in' : 'Not now' }).click();
    await expect(this.service('signIn')).toHaveCount(0);
    // The sign-in's result starts the video service, which asks for consent.
    await expect(this.service('consent')).toBeVisible();
    await this.shot('consent-dialog');
    await this.service('consent').getByRole('button', { name: consent ? 'Agree' : 'No, thanks' }).click();
    await expect(this.service('consent')).toHaveCount(0);
    // A first start asks whether to play the tutorial.
    await expect(this.ui('StartScripts.Training')).toBeVisible();
    await this.shot('tutorial-question');
    await this.control(tutorial ? 'StartScripts.Yes' : 'StartScripts.No').click();
    await expect(this.ui('StartScripts.Training')).toBeHidden();
    await this.control('Decay.NextLevel', '2').click();
    await this.waitForScene('mining');
    expect(await page.evaluate(() => window.deepore.visitedScenes())).toEqual(['first', 'start', 'loading', 'mining']);
    await expect(this.ui('Transition.SamplePanel')).toBeVisible();
    await this.shot('mining');
    return page;
  }

  // A returning player's way back after the page was loaded again: the
  // language choice, the start screen, the loading screen, the mining screen.
  // The services remember the consent answer and a sign-in, so they ask only
  // what `asked` names (by default the sign-in of a player who declined it);
  // each is declined.
  async comeBackToMining({ asked = ['signIn'] } = {}, page = this.page) {
    await expect(page.locator('body')).toHaveAttribute('data-state', 'playing');
    await this.waitForScene('first', page);
    await this.control('Decay.NextLevel', '1', page).click();
    await this.waitForScene('start', page);
    for (const kind of asked) {
      const screen = this.service(kind, page);
      await screen.locator('.service-no').click();
      await expect(screen).toHaveCount(0);
    }
    await expect(this.ui('StartScripts.Training', page)).toBeHidden();
    await this.control('Decay.NextLevel', '2', page).click();
    await this.waitForScene('mining', page);
    await expect(this.ui('Transition.SamplePanel', page)).toBeVisible();
    expect(await page.evaluate(() => window.deepore.serviceScreens())).toEqual([]);
  }
}

exports.expect = expect;
exports.PANELS = PANELS;
exports.test = base.test.extend({
  game: async ({ page }, use, testInfo) => {
    const problems = [];
    const watch = (p) => {
      p.on('console', (m) => { if (m.type() === 'error') problems.push(`console error: ${m.text()}`); });
      p.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
      p.on('requestfailed', (r) => problems.push(`request failed: ${r.url()} (${r.failure() && r.failure().errorText})`));
      p.on('response', (r) => { if (r.status() >= 400) problems.push(`HTTP ${r.status()}: ${r.url()}`); });
    };
    watch(page);
    page.context().on('page', watch);
    const game = new Game(page, testInfo);
    game.watch = watch;
    await use(game);
    for (const pattern of game.expectedProblems) {
      expect(problems.some((p) => pattern.test(p)), `a problem matching ${pattern} among ${JSON.stringify(problems)}`).toBe(true);
    }
    const unexpected = problems.filter((p) => !game.expectedProblems.some((pattern) => pattern.test(p)));
    expect(unexpected, 'console errors and failed requests').toEqual([]);
  },
});
