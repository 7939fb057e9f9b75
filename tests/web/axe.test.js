// axe-core's rules, every one it runs by default (best practices included),
// over the page in each state a user meets: at load, with the menu bar taken
// by the keyboard and each menu open, with each information window open,
// after Exit, and on each page that stands in for a window that cannot work.

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { expect, test, watchConsole } from './fixtures.js';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// The rules axe finds broken on the page as it stands, each with the
// elements it faults.
async function violations(page) {
    await page.evaluate(axeSource);
    return page.evaluate(async () => {
        const results = await globalThis.axe.run(document, { resultTypes: ['violations'] });
        return results.violations.map((v) => ({ rule: v.id, targets: v.nodes.map((n) => n.target.join(' ')) }));
    });
}

const menuItem = (page, name) => page.locator(`.menubar [data-name="${name}"]`);

async function open(page) {
    await page.waitForFunction(() => globalThis.huewell !== undefined);
}

test('at load, the window drawn into the page and taken over breaks no rule', async ({ page, site }) => {
    await page.goto(site);
    await open(page);
    expect(await violations(page)).toEqual([]);
});

test('with the menu bar taken by the keyboard, and each menu open, no rule is broken', async ({ huewell: page }) => {
    const menu = await page.evaluate(() => globalThis.huewell.design.menu);
    await page.keyboard.press('F10');
    await expect(menuItem(page, menu[0].name)).toBeFocused();
    expect(await violations(page), 'the menu bar').toEqual([]);
    for (const item of menu.filter((i) => i.entries)) {
        await menuItem(page, item.name).focus();
        await page.keyboard.press('ArrowDown');
        await expect(menuItem(page, item.entries[0].name)).toBeFocused();
        expect(await violations(page), item.caption).toEqual([]);
        await page.keyboard.press('Escape');
        await page.keyboard.press('Escape');
    }
});

test('with each information window open, alone and all at once, no rule is broken', async ({ huewell: page }) => {
    const menu = await page.evaluate(() => globalThis.huewell.design.menu);
    // Each entry that shows a window, with the menu entries that lead to it.
    const paths = menu.flatMap((item) => (item.entries ? item.entries.map((e) => [item, e]) : [[item]]))
        .filter((path) => path.at(-1).action === 'showWindow');
    expect(paths.length).toBe(await page.evaluate(() => globalThis.huewell.design.infoWindows.length));
    for (const path of paths) {
        for (const entry of path)
            await menuItem(page, entry.name).click();
        await expect(page.locator('.infowindow')).toHaveCount(1);
        expect(await violations(page), path.at(-1).caption).toEqual([]);
        await page.keyboard.press('Escape');
        await expect(page.locator('.infowindow')).toHaveCount(0);
    }
    for (const path of paths) {
        for (const entry of path)
            await menuItem(page, entry.name).click();
    }
    await expect(page.locator('.infowindow')).toHaveCount(paths.length);
    expect(await violations(page), 'all at once').toEqual([]);
});

test('after Exit, the page that says so breaks no rule', async ({ huewell: page }) => {
    await menuItem(page, 'exit').click();
    await expect(page.getByRole('button', { name: 'Start Huewell again' })).toBeFocused();
    expect(await violations(page)).toEqual([]);
});

// The pages that stand in for the window, each reached as offline.test.js
// reaches it.
const standIns = [
    {
        title: 'a file of the program that does not arrive',
        prepare: (context, site) => context.route(`${site}huewell.wasm`, (route) => route.abort('internetdisconnected')),
        sentence: /could not load its program/,
        logged: [/^error: Failed to load resource/],
    },
    {
        title: 'a fault of the program\'s own',
        prepare: (context, site) => context.route(`${site}js/menubar.js`, async (route) => {
            const response = await route.fetch();
            await route.fulfill({ response, body: (await response.text()).replace('constructor(items, parent, signal) {',
                "constructor(items, parent, signal) {\nthrow new Error('planted fault');") });
        }),
        sentence: /a fault in the program itself/,
        logged: [/^error: Huewell could not start: Error: planted fault/],
    },
    {
        title: 'a browser without WebAssembly',
        prepare: (context) => context.addInitScript(() => delete globalThis.WebAssembly),
        sentence: /needs WebAssembly/,
        logged: [],
    },
];

for (const { title, prepare, sentence, logged } of standIns) {
    test(`the page for ${title} breaks no rule`, async ({ browser, site }) => {
        const context = await browser.newContext();
        await prepare(context, site);
        const page = await context.newPage();
        const complaints = watchConsole(page);
        await page.goto(site);
        await expect(page.getByText(sentence)).toBeVisible();
        expect(await violations(page)).toEqual([]);
        expect(complaints).toEqual(logged.map((line) => expect.stringMatching(line)));
        await context.unrouteAll({ behavior: 'wait' });
        await context.close();
    });
}
