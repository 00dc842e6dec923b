// The page's own save controls on the settings panel, and the backups it
// keeps. "Export save" shows the whole save as one line of text (the driver's
// `save-export`) to copy or download; "Import save" takes such a text, pasted
// or from a file, and the game replaces its save with it (`save-import`).
// The page keeps backups of the save apart from the live one, under its own
// prefix (the game's store owns every key that starts with "deepore:"): one a
// day, taken when the mining screen first comes up that day and replaced
// whenever the page is hidden later that day; one before every import or
// restore; one when the game's log says a stored record or entry could not be
// read. Settings lists them and restores one on request.
//
// Sections: backups in localStorage; taking them; the dialogs; the settings
// panel's part; start.
'use strict';

(function (page) {
  // ---------------------------------------------------------------- backups in localStorage

  const PREFIX = 'deepore-backup:';
  const DAILY_KEPT = 7;   // the last seven days played
  const OTHERS_KEPT = 3;  // before an import or a restore, or when damage was found
  // The backups share the origin's storage (some 5 million characters) with
  // the game's save: one backup bigger than this is not kept, so that all of
  // them together stay under a fifth of it and never crowd the save out.
  const MOST_CHARS = 100000;
  const KINDS = ['daily', 'import', 'restore', 'damage'];
  const KIND_TEXT = { daily: 'backupDaily', import: 'backupImport', restore: 'backupRestore', damage: 'backupDamage' };

  // The day of `at` (ms since the epoch) on the player's calendar: YYYY-MM-DD.
  function localDay(at) {
    const d = new Date(at);
    const two = function (n) { return String(n).padStart(2, '0'); };
    return d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate());
  }

  // Every backup that reads as one, newest first: {key, kind, at, depth, save}.
  // Anything else under the prefix is left alone.
  function backups() {
    const found = [];
    try {
      for (let i = 0; i < localStorage.length; ++i) {
        const key = localStorage.key(i);
        if (key === null || !key.startsWith(PREFIX)) continue;
        let backup = null;
        try {
          backup = JSON.parse(localStorage.getItem(key));
        } catch (error) {
          continue;
        }
        if (!backup || !KINDS.includes(backup.kind) || typeof backup.save !== 'string' || !Number.isFinite(backup.at)) continue;
        found.push({ key: key, kind: backup.kind, at: backup.at, depth: Number.isFinite(backup.depth) ? backup.depth : null, save: backup.save });
      }
    } catch (error) {
      console.warn('Deep Ore: the backups cannot be read (' + error.name + ')');
    }
    return found.sort(function (a, b) { return b.at - a.at; });
  }

  function remove(key) {
    try {
      localStorage.removeItem(key);
    } catch (error) {
      console.warn('Deep Ore: a backup could not be dropped (' + error.name + ')');
    }
  }

  // Drops the oldest beyond DAILY_KEPT daily backups and OTHERS_KEPT others.
  function prune() {
    const all = backups();
    const daily = all.filter(function (b) { return b.kind === 'daily'; });
    const others = all.filter(function (b) { return b.kind !== 'daily'; });
    for (const old of daily.slice(DAILY_KEPT).concat(others.slice(OTHERS_KEPT))) remove(old.key);
  }

  // ---------------------------------------------------------------- taking them

  let drive = null;    // window.deepore.drive, once the game runs in this tab
  let running = null;  // window.deepore.running

  // One driver line: {ok, value} or {ok: false, error}.
  function ask(line) {
    if (!drive || !running()) return { ok: false, error: 'the game does not run in this tab' };
    return JSON.parse(drive(line));
  }

  function miningScreen() { return document.querySelector('#game [data-scene-root="mining"]'); }

  // The depth as the mining screen has it, or null on another screen.
  function depthNow() {
    if (!miningScreen()) return null;
    const reply = ask('get Resource.Metr');
    return reply.ok && Number.isFinite(reply.value) ? reply.value : null;
  }

  // The game writes what it holds to the store, as a hidden page makes it
  // do: `save-export` reads the store, and an import drops the game in
  // memory without saving it. A game already suspended has saved.
  function saveNow() {
    if (ask('suspend').ok) ask('resume');
  }

  let exportRefused = false;  // warned once already

  // Keeps a backup of the save as it is now; its key, or null when none was
  // kept (the reason goes to the console: a backup never stops the game).
  // The daily backup of a day replaces the one taken earlier that day. With
  // `unlessSame`, a save the newest backup of that kind already holds is not
  // kept twice.
  function takeBackup(kind, { unlessSame = false } = {}) {
    if (kind === 'import' || kind === 'restore') saveNow();
    const saved = ask('save-export');
    if (!saved.ok) {
      if (!exportRefused) console.warn('Deep Ore: no backup of the save was kept: ' + saved.error);
      exportRefused = true;
      return null;
    }
    const at = Date.now();
    if (unlessSame) {
      const newest = backups().find(function (b) { return b.kind === kind; });
      if (newest && newest.save === saved.value) return null;
    }
    const value = JSON.stringify({ kind: kind, at: at, depth: depthNow(), save: saved.value });
    if (value.length > MOST_CHARS) {
      console.warn('Deep Ore: no backup of the save was kept: it is ' + value.length + ' characters long, over the ' + MOST_CHARS + ' a backup may take');
      return null;
    }
    let key = PREFIX + (kind === 'daily' ? 'daily:' + localDay(at) : kind + ':' + at);
    try {
      if (kind !== 'daily') {
        for (let n = 2; localStorage.getItem(key) !== null; ++n) key = PREFIX + kind + ':' + at + '-' + n;
      }
      localStorage.setItem(key, value);
    } catch (error) {
      console.warn('Deep Ore: no backup of the save was kept; the browser refused it (' + error.name + ')');
      return null;
    }
    return key;
  }

  function hasDaily(day) {
    try {
      return localStorage.getItem(PREFIX + 'daily:' + day) !== null;
    } catch (error) {
      return true;  // storage refused: nothing to take either
    }
  }

  // The mining screen came up: the day's first backup, if it has none yet,
  // once the frames that build the screen are over.
  function dailyOnMining() {
    if (!hasDaily(localDay(Date.now())) && takeBackup('daily')) prune();
    showBackups();
  }

  // The page was hidden: today's backup holds the game as it was left.
  function dailyOnHidden() {
    if (!miningScreen()) return;
    if (takeBackup('daily')) prune();
    showBackups();
  }

  // What the game's log says of a damaged save (core/state/save_record.cpp,
  // engine/tagged_store.cpp).
  const DAMAGE = /could not be read|cannot be read|stopped loading|unreadable/i;

  function heardLog(lines) {
    if (!lines.some(function (line) { return DAMAGE.test(line); })) return;
    if (takeBackup('damage', { unlessSame: true })) prune();
    showBackups();
  }

  // The game replaces its save with `text`, once the save it has now is kept
  // as a backup of `kind`. {ok} or {ok: false, reason}; a refused text
  // changes nothing, and its backup goes again.
  function replaceSave(text, kind) {
    const kept = takeBackup(kind);
    const reply = ask('save-import ' + text);
    if (!reply.ok) {
      if (kept) remove(kept);
      return { ok: false, reason: String(reply.error).replace(/^save-import:\s*/, '') };
    }
    if (kept) prune();
    if (reply.value && reply.value.scene) page.sceneReloaded(reply.value.scene);
    page.readGameLog();  // what the game found in the save it loaded
    return { ok: true };
  }

  // ---------------------------------------------------------------- the dialogs

  // As the page's own, with the caption of a page text.
  function element(tag, className, key) { return page.element(tag, className, key ? page.text(key) : undefined); }
  function button(key, className, onPress) { return page.button(page.text(key), className, onPress); }

  let shown = null;  // {veil, opener} of the dialog shown, if any

  function servicesShown() { return document.querySelector('#services .service-screen') !== null; }

  function focusable(dialog) {
    return Array.from(dialog.querySelectorAll('button, textarea, input:not([type="file"])'))
      .filter(function (e) { return !e.disabled && e.checkVisibility(); });
  }

  // A dialog is modal, as the service screens are: the game under it is out
  // of the keyboard's and the screen reader's reach; Tab goes round its own
  // controls and Escape closes it. Closed, the focus goes back to its opener.
  function openDialog(kind, titleKey, build) {
    closeDialog();
    const veil = element('div', 'transfer-veil');
    const dialog = element('section', 'transfer-dialog');
    dialog.dataset.saveDialog = kind;
    dialog.setAttribute('role', 'dialog');
    dialog.setAttribute('aria-modal', 'true');
    const title = element('h2', '', titleKey);
    title.id = 'transfer-dialog-title';
    dialog.setAttribute('aria-labelledby', title.id);
    dialog.appendChild(title);
    build(dialog);
    veil.appendChild(dialog);
    document.getElementById('transfer-dialogs').appendChild(veil);
    shown = { veil: veil, opener: document.activeElement };
    document.getElementById('game').inert = true;
    const first = dialog.querySelector('[data-first]') || focusable(dialog)[0];
    if (first) first.focus();
    return dialog;
  }

  function closeDialog() {
    if (!shown) return;
    const { veil, opener } = shown;
    shown = null;
    veil.remove();
    document.getElementById('game').inert = servicesShown();
    if (opener && opener.isConnected && !opener.closest('[inert]')) opener.focus();
  }

  document.addEventListener('keydown', function (event) {
    if (!shown) return;
    if (event.key === 'Escape') {
      event.preventDefault();
      closeDialog();
      return;
    }
    if (event.key !== 'Tab') return;
    const controls = focusable(shown.veil);
    if (controls.length === 0) return;
    const at = controls.indexOf(document.activeElement);
    const next = at < 0 ? 0 : (at + (event.shiftKey ? controls.length - 1 : 1)) % controls.length;
    event.preventDefault();
    controls[next].focus();
  });

  // A line under the dialog's text that tells what happened (a refusal, a copy).
  function statusLine() {
    const line = element('p', 'transfer-status');
    line.setAttribute('role', 'status');
    return line;
  }

  function buttons(...list) {
    const row = element('div', 'transfer-buttons');
    row.append(...list);
    return row;
  }

  function showExport() {
    saveNow();
    const saved = ask('save-export');
    openDialog('export', 'saveExport', function (dialog) {
      const status = statusLine();
      if (!saved.ok) {
        status.textContent = page.text('saveExportRefused', String(saved.error).replace(/^save-export:\s*/, ''));
        dialog.append(status, buttons(button('close', 'transfer-close', closeDialog)));
        return;
      }
      const field = element('textarea', 'transfer-text');
      field.readOnly = true;
      field.rows = 4;
      field.spellcheck = false;
      field.value = saved.value;
      field.setAttribute('aria-label', page.text('saveTextName'));
      const copy = button('saveCopy', 'transfer-copy', function () {
        const selectIt = function () {
          field.focus();
          field.select();
          status.textContent = page.text('saveCopySelected');
        };
        if (!navigator.clipboard || !navigator.clipboard.writeText) return selectIt();
        navigator.clipboard.writeText(saved.value).then(function () {
          status.textContent = page.text('saveCopied');
        }, selectIt);
      });
      copy.dataset.first = '';
      const download = button('saveDownload', 'transfer-download', function () {
        const url = URL.createObjectURL(new Blob([saved.value + '\n'], { type: 'text/plain' }));
        const link = document.createElement('a');
        link.href = url;
        link.download = 'deep-ore-save-' + localDay(Date.now()) + '.txt';
        link.hidden = true;
        document.body.appendChild(link);
        link.click();
        link.remove();
        setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
      });
      dialog.append(element('p', '', 'saveExportNote'), field, status,
        buttons(copy, download, button('close', 'transfer-close', closeDialog)));
    });
  }

  // The game's reason for a refusal, in the dialog's status line; the
  // dialog stays for another try.
  function refused(status, reason) {
    status.textContent = page.text('saveNotImported', reason);
    status.classList.add('transfer-refused');
  }

  // A saved game's text is one line without spaces: line breaks and spaces
  // that copying, mail or a file added go.
  function saveTextOf(pasted) { return pasted.replace(/\s+/g, ''); }

  // The largest file read as a save text.
  const MOST_FILE_BYTES = 4 * 1024 * 1024;

  function showImport() {
    openDialog('import', 'saveImport', function (dialog) {
      const status = statusLine();
      const field = element('textarea', 'transfer-text');
      field.rows = 4;
      field.spellcheck = false;
      field.setAttribute('aria-label', page.text('savePasteName'));
      field.dataset.first = '';
      const file = document.createElement('input');
      file.type = 'file';
      file.accept = '.txt,text/plain';
      file.hidden = true;
      file.addEventListener('change', function () {
        const chosen = file.files && file.files[0];
        file.value = '';
        if (!chosen) return;
        if (chosen.size > MOST_FILE_BYTES) return refused(status, page.text('saveFileTooBig'));
        chosen.text().then(function (text) {
          field.value = text.trim();
          status.textContent = '';
          status.classList.remove('transfer-refused');
        }, function () { refused(status, page.text('saveFileUnreadable')); });
      });
      const open = button('saveOpenFile', 'transfer-open', function () { file.click(); });
      const go = button('saveImportIt', 'transfer-import-it', function () {
        const result = replaceSave(saveTextOf(field.value), 'import');
        if (!result.ok) return refused(status, result.reason);
        closeDialog();
        showBackups();
      });
      dialog.append(element('p', '', 'saveImportNote'), field, file, status,
        buttons(open, go, button('saveCancel', 'transfer-close', closeDialog)));
    });
  }

  // ---------------------------------------------------------------- the settings panel's part

  // Dates and depths in the language the game is played in, as the rest of
  // the panel is, not the browser's.
  function whenText(at) {
    return new Date(at).toLocaleString(page.locale(), { dateStyle: 'medium', timeStyle: 'short' });
  }

  function depthText(depth) {
    if (depth === null) return page.text('backupNoDepth');
    return page.text('backupDepth', new Intl.NumberFormat(page.locale(), { maximumFractionDigits: 0 }).format(depth));
  }

  function askRestore(backup) {
    const when = whenText(backup.at);
    openDialog('restore', 'restoreTitle', function (dialog) {
      const status = statusLine();
      const yes = button('backupRestoreIt', 'transfer-import-it', function () {
        const result = replaceSave(backup.save, 'restore');
        if (!result.ok) return refused(status, result.reason);
        closeDialog();
        showBackups();
      });
      const question = element('p');
      question.textContent = page.text('restoreAsk', { when: when, depth: depthText(backup.depth) });
      const no = button('saveCancel', 'transfer-close', closeDialog);
      no.dataset.first = '';  // Cancel first: a slip of the keyboard keeps the game
      dialog.append(question, status, buttons(yes, no));
    });
  }

  // The list of backups on the settings panel, as they are now.
  function showBackups() {
    const list = document.querySelector('#game .backup-list');
    if (!list) return;
    const rows = backups().map(function (backup) {
      const row = element('li', 'backup');
      row.dataset.kind = backup.kind;
      const when = element('span', 'backup-when');
      when.textContent = whenText(backup.at);
      const what = element('span', 'backup-what');
      what.textContent = depthText(backup.depth) + ' · ' + page.text(KIND_TEXT[backup.kind]);
      const restore = button('backupRestoreIt', 'backup-restore', function () { askRestore(backup); });
      restore.setAttribute('aria-label', page.text('backupRestoreName', when.textContent + ', ' + what.textContent));
      const told = element('span', 'backup-told');
      told.append(when, what);
      row.append(told, restore);
      return row;
    });
    if (rows.length === 0) rows.push(element('li', 'backup-none', 'backupNone'));
    list.replaceChildren(...rows);
  }

  // Captions that follow the language (web/screen_builder.js renames them).
  function captioned(tag, className, key) {
    const e = element(tag, className, key);
    e.dataset.pageText = key;
    return e;
  }

  // Each mining screen is built afresh: its settings panel gets the buttons
  // and the list again, once its own controls are built (when it first shows).
  function addToSettings() {
    const panel = document.querySelector('#game [data-ui="Game.SettingsPanel"]');
    if (!panel || page.isFolded(panel) || panel.querySelector('.backups')) return;
    const row = panel.querySelector('.settings-buttons');
    const exportButton = captioned('button', 'transfer-export', 'saveExport');
    exportButton.type = 'button';
    exportButton.addEventListener('click', showExport);
    const importButton = captioned('button', 'transfer-import', 'saveImport');
    importButton.type = 'button';
    importButton.addEventListener('click', showImport);
    (row || panel).append(exportButton, importButton);
    const section = element('section', 'backups');
    section.append(captioned('h3', '', 'backups'), element('ul', 'backup-list'));
    panel.appendChild(section);
    showBackups();
  }

  // ---------------------------------------------------------------- start

  // From page.js once the game runs in this tab: `game` is window.deepore.
  page.startSaveTransfer = function (game) {
    drive = game.drive;
    running = game.running;
    const screens = document.getElementById('game');
    let miningShown = null;
    new MutationObserver(function () {
      const mining = miningScreen();
      if (mining && mining !== miningShown && running()) {
        addToSettings();
        setTimeout(dailyOnMining, 0);
      }
      miningShown = mining;
    }).observe(screens, { childList: true });
    screens.addEventListener('deepore:built', function () {
      if (running()) addToSettings();
    });
    page.onGameLog(heardLog);
    page.onTextLanguage(showBackups);
    // After page.js's own listener: the suspension has saved by now.
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden' && running()) dailyOnHidden();
    });
  };
})(self.DeepOrePage = self.DeepOrePage || {});
