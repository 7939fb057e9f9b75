// The browser tests run on Debian's own browsers, never a downloaded one.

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
        headless: true,
        viewport: { width: 1024, height: 720 },
    },
    // CTest runs the chromium project; the firefox one is run by hand
    // (Debian's firefox-esr, which ./dev.sh does not install), through
    // Playwright's WebDriver BiDi channel.
    projects: [
        {
            name: 'chromium',
            use: {
                browserName: 'chromium',
                launchOptions: {
                    executablePath: '/usr/bin/chromium',
                    args: [
                        '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                        '--disable-background-networking', '--disable-component-update', '--disable-sync',
                    ],
                },
            },
        },
        {
            name: 'firefox',
            use: { browserName: 'firefox', channel: 'moz-firefox', launchOptions: { executablePath: '/usr/bin/firefox-esr' } },
        },
    ],
});
