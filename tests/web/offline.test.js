// Installable and offline: the manifest, the service worker that keeps the
// whole site after one visit, a new version taking over on the next visit,
// and one clear sentence for a browser without WebAssembly or scripts. And
// each way the start can go wrong handled apart: a file that does not
// arrive, a drawn window from another version, a fault of the program's own.

import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { SITE, chromiumProtocol, expect, holdBackModule, serveSite, test, watchConsole } from './fixtures.js';
import { Oracle, box, button, desktopLayout, pickerState } from './helpers.js';

async function opened(page) {
    await page.waitForFunction(() => globalThis.huewell !== undefined);
}

// A route still set as its context closes outlasts it in Playwright's
// Firefox and keeps a later test's service worker from answering: a test
// that routes takes its routes off as it closes.
async function closeRouted(context) {
    await context.unrouteAll({ behavior: 'wait' });
    await context.close();
}

// The page's module handed to the test as the page makes it: it counts the
// page's values that it holds (embind's handles). A picker holds the page's
// controls, so once no picker lives, none is held.
async function exposeModule(context) {
    await context.route('**/huewell.js', async (route) => {
        const response = await route.fetch();
        const code = (await response.text()).replace(/export default createHuewell;\s*$/,
            'export default (...args) => createHuewell(...args).then((module) => (globalThis.testModule = module));');
        await route.fulfill({ response, body: code });
    });
}

const heldValues = (page) => page.evaluate(() => globalThis.testModule.count_emval_handles());

