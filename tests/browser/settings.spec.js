// The language switched on the settings screen: the game's texts and the
// page's own follow on every visible label.
'use strict';

const { test, expect } = require('./fixtures');

// Every visible element of a Label handle, with the text it shows.
async function visibleLabels(page) {
  return page.evaluate(() => {
    const shown = {};
    for (const element of document.querySelectorAll('#game [data-ui]')) {
      if (element.children.length > 0 && !element.querySelector('.tinted')) continue;  // a container
      if (!element.checkVisibility()) continue;
      shown[element.dataset.ui] = element.textContent;
    }
    return shown;
  });
}

// The text a label shows on the page: the game's text without its colour markup.
function plain(text) { return text.replace(/<color=[^<>]*>|<\/color>/g, ''); }

test('switching the language on the settings screen changes every visible label', async ({ game, page }) => {
  await game.playToMining();
  await game.control('Game.Settings').click();
  await expect(game.ui('Game.SettingsPanel')).toBeVisible();
  const english = await visibleLabels(page);
  // The carousel shows English; its next arrow goes to German.
  await game.ui('SettingsSample.ButtonNext[1]').click();
  await expect(game.ui('SettingsSample.ImgLang[2]')).toBeVisible();
  await expect(page.locator('html')).toHaveAttribute('lang', 'de');
  await game.shot('settings-german');
  const german = await visibleLabels(page);
  const handles = (await game.drive('dump')).handles;
  const changed = [];
  for (const [name, text] of Object.entries(german)) {
    if (handles[name] && 'text' in handles[name]) expect(text, name).toBe(plain(handles[name].text));
    if (english[name] !== undefined && english[name] !== text) changed.push(name);
  }
  expect(changed).toContain('SettingsSample.UIText[0]');
  expect(changed).toContain('Game.PowerStatistics');
  // Back on the mining screen, its labels are German too.
  await game.control('Game.BackSettings').click();
  await expect(game.ui('Game.SettingsPanel')).toBeHidden();
  await game.shot('mining-german');
  expect(await game.drive('get Russian.Lang.SampleText[0]')).not.toBe('');
});
