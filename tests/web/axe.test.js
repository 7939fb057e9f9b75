// axe-core's rules, every one it runs by default (best practices included),
// over the page in each state a user meets: at load, with the menu bar taken
// by the keyboard and each menu open, with each information window open, and
// all of them with the keyboard back in the main window, with a hex code
// selected, under a reader's text spacing, after Exit, and on each page that
// stands in for a window that cannot work.

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { expect, test, watchConsole } from './fixtures.js';
import { applyTextSpacing, value } from './helpers.js';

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

async function open(page) {
    await page.waitForFunction(() => globalThis.huewell !== undefined);
}

const menuItem = (page, name) => page.locator(`.menubar [data-name="${name}"]`);
const design = (page) => page.evaluate(() => globalThis.huewell.design);

// Each menu entry that shows a window, with the entries that lead to it.
function windowPaths(menu) {
    return menu.flatMap((item) => (item.entries ? item.entries.map((e) => [item, e]) : [[item]]))
        .filter((path) => path.at(-1).action === 'showWindow');
}

async function choose(page, path) {
    for (const entry of path)
        await menuItem(page, entry.name).click();
}

async function openEveryWindow(page) {
    const { menu, infoWindows } = await design(page);
    const paths = windowPaths(menu);
    expect(paths.length).toBe(infoWindows.length);
    for (const path of paths)
        await choose(page, path);
    await expect(page.locator('.infowindow')).toHaveCount(paths.length);
}

// The states a user meets, each reached from the page as it loads: a state
// with cases (given by the design) is reached once for each.
const states = [
    {
        title: 'at load, the window drawn into the page and taken over',
        reach: async () => {},
    },
    {
        title: 'with the menu bar taken by the keyboard',
        reach: async (page) => {
            await page.keyboard.press('F10');
            await expect(menuItem(page, (await design(page)).menu[0].name)).toBeFocused();
        },
    },
    {
        title: 'with each menu open from the keyboard',
        cases: ({ menu }) => menu.filter((item) => item.entries).map((item) => ({ name: item.caption, item })),
        reach: async (page, { item }) => {
            await page.keyboard.press('F10');
            await menuItem(page, item.name).focus();
            await page.keyboard.press('ArrowDown');
            await expect(menuItem(page, item.entries[0].name)).toBeFocused();
        },
    },
    {
        title: 'with each information window open',
        cases: ({ menu }) => windowPaths(menu).map((path) => ({ name: path.at(-1).caption, path })),
        reach: async (page, { path }) => {
            await choose(page, path);
            await expect(page.locator('.infowindow')).toHaveCount(1);
        },
    },
    {
        title: 'with every information window open at once',
        reach: openEveryWindow,
    },
    {
        title: 'with every information window open and the keyboard back in the main window',
        reach: async (page) => {
            await openEveryWindow(page);
            await page.locator('[data-name="Command4"]').focus();
        },
    },
    {
        title: 'with a hex code selected by the mouse',
        reach: async (page) => {
            await value(page, 4).dblclick();
            await expect(value(page, 4)).toBeFocused();
        },
    },
    {
        title: 'with each information window open under WCAG\'s text spacing',
        cases: ({ menu }) => windowPaths(menu).map((path) => ({ name: path.at(-1).caption, path })),
        reach: async (page, { path }) => {
            await applyTextSpacing(page);
            await choose(page, path);
            await expect(page.locator('.infowindow')).toHaveCount(1);
        },
    },
    {
        title: 'after Exit, the page that says so',
        reach: async (page) => {
            await menuItem(page, 'exit').click();
            await expect(page.getByRole('button', { name: 'Start Huewell again' })).toBeFocused();
        },
    },
];

for (const { title, cases, reach } of states) {
    test(`${title}: no rule is broken`, async ({ page, site }) => {
        const load = async () => {
            await page.goto(site);
            await open(page);
        };
        await load();
        const each = cases ? cases(await design(page)) : [{}];
        expect(each.length).toBeGreaterThan(0);
        for (const [i, c] of each.entries()) {
            if (i > 0)
                await load();
            await reach(page, c);
            expect(await violations(page), c.name).toEqual([]);
        }
    });
}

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
