// Every screen, panel and dialog of the game, visited in one play-through on
// two phones and in four languages (long German words, Japanese and Hindi
// scripts), each judged as the player meets it: no accessibility rule broken,
// every control a fingertip's size, nothing to scroll and nothing cut off;
// a screenshot of each is kept. The checks are soft: one run lists every
// screen that fails, not only the first, and keeps them all in findings.json
// beside the screenshots.
'use strict';

const fs = require('fs');
const { test, expect } = require('./fixtures');
const { checkScreen, holdFrames, stepFramesUntilScene, releaseFrames } = require('./screen_tour');

// By the place of each language in the first screen's carousel; the page
// opens in English (the browser's language), one arrow from Russian.
// axeOn: the phone (of PHONES) on which the accessibility rules run.
const LANGUAGES = [
  { code: 'en', carousel: 1, axeOn: 0 },
  { code: 'de', carousel: 2, axeOn: 1 },
  { code: 'ja', carousel: 12, axeOn: 0 },
  { code: 'hi', carousel: 10, axeOn: 1 },
];

const PHONES = [
  { width: 360, height: 640 },
  { width: 390, height: 844 },
];

// ---------------------------------------------------------------- ways about

function press(game, name, arg) { return game.control(name, arg).click(); }

// A control of that name inside the element of `ui`, for presses that more
// than one dialog shares (every "back" of the error and done dialogs).
function pressIn(game, ui, name) { return game.ui(ui).locator(`[data-press="${name}"]`).click(); }

// A panel of the mining screen, or a dialog, by the control that opens it.
async function opens(game, ui, name, arg) {
  await press(game, name, arg);
  await expect(game.ui(ui)).toBeVisible();
}

async function closes(game, ui, name, arg) {
  await press(game, name, arg);
  await expect(game.ui(ui)).toBeHidden();
}

// On the first screen, the carousel's next arrow until `language` shows.
async function chooseLanguage(game, language) {
  await expect(game.ui('English.Img[1]')).toBeVisible();
  for (let at = 1; at < language.carousel; ++at) {
    await game.ui(`English.ButtonNext[${at}]`).click();
    await expect(game.ui(`English.Img[${at + 1}]`)).toBeVisible();
  }
  await expect(game.page.locator('html')).toHaveAttribute('lang', language.code);
}

// The step buttons a tutorial's overlay shows, read in one look; null
// while the overlay is hidden.
function shownSteps(game, overlay) {
  return game.page.evaluate((name) => {
    const element = document.querySelector(`[data-ui="${name}"]`);
    if (!element || !element.checkVisibility()) return null;
    return Array.from(element.querySelectorAll('button')).filter((b) => b.checkVisibility()).map((b) => b.dataset.press);
  }, overlay);
}

// A tutorial's one shown step button, pressed until `over` says of the
// buttons shown that the tour has come where it should.
async function stepTutorial(game, overlay, over) {
  for (let steps = 0; ; ++steps) {
    const shown = await shownSteps(game, overlay);
    if (over(shown)) return;
    if (steps > 30) throw new Error(`${overlay} does not end`);
    expect(shown, `${overlay} shows one step button`).toHaveLength(1);
    const [step] = shown;
    await game.ui(overlay).locator(`button[data-press="${step}"]`).click();
    await expect.poll(async () => {
      const now = await shownSteps(game, overlay);
      return over(now) || now === null || now[0] !== step;
    }, `${step} moves ${overlay} on`).toBe(true);
  }
}

async function leaveSmelter(game) { await closes(game, 'Transition.MeltDown', 'Transition.GoToMeltDown', '1'); }

// The smelter's ore chosen (raw stone, with enough for one batch), and the
// choice closed: what the smelt count dialog needs.
async function chooseStone(game) {
  await game.drive('set Resource.LvMelt 5');
  await game.drive('set Resource.Stone[0] 30');
  await opens(game, 'MeltDown.ChoicePanel', 'MeltDown.GoToChoicePanel', '0');
  await press(game, 'MeltDown.ChoiceOre', '0');
  await expect(game.ui('MeltDown.Choices[0]')).toBeVisible();
  await press(game, 'MeltDown.ChoiceImage');
  await closes(game, 'MeltDown.ChoicePanel', 'MeltDown.GoToChoicePanel', '1');
}

