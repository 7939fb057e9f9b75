// The browser tests run on Debian's own Chromium, never a downloaded browser.

import { defineConfig } from '@playwright/test';

export default defineConfig({
    testDir: '.',
    testMatch: '*.test.js',
    workers: 1,
    // Waits guard only against a hang, a minute each: a loaded machine is slow, not wrong.
    timeout: 120_000,
    expect: { timeout: 60_000 },
    reporter: [['list']],
    use: {
        browserName: 'chromium',
        headless: true,
        viewport: { width: 1024, height: 720 },
        launchOptions: {
            executablePath: '/usr/bin/chromium',
            args: [
                '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync',
            ],
        },
    },
});
