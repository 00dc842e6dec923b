// The language switched on the settings screen: the game's texts and the
// page's own follow on every visible label.
'use strict';

const { test, expect, PANELS } = require('./fixtures');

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

// The game's label texts as the page shows them: without colour markup, and
// with their numbers in the page's language where the layout asks for it
// (web/number_format.js).
async function asShown(page, handles, names) {
  const texts = {};
  for (const name of names) if (handles[name] && 'text' in handles[name]) texts[name] = plain(handles[name].text);
  return page.evaluate((all) => {
    const out = {};
    for (const [name, text] of Object.entries(all)) {
      const show = document.querySelector(`[data-ui="${name}"]`).dataset.show;
      out[name] = show ? window.DeepOrePage.presentText(text, show) : text;
    }
    return out;
  }, texts);
}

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
  const expected = await asShown(page, handles, Object.keys(german));
  const changed = [];
  for (const [name, text] of Object.entries(german)) {
    if (name in expected) expect(text, name).toBe(expected[name]);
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


// What the screen shows now that is not in `fileName`'s language: visible
// texts and names that are English page texts (where the language has its
// own), page captions and names that are not the language's text, and
// captions and names copied from game labels that differ from them.
async function captionsNotIn(page, fileName) {
  return page.evaluate(async (file) => {
    // The text a game label shows, as the game fixture's labelsShown has it
    // (here within the one look that reads the captions).
    const layout = await fetch(`${document.body.dataset.scene}_screen.json`).then((r) => r.json());
    const presentations = window.DeepOrePage.layoutNames(layout);
    const labelShown = (name) => {
      const element = document.querySelector(`[data-ui="${name}"]`);
      if (element) return element.textContent;
      const text = JSON.parse(window.deepore.drive(`get ${name}`)).value.text;
      const show = presentations.get(name).show;
      return (show ? window.DeepOrePage.presentText(text, show) : text).replace(/<color=[^<>]*>|<\/color>/g, '');
    };
    const texts = window.DeepOrePage.pageTexts;
    const english = new Set(Object.keys(texts.en_US)
      .filter((key) => texts[file][key] && texts[file][key] !== texts.en_US[key])
      .map((key) => texts.en_US[key]));
    const wrong = [];
    const shown = Array.from(document.querySelectorAll('#game *')).filter((element) => element.checkVisibility());
    for (const element of shown) {
      const own = Array.from(element.childNodes).filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.textContent.trim());
      for (const said of [...own, element.getAttribute('aria-label')]) {
        if (said && english.has(said)) wrong.push(`English "${said}" on ${element.outerHTML.slice(0, 80)}`);
      }
      const arg = element.dataset.pageArg;
      if (element.dataset.pageText && element.textContent !== window.DeepOrePage.text(element.dataset.pageText, arg)) {
        wrong.push(`page text ${element.dataset.pageText} shows "${element.textContent}"`);
      }
      if (element.dataset.pageLabel && element.getAttribute('aria-label') !== window.DeepOrePage.text(element.dataset.pageLabel, arg)) {
        wrong.push(`page label ${element.dataset.pageLabel} is "${element.getAttribute('aria-label')}"`);
      }
      for (const [attribute, shows] of [['textOf', element.textContent], ['labelOf', element.getAttribute('aria-label')]]) {
        const names = element.dataset[attribute];
        if (!names) continue;
        const source = names.split(' ').map(labelShown).join(' ');
        if (source.trim() === '' || shows !== source) wrong.push(`${attribute} ${names} shows "${shows}", the game's labels "${source}"`);
      }
    }
    return wrong;
  }, fileName);
}

test('after a language switch no fixed caption or control name is left in the language before', async ({ game, page }) => {
  await game.playToMining();
  expect(await captionsNotIn(page, 'en_US'), 'English mining screen').toEqual([]);
  await game.control('Game.Settings').click();
  await expect(game.ui('Game.SettingsPanel')).toBeVisible();
  // Through the carousel: English, then German, then Spanish.
  for (const [arrow, file, lang] of [['SettingsSample.ButtonNext[1]', 'de_DE', 'de'], ['SettingsSample.ButtonNext[2]', 'es_ES', 'es']]) {
    await game.ui(arrow).click();
    await expect(page.locator('html')).toHaveAttribute('lang', lang);
    await expect.poll(() => captionsNotIn(page, file), `settings in ${file}`).toEqual([]);
  }
  await expect(page.locator('#sound-mute')).toHaveAccessibleName('Silenciar');
  await game.control('Game.BackSettings').click();
  await expect(game.ui('Game.SettingsPanel')).toBeHidden();
  await game.shot('mining-spanish');
  expect(await captionsNotIn(page, 'es_ES'), 'Spanish mining screen').toEqual([]);
  await expect(game.control('AutoCaveng.OpenAuto')).toHaveText(/Automineros/);
  for (const { panel, open, close } of PANELS) {
    await game.control(...open).click();
    await expect(game.ui(panel)).toBeVisible();
    expect(await captionsNotIn(page, 'es_ES'), `Spanish ${panel}`).toEqual([]);
    await game.control(...close).click();
    await expect(game.ui(panel)).toBeHidden();
  }
});