test('after one visit the page opens and works with the network off', async ({ browser, site }) => {
    const context = await browser.newContext();
    const page = await context.newPage();
    const complaints = watchConsole(page);
    await page.goto(site);
    await opened(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.setOffline(true);
    await page.reload();
    await opened(page);
    // Every picture and the font came from the stored site.
    const loaded = await page.evaluate(async () => {
        await document.fonts.ready;
        const pictures = await Promise.all([...document.querySelectorAll('img')].map((img) => img.decode().then(() => img.naturalWidth > 0)));
        return { pictures, font: document.fonts.check('11px "Huewell Sans"'), controlled: navigator.serviceWorker.controller !== null };
    });
    expect(loaded).toEqual({ pictures: [true, true], font: true, controlled: true });
    const oracle = new Oracle('trace');
    const desktop = await oracle.send('command 3');
    oracle.close();
    await button(page, 3).click();
    expect(await pickerState(page)).toEqual(desktop.state);
    // The information windows' pictures too.
    await page.locator('.menubar [data-name="adverts"]').click();
    await page.locator('.menubar [data-name="advert2"]').click();
    expect(await page.locator('.infowindow img').evaluate((img) => img.decode().then(() => img.naturalWidth))).toBe(110);
    expect(complaints).toEqual([]);
    await context.close();
});

test('the window stands before the module arrives, and the program takes it over as it stands', async ({ browser, site }) => {
    const context = await browser.newContext();
    const release = await holdBackModule(context);
    const page = await context.newPage();
    const complaints = watchConsole(page);
    await page.goto(site);
    // Drawn from the page alone: every control of the desktop's layout, at its place.
    const layout = desktopLayout();
    for (const control of layout.controls.filter((c) => c.name === 'Text1' || c.name.startsWith('HScroll'))) {
        const at = await page.locator(control.index >= 0
            ? `[data-name="${control.name}"][data-index="${control.index}"]` : `[data-name="${control.name}"]`).boundingBox();
        expect(at && [at.width, at.height], `${control.name}(${control.index})`).toEqual([control.w, control.h]);
    }
    await expect(page.locator('.mainwindow img')).toHaveCount(2);
    // The focus where the program puts it, before the program has started.
    await expect(box(page, 0)).toBeFocused();
    await page.locator('[data-name="Text1"][data-index="4"]').click();
    await page.keyboard.type('typed early');
    await page.keyboard.press('Shift+ArrowLeft');
    // Every drawn element marked, to know them again once the program has the window.
    const drawn = await page.evaluate(() => {
        const elements = [...document.querySelectorAll('.mainwindow *')];
        elements.forEach((element) => (element.drawn = true));
        return elements.length;
    });
    expect(await page.evaluate(() => globalThis.huewell)).toBeUndefined();
    release();
    await opened(page);
    // Taken over, not built again: the same elements, one window, what was
    // typed, the focus and the selection kept.
    expect(await page.evaluate(() => [...document.querySelectorAll('.mainwindow *')].filter((e) => e.drawn).length)).toBe(drawn);
    expect(await page.evaluate(() => globalThis.huewell.boxes.every((box) => box.element.drawn))).toBe(true);
    await expect(page.locator('.mainwindow')).toHaveCount(1);
    await expect(box(page, 4)).toHaveValue('typed early');
    await expect(box(page, 4)).toBeFocused();
    expect(await box(page, 4).evaluate((e) => [e.selectionStart, e.selectionEnd])).toEqual([10, 11]);
    await page.keyboard.type('!');
    await expect(box(page, 4)).toHaveValue('typed earl!'); // over the selected letter
    // And the program answers on it.
    await box(page, 7).click();
    expect((await pickerState(page)).selected).toBe(7);
    expect(complaints).toEqual([]);
    await closeRouted(context);
});

// The program's files are asked for only once the drawn window is on
// screen, where the browser tells of its first paint; where it does not,
// after a frame, which may come before the first paint; and where it says
// it would but does not, after a while. In every case the program starts.
const paintReports = [
    { title: 'the browser reports its first paint', init: () => {}, waitsForPaint: true },
    {
        title: 'the browser does not report paints',
        init: () => Object.defineProperty(PerformanceObserver, 'supportedEntryTypes', { value: ['resource'] }),
        waitsForPaint: false,
    },
    {
        title: 'the browser never reports the paint it would',
        init: () => {
            const Observer = PerformanceObserver;
            globalThis.PerformanceObserver = class extends Observer {
                observe(options) {
                    if (options?.type !== 'paint')
                        super.observe(options);
                }
            };
        },
        waitsForPaint: false,
    },
];

for (const { title, init, waitsForPaint } of paintReports) {
    test(`the program starts after the window is painted when ${title}`, async ({ browser, site }) => {
        const context = await browser.newContext();
        await context.addInitScript(init);
        const page = await context.newPage();
        const complaints = watchConsole(page);
        await page.goto(site);
        await opened(page);
        if (waitsForPaint) {
            const early = await page.evaluate(() => {
                const painted = performance.getEntriesByType('paint')[0].startTime; // Firefox reports only the contentful one
                return performance.getEntriesByType('resource')
                    .filter((entry) => /\.(js|wasm)$/.test(entry.name) && entry.startTime < painted).map((entry) => entry.name);
            });
            expect(early, 'scripts and module asked for before the first paint').toEqual([]);
        }
        await box(page, 7).click();
        expect((await pickerState(page)).selected).toBe(7);
        expect(complaints).toEqual([]);
        await context.close();
    });
}

// As a page left from another version of the site would be: an element the
// program does not make, before its picker is made or after. Either way the
// program builds a window of its own in its place, quietly, and the picker
// of the failed take-over does not live on.
const staleWindows = [
    { title: '', before: '<div class="announcer"' },
    { title: ' once its picker is made', before: '<div class="menubar"' },
];

for (const { title, before } of staleWindows) {
    test(`a drawn window that is not the program's gives way to a new one${title}`, async ({ browser, site }) => {
        const context = await browser.newContext();
        let served = false;
        await context.route(site, async (route) => {
            // The service worker's own fetch of the page stays as it is: it can outlive the test.
            if (!route.request().isNavigationRequest())
                return route.continue();
            served = true;
            const response = await route.fetch();
            const page = (await response.text()).replace(before, `<div class="stale"></div>${before}`);
            await route.fulfill({ response, body: page });
        });
        await exposeModule(context);
        const page = await context.newPage();
        const complaints = watchConsole(page);
        await page.goto(site);
        await opened(page);
        expect(served).toBe(true);
        await expect(page.locator('.stale')).toHaveCount(0);
        await expect(page.locator('.mainwindow')).toHaveCount(1);
        await expect(page.locator('.desktop')).toHaveCount(1);
        await box(page, 7).click();
        expect((await pickerState(page)).selected).toBe(7);
        // Exit ends the one picker there is: nothing stays held.
        await page.locator('.menubar [data-name="exit"]').click();
        expect(await heldValues(page)).toBe(0);
        await expect(page.locator('.mainwindow')).toHaveCount(0);
        expect(complaints).toEqual([]);
        await closeRouted(context);
    });
}

// A fault of the program's own, planted in one of its files as served: a
// sentence that says so, not the network's, the fault told to the console,
// and nothing of the window left, its picker included.
const faults = [
    {
        title: 'a file of the program that does not parse',
        file: 'js/window.js',
        plant: (code) => code.replace('export class Label {', 'export class Label {{'),
        logged: /^error: Huewell could not start: SyntaxError/,
    },
    {
        title: 'a fault as the window is taken over, once its picker is made',
        file: 'js/menubar.js',
        plant: (code) => code.replace('constructor(items, parent, signal) {',
            "constructor(items, parent, signal) {\nthrow new Error('planted fault');"),
        logged: /^error: Huewell could not start: Error: planted fault/,
    },
];

for (const { title, file, plant, logged } of faults) {
    test(`${title}: the page says the program failed and logs why`, async ({ browser, site }) => {
        const context = await browser.newContext();
        await context.route(`${site}${file}`, async (route) => {
            const response = await route.fetch();
            const code = await response.text();
            expect(plant(code), 'the fault planted').not.toBe(code);
            await route.fulfill({ response, body: plant(code) });
        });
        await exposeModule(context);
        const page = await context.newPage();
        const complaints = watchConsole(page);
        await page.goto(site);
        const message = page.getByText(/a fault in the program itself/);
        await expect(message).toBeVisible();
        await expect(page.locator('#failed')).toBeFocused();
        await expect(page.getByText(/could not load its program/)).toBeHidden();
        await expect(page.getByRole('button')).toHaveCount(0);
        expect(complaints).toEqual([expect.stringMatching(logged)]);
        await expect(page.locator('.mainwindow')).toHaveCount(0);
        await expect(page.locator('.desktop')).toHaveCount(0);
        expect(await page.evaluate(() => globalThis.huewell)).toBeUndefined();
        // Where the module was made, no picker of the failed start lives on.
        if (await page.evaluate(() => globalThis.testModule !== undefined))
            expect(await heldValues(page)).toBe(0);
        await closeRouted(context);
    });
}

// The service worker refused (here its script not found): the program runs
// all the same, and the console is told it will not work offline, after the
// browser's own word on the failed script.
test('a browser that keeps no service worker still runs the program, and says it will not work offline', async ({ browser, browserName, site }) => {
    const context = await browser.newContext();
    await context.route(`${site}sw.js`, (route) => route.fulfill({ status: 404 }));
    const page = await context.newPage();
    const complaints = watchConsole(page);
    await page.goto(site);
    await opened(page);
    const warning = expect.stringMatching(/^warning: Huewell will not work offline here/);
    await expect.poll(() => complaints).toContainEqual(warning);
    expect(complaints).toEqual([...(browserName === 'chromium' ? [expect.stringMatching(/^error: A bad HTTP response code \(404\)/)] : []), warning]);
    await box(page, 7).click();
    expect((await pickerState(page)).selected).toBe(7);
    expect(await page.evaluate(() => navigator.serviceWorker.controller)).toBeNull();
    await closeRouted(context);
});

test('a new version of the site replaces the stored one on the next visit', async ({ browser }) => {
    const root = mkdtempSync(path.join(os.tmpdir(), 'huewell-site-'));
    cpSync(SITE, root, { recursive: true });
    const server = await serveSite(root);
    const address = `http://127.0.0.1:${server.address().port}/`;
    const context = await browser.newContext();
    const page = await context.newPage();
    const complaints = watchConsole(page);
    try {
        await page.goto(address);
        await opened(page);
        await page.evaluate(() => navigator.serviceWorker.ready);

        // The next deployment: a changed page, and the service worker the build writes for it.
        const index = path.join(root, 'index.html');
        writeFileSync(index, readFileSync(index, 'utf8').replace('<head>', '<head>\n<meta name="deployment" content="2">'));
        const worker = path.join(root, 'sw.js');
        writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const CACHE = 'huewell-([0-9a-f]+)'/, "const CACHE = 'huewell-$1-next'"));

        // The next visit still opens the stored version, and the browser fetches the new one meanwhile.
        await page.goto(address);
        await opened(page);
        await expect(page.locator('meta[name="deployment"]')).toHaveCount(0);
        // Installed whole before it takes over, the old store dropped.
        await expect.poll(() => page.evaluate(() => caches.keys()), { timeout: 60_000 }).toEqual([expect.stringMatching(/-next$/)]);
        await context.setOffline(true);
        await page.reload();
        await opened(page);
        await expect(page.locator('meta[name="deployment"]')).toHaveCount(1);
        expect(complaints).toEqual([]);
    } finally {
        await context.close();
        await new Promise((resolve) => server.close(resolve));
        rmSync(root, { recursive: true, force: true });
    }
});