function dialog(page, kind) { return page.locator(`[data-save-dialog="${kind}"]`); }

// The settings panel's dialogs of the save, by the button that opens them.
async function openSaveDialog(game, button, kind) {
  await game.page.locator(button).first().click();
  await expect(dialog(game.page, kind)).toBeVisible();
}

async function closeSaveDialog(game, kind) {
  await dialog(game.page, kind).locator('.transfer-close').click();
  await expect(dialog(game.page, kind)).toHaveCount(0);
}

// The game service's screens, by their buttons on the settings panel.
async function openRecords(game, name) {
  await pressIn(game, 'Game.SettingsPanel', name);
  await expect(game.service('records')).toBeVisible();
}

async function closeRecords(game) {
  await game.service('records').locator('.service-close').click();
  await expect(game.service('records')).toHaveCount(0);
}

// A rewarded video asked for by `name`, watched to the end.
async function watchVideo(game, name) {
  await press(game, name);
  await expect(game.service('video')).toBeVisible();
  await game.drive('video finish');
  await expect(game.service('video')).toHaveCount(0);
}

// The browser's storage full, as with a quota or private mode: every write
// refused while `refused`, and let in again after.
async function refuseWrites(page, refused) {
  await page.evaluate((no) => {
    if (no) {
      window.realSetItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };
    } else {
      Storage.prototype.setItem = window.realSetItem;
    }
  }, refused);
}

// ---------------------------------------------------------------- the screens

