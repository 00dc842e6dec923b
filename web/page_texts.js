// The page's own texts, in each of the game's 13 languages (by language file
// name): the tab notice, the screens of the local service stand-ins, the
// layouts' fixed captions and accessible names ("pageText" and "label" in
// web/*_screen.json) and what the live region announces. The game's texts
// come from its language files; these are the page's. English is written
// here: it stands in for a text a language lacks, and is what the page speaks
// until another language's texts are here. Each other language's texts are
// in texts/<file name>.json, fetched when the page first speaks it (section
// "the other languages").
'use strict';

(function (page) {
  // ---------------------------------------------------------------- English
  // The tab notice, the service stand-ins' screens, the layouts' captions and
  // names, the announcements.
  const SCREEN_TEXTS = {
    elsewhere: 'Deep Ore is open in another tab.',
    takenOver: 'Deep Ore is now played in another tab.',
    playHere: 'Play here',
    close: 'Close',
    service: 'Game service',
    signInAsk: 'Sign in to keep your achievements and your place on the depth leaderboard?',
    signIn: 'Sign in',
    notNow: 'Not now',
    video: 'Rewarded video',
    videoLeft: 'Reward in {n} s',
    videoClosedTitle: 'Video closed early',
    videoClosedWhy: 'The reward comes only for a video watched to the end.',
    consent: 'Your privacy',
    consentAsk: 'May the video service use your data to choose the videos it shows you?',
    agree: 'Agree',
    disagree: 'No, thanks',
    achievements: 'Achievements',
    leaderboards: 'Depth leaderboard',
    unlocked: 'Unlocked',
    nothingYet: 'Nothing yet.',
    signedIn: 'Signed in',
    notSignedIn: 'Not signed in',
    signInDeclined: 'Your progress is saved on this device.',
    rank: 'Rank',
    player: 'Player',
    depth: 'Depth',
    you: 'You',
    metres: '{n} m',
    locked: 'Locked',
    unlockedCount: '{n} of {total} unlocked',
    achievementMine: '{ore} miner',
    achievementMineAbout: 'Break 100 stones of {ore}.',
    achievementSmelt: '{ore} smelter',
    achievementSmeltAbout: 'Smelt 100 units of {ore}.',
    autoMiners: 'Auto-miners',
    perks: 'Perks',
    leave: 'Leave',
    inventoryOre: 'Ore',
    inventoryRaw: 'Raw',
    inventorySmelted: 'Smelted',
    youHave: 'You have',
    barExperience: 'Experience',
    barDepth: 'Depth',
    barHitPoints: 'Stone\'s hit points',
    barSmeltLeft: 'Smelt time left',
    barSmeltDone: 'Smelt progress',
    barLoading: 'Loading',
    videoPower: 'Video: double tap power, ×2',
    videoCoins: 'Video: 100 coins',
    videoSmelt: 'Video: faster smelting, ×2',
    hundredCoins: '+100 coins',
    perkBoost: 'Start the tap power perk',
    clearBadges: 'Clear the new ore marks',
    fewer: 'Fewer batches',
    more: 'More batches',
    next: 'Next',
    done: 'Done',
    previousLanguage: 'Previous language',
    nextLanguage: 'Next language',
    yes: 'Yes',
    no: 'No',
    perkPick: 'Tap power perk {n}',
    perkForge: 'Smelting perk {n}',
    perkExp: 'Experience perk {n}',
    stone: 'Stone: press to strike',
    mute: 'Mute',
    announceDepth: 'Depth: {n}',
    announceStock: '{ore}: {n}',
  };

  // The texts of save_panel.js: the settings panel's two buttons and backup
  // list, and its dialogs. {n} of saveNotImported and saveExportRefused is
  // the game's own reason.
  const SAVE_TEXTS = {
    saveExport: 'Export save',
    saveImport: 'Import save',
    saveExportNote: 'This text is your whole game. Keep it somewhere safe: Import save brings it back, on this device or another.',
    saveTextName: 'Your saved game as text',
    saveCopy: 'Copy',
    saveCopied: 'Copied.',
    saveCopySelected: 'The text is selected: copy it with your device\'s copy command.',
    saveDownload: 'Download',
    saveExportRefused: 'The save cannot be read out now: {n}',
    saveImportNote: 'Paste the text of an exported game, or open its file. It replaces the game you play now; a backup of that game is kept first.',
    savePasteName: 'Text of a saved game',
    saveOpenFile: 'Open file',
    saveImportIt: 'Import',
    saveCancel: 'Cancel',
    saveNotImported: 'Not imported: {n}',
    saveFileUnreadable: 'the file could not be read',
    saveFileTooBig: 'the file is too big to be a saved game',
    backups: 'Backups',
    backupNone: 'No backups yet.',
    backupDaily: 'daily',
    backupImport: 'before an import',
    backupRestore: 'before a restore',
    backupDamage: 'damage found',
    backupDepth: '{n} m',
    backupNoDepth: 'depth unknown',
    backupRestoreIt: 'Restore',
    backupRestoreName: 'Restore the backup of {n}',
    restoreTitle: 'Restore a backup',
    restoreAsk: 'Replace the game you play now with the backup of {when} ({depth})? A backup of the game you play now is kept first.',
  };

  // The banner page.js shows while the browser refuses the game's writes: what
  // is wrong, then the way out.
  const SAVE_REFUSED_TEXTS = {
    savesRefused: 'Your progress is not being saved: the browser refuses to store it.',
    savesRefusedWayOut: 'Free some space in the browser, or export your save from Settings.',
  };

  const ENGLISH = {};
  for (const section of [SCREEN_TEXTS, SAVE_TEXTS, SAVE_REFUSED_TEXTS]) {
    for (const key of Object.keys(section)) {
      if (key in ENGLISH) throw new Error('page text ' + key + ' is given twice');
      ENGLISH[key] = section[key];
    }
  }

  // ---------------------------------------------------------------- the other languages
  // The game's other languages, each with its file of page texts in texts/
  // (the same keys as English). A name not listed, such as the game's ""
  // before any language, is no language of the page's.
  const FETCHED = ['ru_RU', 'de_DE', 'es_ES', 'it_IT', 'zh_CN', 'ko_KR', 'pl_PL', 'fil', 'fr_CA', 'hi_IN', 'sv_SE', 'ja_JP'];

  const TEXTS = { en_US: ENGLISH };  // by file name, the languages whose texts are here
  const arriving = {};  // by file name, the fetches under way

  // A file of page texts is an object of texts; anything else (a proxy's
  // page, a damaged cache) is refused whole.
  function checkedTexts(texts) {
    if (texts === null || typeof texts !== 'object' || Array.isArray(texts)) throw new Error('not an object of texts');
    for (const key of Object.keys(texts)) {
      if (typeof texts[key] !== 'string') throw new Error('page text ' + key + ' is not a text');
    }
    return texts;
  }

  // Resolves to true once the texts of `fileName` are here, or to false
  // when they cannot be had (offline and not cached): the page then goes on
  // in the language it speaks, and a later call asks again. Never rejects.
  function fetchTexts(fileName) {
    if (TEXTS[fileName]) return Promise.resolve(true);
    if (!arriving[fileName]) {
      arriving[fileName] = fetch('texts/' + fileName + '.json').then(function (response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.json();
      }).then(function (texts) {
        TEXTS[fileName] = checkedTexts(texts);
        return true;
      }).catch(function (error) {
        console.warn('Deep Ore: the page texts of ' + fileName + ' could not be had (' + error.message + '); the page goes on in ' + language);
        return false;
      }).then(function (here) {
        delete arriving[fileName];
        return here;
      });
    }
    return arriving[fileName];
  }

  // ---------------------------------------------------------------- the language spoken

  // The language last shown, remembered by the page (not the game's store), so
  // that a tab that does not run the game speaks it too.
  const KEPT = 'deepore-page:language';

  function kept() {
    try {
      return localStorage.getItem(KEPT);
    } catch (error) {
      return null;  // storage refused (private mode): English
    }
  }

  let language = 'en_US';  // the language the page speaks
  let wanted = 'en_US';    // the language it is to speak once the texts are here
  document.documentElement.lang = 'en';
  const listeners = [];

  // Only here does the language change: <html lang>, the texts and the
  // numbers' locale at once, so that whoever sees the new lang finds the
  // page speaking it; then every listener hears of it.
  function speak(fileName) {
    if (fileName === language) return;
    language = fileName;
    document.documentElement.lang = language.split('_')[0];
    try {
      localStorage.setItem(KEPT, language);
    } catch (error) {
      console.warn('Deep Ore: the page language is not remembered: ' + error.message);
    }
    for (const listener of listeners) listener(language);
  }

  // At once when its texts are here, else once they arrive, unless another
  // language has been asked for meanwhile.
  function speakWhenHere(fileName) {
    wanted = fileName;
    if (TEXTS[fileName]) return speak(fileName);
    fetchTexts(fileName).then(function (here) {
      if (here && wanted === fileName) speak(fileName);
    });
  }

  function isPageLanguage(fileName) { return fileName === 'en_US' || FETCHED.includes(fileName); }

  // The device's language among the page's, by its first subtag ("de-AT"
  // finds de_DE): a guess of the language a new player's game starts in,
  // fetched early so that it is here when the game asks for it. The game's
  // own choice (core/text/language_list.h) decides what is spoken.
  function deviceGuess() {
    const subtag = String(navigator.language || '').toLowerCase().split(/[-_]/)[0];
    return FETCHED.find(function (fileName) { return fileName.split('_')[0] === subtag; });
  }

  // The game installed another language ("" before any); every listener
  // hears of it once the texts speak the new language.
  page.setTextLanguage = function (fileName) {
    if (isPageLanguage(fileName)) speakWhenHere(fileName);
  };

  // `listener(fileName)` after every change of the page's language.
  page.onTextLanguage = function (listener) { listeners.push(listener); };

  // The file name of the language the page speaks ("en_US").
  page.textLanguage = function () { return language; };
  // The same as the browser's formats of numbers and dates name it ("en-US").
  page.locale = function () { return language.replace('_', '-'); };

  // The page's text `key` in the current language. {n} takes `n`; when `n` is
  // an object, each {name} takes its member `name` ({ore} and {n}).
  page.text = function (key, n) {
    const text = TEXTS[language][key] || ENGLISH[key];
    if (text === undefined) throw new Error('page text ' + key + ' is missing');
    if (n === undefined) return text;
    const values = typeof n === 'object' ? n : { n: n };
    return text.replace(/\{(\w+)\}/g, function (whole, name) { return name in values ? String(values[name]) : whole; });
  };

  // For the checks: the languages whose texts are here, and their keys.
  page.pageTexts = TEXTS;

  // The start, beside the module's download: the language spoken last
  // (a returning player's), else the device's guessed one.
  const last = kept();
  if (isPageLanguage(last)) speakWhenHere(last);
  else if (deviceGuess()) fetchTexts(deviceGuess());
})(self.DeepOrePage = self.DeepOrePage || {});
