// Browser tests: the built page (build/web) served on localhost and played in
// Debian's Chromium with a phone's viewport and touch. Run by scripts/test, or
// alone with `npx playwright test -c tests/browser` after a web build.
'use strict';

const path = require('path');
const { defineConfig } = require('@playwright/test');
const { browserPath } = require('./browser_path');

// Another build folder, port or output folder lets two checkouts' runs go
// side by side: DEEPORE_WEB_DIR, DEEPORE_TEST_PORT, DEEPORE_TEST_OUTPUT.
const root = path.join(__dirname, '..', '..');
const port = Number(process.env.DEEPORE_TEST_PORT || 8093);
const site = process.env.DEEPORE_WEB_DIR || 'build/web';

module.exports = defineConfig({
  testDir: __dirname,
  testMatch: '*.test.js',
  outputDir: path.resolve(root, process.env.DEEPORE_TEST_OUTPUT || 'build/browser-tests'),
  // Each test plays in its own browser context (its own storage), so tests
  // can run side by side; two workers suit a two-core machine.
  workers: 2,
  fullyParallel: true,
  retries: 0,
  timeout: 60_000,
  expect: { timeout: 10_000 },
  reporter: [['list']],
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    viewport: { width: 390, height: 844 },
    deviceScaleFactor: 2,
    isMobile: true,
    hasTouch: true,
    locale: 'en-US',
    launchOptions: {
      executablePath: browserPath(),
      args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync'],
    },
  },
  webServer: {
    command: `python3 scripts/serve.py --port ${port} ${site}`,
    cwd: root,
    url: `http://127.0.0.1:${port}/index.html`,
    reuseExistingServer: false,
    timeout: 30_000,
  },
});