// Each screen, in the order of one play-through: how to get there from the
// screen before and how to leave it for the screen after (a row with no
// close leaves the player where the next row starts: a panel's dialogs open
// on the panel). The way in is a first visit's: the language chosen, the
// sign-in and the consent given, the tutorials taken. `open` may give
// another page, when the screen is on a second tab.
const SCREENS = [
  {
    name: 'language-choice',
    async open(game, language) {
      await game.open();
      await game.waitForScene('first');
      await chooseLanguage(game, language);
    },
    async close(game) {
      await press(game, 'Decay.NextLevel', '1');
      await game.waitForScene('start');
    },
  },
  {
    name: 'sign-in-prompt',
    async open(game) { await expect(game.service('signIn')).toBeVisible(); },
    async close(game) {
      await game.service('signIn').locator('.service-yes').click();
      await expect(game.service('signIn')).toHaveCount(0);
    },
  },
  {
    name: 'consent-dialog',
    async open(game) { await expect(game.service('consent')).toBeVisible(); },
    async close(game) {
      await game.service('consent').locator('.service-yes').click();
      await expect(game.service('consent')).toHaveCount(0);
    },
  },
  {
    name: 'tutorial-question',
    async open(game) { await expect(game.ui('StartScripts.Training')).toBeVisible(); },
    async close(game) { await closes(game, 'StartScripts.Training', 'StartScripts.Yes'); },
  },
  {
    name: 'start',
    async open(game) { await expect(game.control('Decay.NextLevel', '2')).toBeVisible(); },
  },
  {
    // Shown for one frame: the page's frames wait while it is checked.
    name: 'loading',
    async open(game) {
      await holdFrames(game.page);
      await press(game, 'Decay.NextLevel', '2');
      await stepFramesUntilScene(game.page, 'loading');
    },
    async close(game) {
      await releaseFrames(game.page);
      await game.waitForScene('mining');
    },
  },
  {
    name: 'mining-tutorial',
    async open(game) { await expect(game.ui('TrainingScript.Training')).toBeVisible(); },
    async close(game) {
      await stepTutorial(game, 'TrainingScript.Training', (shown) => shown !== null && shown[0] === 'TrainingScript.EndSteps');
    },
  },
  {
    name: 'mining-tutorial-end',
    async open(game) { await expect(game.ui('TrainingScript.TrainingStone')).toBeVisible(); },
    async close(game) { await closes(game, 'TrainingScript.Training', 'TrainingScript.EndSteps'); },
  },
  {
    name: 'mining',
    async open(game) { await expect(game.ui('Transition.SamplePanel')).toBeVisible(); },
  },
  {
    name: 'shop',
    open: (game) => opens(game, 'Transition.ShopPanel', 'Transition.GoToShop', '0'),
  },
  {
    name: 'pick-bought',
    async open(game) {
      await game.drive('set Resource.Stone[1] 3');
      await opens(game, 'ShopHelper.BuyingPanel', 'ShopHelper.Buy', '0');
    },
    async close(game) {
      await pressIn(game, 'ShopHelper.BuyingPanel', 'ShopHelper.ExitError');
      await expect(game.ui('ShopHelper.BuyingPanel')).toBeHidden();
    },
  },
  {
    name: 'pick-too-dear',
    open: (game) => opens(game, 'ShopHelper.ErrorBuy', 'ShopHelper.Buy', '21'),
    async close(game) {
      await pressIn(game, 'ShopHelper.ErrorBuy', 'ShopHelper.ExitError');
      await expect(game.ui('ShopHelper.ErrorBuy')).toBeHidden();
      await closes(game, 'Transition.ShopPanel', 'Transition.GoToShop', '1');
    },
  },
  {
    name: 'inventory',
    open: (game) => opens(game, 'Transition.ResourcePanel', 'Transition.GoToResource', '0'),
    close: (game) => closes(game, 'Transition.ResourcePanel', 'Transition.GoToResource', '1'),
  },
  {
    name: 'info',
    open: (game) => opens(game, 'Transition.InfoPanel', 'Transition.GoToInfo', '0'),
    close: (game) => closes(game, 'Transition.InfoPanel', 'Transition.GoToInfo', '1'),
  },
  {
    // The first visit to the smelter, after the mining tutorial.
    name: 'smelter-tutorial',
    async open(game) {
      await opens(game, 'Transition.MeltDown', 'Game.GoMelt');
      await expect(game.ui('TrainingMelt.Training')).toBeVisible();
    },
    close: (game) => stepTutorial(game, 'TrainingMelt.Training', (shown) => shown === null),
  },
  {
    name: 'smelter',
    async open(game) { await expect(game.ui('Transition.MeltDown')).toBeVisible(); },
  },
  {
    name: 'smelter-ore-choice',
    open: (game) => opens(game, 'MeltDown.ChoicePanel', 'MeltDown.GoToChoicePanel', '0'),
    close: (game) => closes(game, 'MeltDown.ChoicePanel', 'MeltDown.GoToChoicePanel', '1'),
  },
  {
    name: 'smelt-count',
    async open(game) {
      await chooseStone(game);
      await opens(game, 'MeltDown.GoMelteng', 'MeltDown.GoMeltChoice');
    },
    close: (game) => closes(game, 'MeltDown.GoMelteng', 'MeltDown.BakcMeltChoice'),
  },
  {
    name: 'smelter-upgrade',
    open: (game) => opens(game, 'MeltDown.Upgrade', 'MeltDown.UpgradeOn'),
    close: (game) => closes(game, 'MeltDown.Upgrade', 'MeltDown.BackUpgrade'),
  },
  {
    // One batch: done by the time the welcome back below comes.
    name: 'smelting',
    async open(game) {
      await chooseStone(game);
      await opens(game, 'MeltDown.GoMelteng', 'MeltDown.GoMeltChoice');
      await press(game, 'MeltDown.ProcessOn');
      await expect(game.ui('MeltDown.Timers')).toBeVisible();
      await closes(game, 'MeltDown.GoMelteng', 'MeltDown.BakcMeltChoice');
    },
    close: leaveSmelter,
  },
  {
    name: 'auto-miners',
    open: (game) => opens(game, 'AutoCaveng.AutoPanel', 'AutoCaveng.OpenAuto'),
  },
  {
    name: 'auto-miner-too-dear',
    async open(game) {
      await game.drive('set ResourceValue.Money 0');
      await opens(game, 'AutoCaveng.Error', 'AutoCaveng.BuyAuto', '1');
    },
    async close(game) {
      await pressIn(game, 'AutoCaveng.Error', 'AutoCaveng.ExitError');
      await expect(game.ui('AutoCaveng.Error')).toBeHidden();
    },
  },
  {
    // The miner that digs while the player is away, below.
    name: 'auto-miner-bought',
    async open(game) {
      await game.drive('set ResourceValue.Money 3000');
      await opens(game, 'AutoCaveng.Buying', 'AutoCaveng.BuyAuto', '1');
    },
    async close(game) {
      await pressIn(game, 'AutoCaveng.Buying', 'AutoCaveng.ExitError');
      await expect(game.ui('AutoCaveng.Buying')).toBeHidden();
      await closes(game, 'AutoCaveng.AutoPanel', 'AutoCaveng.ExitAuto');
    },
  },
  {
    name: 'perks',
    open: (game) => opens(game, 'Game.PerkPanel', 'Game.PerkOn'),
  },
  {
    // Bought, which closes the panel: its boost is among the bonuses below.
    name: 'perk-confirmation',
    async open(game) {
      await game.drive('set ResourceValue.Perk 2');
      await opens(game, 'PerkControler.ConfirnPanel', 'PerkControler.PerkPick', '1');
    },
    async close(game) {
      await closes(game, 'PerkControler.ConfirnPanel', 'PerkControler.Buy');
      await expect(game.ui('Game.PerkPanel')).toBeHidden();
    },
  },
  {
    name: 'bonuses-running',
    async open(game) {
      await press(game, 'UsingPerk.GetBonus');
      await expect(game.ui('UsingPerk.TimerText')).toHaveText(/\d/);
      await watchVideo(game, 'Bonuses.GetBonus');
      await expect(game.ui('Bonuses.TimerBonuses')).toBeVisible();
    },
  },
  {
    name: 'video',
    async open(game) {
      await press(game, 'AdsPurchase.OnBonus');
      await expect(game.service('video')).toBeVisible();
    },
    // Closed early: no reward, and a word on why.
    async close(game) {
      await game.service('video').locator('.service-no').click();
      await expect(game.service('video')).toHaveCount(0);
    },
  },
  {
    name: 'video-closed-early',
    async open(game) { await expect(game.service('videoClosed')).toBeVisible(); },
    async close(game) {
      await game.service('videoClosed').locator('.service-yes').click();
      await expect(game.service('videoClosed')).toHaveCount(0);
    },
  },
  {
    name: 'video-reward',
    async open(game) {
      await watchVideo(game, 'AdsPurchase.OnBonus');
      await expect(game.ui('AdsPurchase.Purchase')).toBeVisible();
    },
    close: (game) => closes(game, 'AdsPurchase.Purchase', 'MoneyBonusCloser.Close'),
  },
  {
    name: 'rank-up',
    async open(game) {
      await game.drive('set ResourceValue.Xp 100');  // the start of level 2
      await expect(game.ui('Game.RanksUpPanel')).toBeVisible();
    },
    close: (game) => closes(game, 'Game.RanksUpPanel', 'Game.OffRanksUp'),
  },
  {
    name: 'settings',
    open: (game) => opens(game, 'Game.SettingsPanel', 'Game.Settings'),
  },
  {
    name: 'save-export',
    open: (game) => openSaveDialog(game, '.transfer-export', 'export'),
    close: (game) => closeSaveDialog(game, 'export'),
  },
  {
    name: 'save-import',
    open: (game) => openSaveDialog(game, '.transfer-import', 'import'),
    close: (game) => closeSaveDialog(game, 'import'),
  },
  {
    // Of the backup the page kept at the day's first mining screen.
    name: 'backup-restore',
    open: (game) => openSaveDialog(game, '.backup-restore', 'restore'),
    close: (game) => closeSaveDialog(game, 'restore'),
  },
  {
    name: 'leaderboard',
    open: (game) => openRecords(game, 'SettingsSample.ShowLeaderboard'),
    close: closeRecords,
  },
  {
    name: 'achievements',
    open: (game) => openRecords(game, 'SettingsSample.ShowAchivemants'),
    async close(game) {
      await closeRecords(game);
      await closes(game, 'Game.SettingsPanel', 'Game.BackSettings');
    },
  },
  {
    // An hour away: the auto-miner's ore and the smelt done.
    name: 'welcome-back',
    async open(game) {
      await game.look(['suspend', 'clock +3600', 'resume']);
      await expect(game.ui('AwayReport.Panel')).toBeVisible();
      await expect(game.ui('AwayReport.SmeltText')).toBeVisible();
    },
    close: (game) => closes(game, 'AwayReport.Panel', 'AwayReport.Close'),
  },
  {
    name: 'away-reward',
    async open(game) { await expect(game.ui('Game.RewardPanel')).toBeVisible(); },
    close: (game) => closes(game, 'Game.RewardPanel', 'Game.ExitReward'),
  },
  {
    name: 'smelt-complete',
    async open(game) {
      await opens(game, 'Transition.MeltDown', 'Game.GoMelt');
      await expect(game.ui('MeltDown.CompleteMelted')).toBeVisible();
    },
    async close(game) {
      await pressIn(game, 'MeltDown.CompleteMelted', 'MeltDown.BackBuy');
      await expect(game.ui('MeltDown.CompleteMelted')).toBeHidden();
      await leaveSmelter(game);
    },
  },
  {
    name: 'saves-refused',
    async open(game) {
      await refuseWrites(game.page, true);
      await game.setVisibility('hidden');  // the suspension saves
      await game.setVisibility('visible');
      await expect(game.page.locator('#save-refused')).toBeVisible();
    },
    async close(game) {
      await refuseWrites(game.page, false);
      await game.setVisibility('hidden');
      await game.setVisibility('visible');
      await expect(game.page.locator('#save-refused')).toBeHidden();
    },
  },
  {
    name: 'second-tab',
    async open(game) {
      const second = await game.page.context().newPage();
      await second.goto('/');
      await expect(second.locator('body')).toHaveAttribute('data-state', 'elsewhere');
      await expect(second.locator('#tab-notice')).toBeVisible();
      return second;
    },
    close: (game, language, second) => second.close(),
  },
];