test('the manifest makes it installable: name, icons, standalone display', async ({ page, site }) => {
    const response = await page.request.get(`${site}manifest.webmanifest`);
    const manifest = await response.json();
    expect(manifest).toMatchObject({ name: 'Huewell', short_name: 'Huewell', display: 'standalone', start_url: './' });
    const sizes = manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose || 'any'}`);
    expect(sizes).toEqual(['192x192 any', '512x512 any', '512x512 maskable']);
    for (const icon of manifest.icons) {
        const image = await page.request.get(`${site}${icon.src}`);
        expect(image.headers()['content-type']).toBe('image/png');
        const png = await image.body();
        expect([png.readUInt32BE(16), png.readUInt32BE(20)]).toEqual(icon.sizes.split('x').map(Number));
    }
    await page.goto(site);
    await opened(page);
    const cdp = await chromiumProtocol(page);
    const { errors } = await cdp.send('Page.getAppManifest');
    expect(errors).toEqual([]);
});

// The program's files not all arriving, the network down on a first visit:
// a sentence that says so in place of the window that cannot work, and a
// button that tries again. The browser's own word on the failed file is the
// one complaint.
for (const file of ['huewell.wasm', 'huewell.js', 'js/program.js']) {
    test(`without ${file} the page says it could not load, and tries again`, async ({ browser, browserName, site }) => {
        const context = await browser.newContext();
        await context.route(`${site}${file}`, (route) => route.abort('internetdisconnected'));
        const page = await context.newPage();
        const complaints = watchConsole(page);
        await page.goto(site);
        await expect(page.getByText(/could not load its program/)).toBeVisible();
        const again = page.getByRole('button', { name: 'Try again' });
        await expect(again).toBeFocused();
        await expect(again).toHaveAccessibleDescription(/could not load its program/);
        await expect(page.locator('.mainwindow')).toHaveCount(0);
        await expect(page.getByText(/a fault in the program itself/)).toBeHidden();
        // Chromium's word on the failed file, once for each time it was
        // asked for: the page's early request may have failed before the
        // program asks again. Firefox logs nothing for it.
        const failedLoad = /^error: Failed to load resource/;
        if (browserName === 'chromium')
            expect(complaints.filter((c) => !failedLoad.test(c)), `only failed loads: ${complaints}`).toEqual([]);
        expect(complaints.length > 0).toBe(browserName === 'chromium');

        await context.unrouteAll();
        complaints.length = 0;
        await page.keyboard.press('Enter');
        await opened(page);
        await box(page, 7).click();
        expect((await pickerState(page)).selected).toBe(7);
        expect(complaints).toEqual([]);
        await context.close();
    });
}

const without = [
    { title: 'without WebAssembly', options: {}, init: () => delete globalThis.WebAssembly, sentence: /needs WebAssembly/ },
    { title: 'with scripts off', options: { javaScriptEnabled: false }, sentence: /needs JavaScript and WebAssembly/ },
];

for (const { title, options, init, sentence } of without) {
    test(`${title} the page says what it needs`, async ({ browser, browserName, site }) => {
        test.skip(browserName === 'firefox' && options.javaScriptEnabled === false, "Playwright's Firefox runs the page's scripts all the same");
        const context = await browser.newContext(options);
        if (init)
            await context.addInitScript(init);
        const page = await context.newPage();
        const complaints = watchConsole(page);
        await page.goto(site);
        await expect(page.getByText(sentence)).toBeVisible();
        // The window drawn into the page at build time stands neither shown
        // nor exposed: with scripts off it cannot be taken out, only hidden.
        await expect(page.locator('.mainwindow')).toBeHidden();
        await expect(page.getByRole('textbox')).toHaveCount(0);
        await expect(page.getByRole('button')).toHaveCount(0);
        expect(complaints).toEqual([]);
        await context.close();
    });
}
