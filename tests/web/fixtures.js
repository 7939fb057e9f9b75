// What every browser test shares: the built site served on a free port of
// the loopback interface, Debian's Chromium, and a page that must log no
// error or warning to its console.

import { test as base, expect } from '@playwright/test';
import { createReadStream, existsSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import config from './playwright.config.js';

const here = path.dirname(fileURLToPath(import.meta.url));
export const SITE = path.resolve(process.env.HUEWELL_SITE || path.join(here, '../../build/web/site'));

const TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
    '.gif': 'image/gif',
    '.jpg': 'image/jpeg',
    '.woff2': 'font/woff2',
    '.txt': 'text/plain; charset=utf-8',
};

// A plain static server over the site, as any static host serves it; its
// root may be changed while it runs, as a host's is by a new deployment.
export function serveSite(root = SITE) {
    const server = createServer((request, response) => {
        root = server.root;
        const url = new URL(request.url, 'http://localhost');
        let file = path.join(root, decodeURIComponent(url.pathname));
        if (!file.startsWith(root)) {
            response.writeHead(403).end();
            return;
        }
        if (existsSync(file) && statSync(file).isDirectory())
            file = path.join(file, 'index.html');
        if (!existsSync(file)) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {
            'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
            'Cache-Control': 'no-cache',
        });
        createReadStream(file).pipe(response);
    });
    server.root = root;
    return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Console messages of a warning or an error, and uncaught exceptions, as
// they come: the list is returned.
export function watchConsole(page, complaints = []) {
    page.on('console', (message) => {
        if (message.type() === 'error' || message.type() === 'warning')
            complaints.push(`${message.type()}: ${message.text()}`);
    });
    page.on('pageerror', (error) => complaints.push(`uncaught: ${error.message}`));
    return complaints;
}

export const test = base.extend({
    // One server for each worker.
    site: [async ({}, use) => {
        if (!existsSync(path.join(SITE, 'index.html')))
            throw new Error(`No site in ${SITE}: build it with cmake --workflow --preset web`);
        const server = await serveSite();
        await use(`http://127.0.0.1:${server.address().port}/`);
        await new Promise((resolve) => server.close(resolve));
    }, { scope: 'worker' }],

    // A fresh page of its own for a test that needs one: every console
    // warning or error, and every uncaught exception, fails the test.
    page: async ({ page }, use) => {
        const complaints = [];
        watchConsole(page, complaints);
        await use(page);
        expect(complaints, 'console errors and warnings').toEqual([]);
    },

    // The page opened once for each worker, in a context of its own.
    sharedPage: [async ({ browser, site }, use) => {
        const context = await browser.newContext({ viewport: { width: 1024, height: 720 } });
        await context.grantPermissions(['clipboard-read', 'clipboard-write']);
        const page = await context.newPage();
        const complaints = [];
        watchConsole(page, complaints);
        page.complaints = complaints;
        await page.goto(site);
        await page.waitForFunction(() => globalThis.huewell !== undefined);
        await use(page);
        await context.close();
    }, { scope: 'worker' }],

    // The program started afresh on the shared page, as Exit's "start again"
    // does: its window in the designed state and a new run of its random
    // source. The test fails on any console warning or error meanwhile.
    huewell: async ({ sharedPage: page }, use) => {
        page.complaints.splice(0);
        await page.mouse.up();
        await page.keyboard.up('Alt');
        await page.evaluate(() => globalThis.restartHuewell());
        await use(page);
        expect(page.complaints.splice(0), 'console errors and warnings').toEqual([]);
    },
});

// Chromium's own protocol (DevTools), for what only it tells: a test that
// needs it is skipped in another browser.
export async function chromiumProtocol(page) {
    test.skip(page.context().browser().browserType().name() !== 'chromium', "reads what only Chromium's own protocol tells");
    return page.context().newCDPSession(page);
}

// Holds the module's code back from the pages of a context until the
// returned function is called: the window drawn into the page stands alone
// until then.
export async function holdBackModule(context) {
    let release;
    const held = new Promise((resolve) => (release = resolve));
    await context.route('**/huewell.wasm', async (route) => {
        await held;
        await route.continue();
    });
    return release;
}

// How a project of the tests launches its browser, for the benchmark and
// the tools that drive one outside the tests.
export function launchOptions(project) {
    const { use } = config.projects.find((p) => p.name === project);
    return { ...use.launchOptions, channel: use.channel };
}

export { expect };