// One play-through a language: each screen, once open, is judged on both
// phones in turn (the page laid out again at the other size), so that the
// way to it is walked once. The accessibility rules run at one size a
// language, the small phone for two languages and the larger for the other
// two; sizes, fit and screenshots at both.
test.describe('every screen', () => {
  test.use({ viewport: PHONES[0], isMobile: true, hasTouch: true });
  for (const language of LANGUAGES) {
    test(`every screen in ${language.code} on a 360x640 and a 390x844 phone is accessible, big enough to tap and within the screen`, async ({ game }, testInfo) => {
      // Some forty screens, each with two axe runs of a second or so.
      test.setTimeout(360_000);
      // What each screen broke, kept beside the screenshots for whoever fixes it.
      const findings = {};
      for (const screen of SCREENS) {
        await test.step(screen.name, async () => {
          const page = (await screen.open(game, language)) || game.page;
          for (const phone of PHONES) {
            const size = `${phone.width}x${phone.height}`;
            await page.setViewportSize(phone);
            const where = `${screen.name} (${language.code}, ${size})`;
            findings[`${screen.name} ${size}`] = await checkScreen(page, where, (on) => game.shot(`${screen.name}-${language.code}-${size}`, on),
              { axe: phone === PHONES[language.axeOn] });
          }
          await page.setViewportSize(PHONES[0]);
          if (screen.close) await screen.close(game, language, page);
        });
      }
      fs.writeFileSync(testInfo.outputPath('findings.json'), JSON.stringify(findings, null, 2));
    });
  }
});
