// A Lighthouse mobile audit of the page as scripts/serve.py serves it (the
// phone and slow network that Lighthouse simulates), for scripts/browser_perf
// --lighthouse: the performance, accessibility and best-practices scores, the
// main timings, and the audits that fall short. Lighthouse is a measuring
// tool, not something the game or its tests need: it is installed on first
// use into a folder of its own under build/, never into node_modules/.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawnSync } = require('child_process');
const { pathToFileURL } = require('url');

// Lighthouse 12.2.3 is the last release that runs on Debian 12's Node 20.
const LIGHTHOUSE = 'lighthouse@12.2.3';
const CATEGORIES = ['performance', 'accessibility', 'best-practices'];
// What the page aims at (a score of 1 is 100).
const GOALS = { performance: 0.95, accessibility: 1, 'best-practices': 1 };
const METRICS = [
  ['first-contentful-paint', 'First Contentful Paint'],
  ['largest-contentful-paint', 'Largest Contentful Paint'],
  ['total-blocking-time', 'Total Blocking Time'],
  ['speed-index', 'Speed Index'],
  ['cumulative-layout-shift', 'Cumulative Layout Shift'],
  ['interactive', 'Time to Interactive'],
];
// Lighthouse's own line between a passed audit and one to look at.
const PASSED = 0.9;

function toolsFolder(root) {
  return path.join(root, 'build', 'perf-tools');
}

function installedVersion(folder) {
  try {
    return JSON.parse(fs.readFileSync(path.join(folder, 'node_modules', 'lighthouse', 'package.json'), 'utf8')).version;
  } catch (error) {
    return null;
  }
}

// Lighthouse in its folder, installed there by npm the first time.
function ensureInstalled(root) {
  const folder = toolsFolder(root);
  const wanted = LIGHTHOUSE.split('@')[1];
  if (installedVersion(folder) === wanted) return folder;
  console.error(`browser_perf: installing ${LIGHTHOUSE} into ${path.relative(root, folder)}/ (first use; a measuring tool, not a test dependency)`);
  fs.mkdirSync(folder, { recursive: true });
  const npm = spawnSync('npm', ['install', '--prefix', folder, '--no-save', '--no-audit', '--no-fund', '--loglevel=error', LIGHTHOUSE],
    { stdio: ['ignore', 'ignore', 'inherit'] });
  if (npm.status !== 0 || installedVersion(folder) !== wanted) {
    throw new Error(`could not install ${LIGHTHOUSE} into ${folder} (npm exit ${npm.status})`);
  }
  return folder;
}

// An ES module of the tools folder.
function importFrom(folder, name) {
  const packageFolder = path.join(folder, 'node_modules', name);
  const { main, exports: entry } = JSON.parse(fs.readFileSync(path.join(packageFolder, 'package.json'), 'utf8'));
  const file = typeof entry === 'string' ? entry : main;
  return import(pathToFileURL(path.join(packageFolder, file)).href);
}

const score = (category) => (category.score === null ? 'n/a' : String(Math.round(category.score * 100)));

// The audits of a category that Lighthouse would show as not passed, with
// their weight in its score (0: shown, but not counted).
function failingAudits(lhr, category) {
  return category.auditRefs
    .map((ref) => ({ ...lhr.audits[ref.id], weight: ref.weight }))
    .filter((audit) => audit.score !== null && audit.score < PASSED &&
      !['informative', 'notApplicable', 'manual'].includes(audit.scoreDisplayMode));
}

function report(lhr, reportFile) {
  const lines = [`Lighthouse ${lhr.lighthouseVersion} mobile audit of ${lhr.finalDisplayedUrl}, ${lhr.environment.hostUserAgent.match(/Chrome\/[\d.]+/)}`, ''];
  const missed = [];
  for (const id of CATEGORIES) {
    const category = lhr.categories[id];
    const met = category.score !== null && category.score >= GOALS[id];
    if (!met) missed.push(category.title);
    lines.push(`  ${(category.title + ':').padEnd(16)} ${score(category).padStart(3)}  (goal ${Math.round(GOALS[id] * 100)}${met ? '' : ': MISSED'})`);
  }
  lines.push('', 'metrics (simulated slow 4G, 4x slower CPU)');
  for (const [id, title] of METRICS) {
    const audit = lhr.audits[id];
    if (audit && audit.displayValue) lines.push(`  ${(title + ':').padEnd(26)} ${audit.displayValue}`);
  }
  for (const id of CATEGORIES) {
    const failing = failingAudits(lhr, lhr.categories[id]);
    lines.push('', `${lhr.categories[id].title}: ${failing.length ? 'audits not passed' : 'every audit passed'}`);
    for (const audit of failing) {
      // Performance weighs its metrics alone; its other audits say what slows them.
      const uncounted = id !== 'performance' && !audit.weight ? ', not counted in the score' : '';
      lines.push(`  ${audit.title}${audit.displayValue ? ` (${audit.displayValue})` : ''}${uncounted}`);
    }
  }
  lines.push('', `full report: ${reportFile}`, missed.length ? 'goals missed: ' + missed.join(', ') : 'all goals met');
  return { text: lines.join('\n'), missed };
}

// Audits `url` in a Chromium of its own (`browser`: the executable). Prints
// the figures; resolves to 1 when a goal is missed, else 0.
exports.audit = async function (url, { root, browser }) {
  const folder = ensureInstalled(root);
  const { default: lighthouse } = await importFrom(folder, 'lighthouse');
  const chromeLauncher = await importFrom(folder, 'chrome-launcher');
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'deepore-lighthouse-'));
  const flags = ['--headless=new', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  // Chromium refuses to start as root without it; players are never root.
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const chrome = await chromeLauncher.launch({ chromePath: browser, chromeFlags: flags, userDataDir: profile, logLevel: 'silent' });
  try {
    const result = await lighthouse(url, { port: chrome.port, output: 'html', logLevel: 'error', onlyCategories: CATEGORIES });
    if (!result || result.lhr.runtimeError) {
      throw new Error('Lighthouse could not audit the page' + (result ? ': ' + result.lhr.runtimeError.message : ''));
    }
    const reportFile = path.join(folder, 'lighthouse-report.html');
    fs.writeFileSync(reportFile, result.report);
    const { text, missed } = report(result.lhr, path.relative(root, reportFile));
    console.log(text);
    return missed.length ? 1 : 0;
  } finally {
    await chrome.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
};
